#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "level/props/FloatingObjectItem.h"
#include "level/props/ScenePropBase.h"

namespace sniper::engine {
class Collider;
}

namespace sniper::level {

// A tent that collapses, once per preparation in its wave, when a blast goes off or when a
// target, its parts, a vehicle or a ragdoll runs into its trip volume. The trip collider is a
// trigger on the tent's own object, so the physics world reports entries here.
class ExplodingTentProp : public ScenePropBase {
 public:
  static constexpr const char* kTypeName = "ExplodingTentProp";
  static constexpr const char* kTripLayers[] = {"Target", "TargetPart", "Vehicle", "RagdollActive"};

  std::vector<FloatingObjectItem> m_Parts;
  // The object of the trip trigger (normally the tent's own).
  engine::ObjectHandle m_TripCollider;

  void PrepareForArea(int areaIndex) override;
  void ResetProp() override;
  void Detonate(int areaIndex) override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool IsTripped() const { return m_Tripped; }
  bool IsCollapsed() const { return m_Collapsed; }

 private:
  void SetTripOn(bool on) const;

  bool m_Tripped = false;
  bool m_Collapsed = false;
  // The area of the last preparation: a trip between areas uses it for the wave check.
  int m_AreaIndex = -1;
};

}  // namespace sniper::level
