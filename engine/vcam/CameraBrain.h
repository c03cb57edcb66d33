#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/vcam/CameraState.h"

namespace sniper::engine {

class VirtualCamera;

enum class CameraBlendStyle : std::uint8_t { Cut = 0, EaseInOut = 1, Linear = 2 };
const char* ToString(CameraBlendStyle style);

struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float durationSeconds = 2.0f;
};

// Sits on the object of a real camera and shows through it the live virtual camera of highest
// priority (latest activated among equals) whose object layer is in the channel mask. A change
// of camera blends over the default blend (the first camera, or the first after the brain is
// enabled, is a cut). With no live virtual camera the real camera stays where it is.
//
// Output: the brain's own transform takes the pose, GetOutput the lens, and the lens sink (when
// set) receives every written state, so a renderer camera can take the field of view and clips.
// A disabled brain writes nothing.
class CameraBrain : public Component {
 public:
  using StateSink = std::function<void(const CameraState&)>;

  const CameraBlendDefinition& GetDefaultBlend() const { return m_DefaultBlend; }
  void SetDefaultBlend(const CameraBlendDefinition& blend) { m_DefaultBlend = blend; }
  bool GetIgnoreTimeScale() const { return m_IgnoreTimeScale; }
  void SetIgnoreTimeScale(bool ignore) { m_IgnoreTimeScale = ignore; }
  std::uint32_t GetChannelMask() const { return m_ChannelMask; }
  void SetChannelMask(std::uint32_t layerMask) { m_ChannelMask = layerMask; }
  void SetStateSink(StateSink sink) { m_Sink = std::move(sink); }

  VirtualCamera* GetActiveVirtualCamera() const;
  bool IsBlending() const { return m_Blending; }
  // 0..1 through the current blend (1 when not blending).
  float GetBlendProgress() const;
  const CameraState& GetOutput() const { return m_Output; }
  bool HasOutput() const { return m_HasOutput; }

  // One frame of seconds on the brain's clock (the CameraBrainSystem picks game or real time).
  void ManualUpdate(float deltaSeconds);

  void OnEnable() override;

 private:
  VirtualCamera* ChooseCamera() const;
  void Write(const CameraState& state);

  CameraBlendDefinition m_DefaultBlend;
  bool m_IgnoreTimeScale = false;
  std::uint32_t m_ChannelMask = 0xFFFFFFFFu;
  StateSink m_Sink;
  ComponentHandle<VirtualCamera> m_Active;
  ComponentHandle<VirtualCamera> m_BlendFrom;
  CameraState m_BlendFromSnapshot;
  bool m_Blending = false;
  float m_BlendElapsed = 0.0f;
  float m_BlendDuration = 0.0f;
  CameraBlendStyle m_BlendStyle = CameraBlendStyle::Cut;
  CameraState m_Output;
  bool m_HasOutput = false;
};

}  // namespace sniper::engine
