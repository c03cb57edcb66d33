#pragma once

#include <glm/vec3.hpp>

#include "core/ids/KillKind.h"

namespace sniper::data {

class TargetInfo;

// What the target data module does to a live target of the area. The target entities implement
// it; the level controller registers each one with a check that turns false when it leaves play.
class IRegisteredTarget {
 public:
  virtual ~IRegisteredTarget() = default;

  virtual glm::vec3 GetPosition() const = 0;
  // None when the target has no row.
  virtual const TargetInfo* GetTargetInfo() const = 0;
  virtual bool IsHostage() const = 0;

  // Adds the kind unless the target has it already.
  virtual void AddKillKind(core::KillKind kind) = 0;
  virtual void ApplyDamage(float damage) = 0;
  virtual void OnExplosionHit(float damage, const glm::vec3& origin) = 0;
  // Human targets go to ragdoll at once; others ignore it.
  virtual void ForceRagdoll() {}

  virtual void ShowHitTips(bool human) = 0;
  virtual void ResetHitTips() = 0;
  virtual void SetOutlineVisible(bool visible) = 0;
  virtual void SetOutlineMode(bool highlighted) = 0;

  // Hostages only.
  virtual void ShowHelpIcon() {}
  virtual void HideHelpIcon() {}
};

}  // namespace sniper::data
