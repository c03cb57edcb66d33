#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/vcam/CameraState.h"
#include "engine/vcam/VirtualCameraBody.h"

namespace sniper::engine {

// A camera placement that a CameraBrain may show. It takes part while it is enabled and its
// object is active. Each evaluation places it at the follow target plus the body's offset (its
// own transform when it follows nothing) and turns it toward the look-at target (keeps its own
// rotation when it looks at nothing); its own transform is moved to that pose.
class VirtualCamera : public Component {
 public:
  int GetPriority() const { return m_Priority; }
  void SetPriority(int priority) { m_Priority = priority; }

  Transform* GetFollow() const;
  void SetFollow(Transform* target);
  Transform* GetLookAt() const;
  void SetLookAt(Transform* target);

  CameraLens& GetLens() { return m_Lens; }
  const CameraLens& GetLens() const { return m_Lens; }
  void SetLens(const CameraLens& lens) { m_Lens = lens; }
  VirtualCameraBody& GetBody() { return m_Body; }
  const VirtualCameraBody& GetBody() const { return m_Body; }

  CameraState Evaluate();
  // Bumped at every activation; among equal priorities the latest activated wins.
  std::uint64_t GetActivationStamp() const { return m_ActivationStamp; }

  void OnEnable() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  int m_Priority = 10;
  ObjectHandle m_Follow;
  ObjectHandle m_LookAt;
  CameraLens m_Lens;
  VirtualCameraBody m_Body;
  std::uint64_t m_ActivationStamp = 0;
};

}  // namespace sniper::engine
