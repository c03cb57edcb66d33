#pragma once

#include "core/entity/IMuzzleFlash.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::targets {

// Shows a muzzle-flash object for a short time after a shot. A flash still showing is not
// restarted, so shots closer together than the flash time make one flash.
class TargetMuzzleFlashSet : public engine::Component, public core::IMuzzleFlash {
 public:
  static constexpr float kDefaultFlashSeconds = 0.4f;

  float m_FlashTime = kDefaultFlashSeconds;
  engine::ObjectHandle m_FlashObject;
  // Count down on the real clock (a gun model shown while the game clock stands still).
  bool m_UseUnscaledTime = false;

  // Ignored without a flash object, on an object inactive in the hierarchy, or while a flash shows.
  void Play() override;
  float GetRemainingSeconds() const { return m_Remaining; }

  void OnEnable() override;
  void OnFrameStep(const engine::FrameContext& frame) override;
  void RemapReferences(const engine::CloneMap& map) override { m_FlashObject = map.Map(m_FlashObject); }

 private:
  float m_Remaining = 0.0f;
};

}  // namespace sniper::targets
