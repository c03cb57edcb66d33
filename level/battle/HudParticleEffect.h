#pragma once

#include "engine/ui/Component.h"

namespace sniper::level {

// A particle burst drawn in the screen's canvas (muzzle flash, incoming fire). Playing with
// children also plays every effect of the widgets below.
class HudParticleEffect : public engine::ui::ComponentOf<HudParticleEffect> {
 public:
  static constexpr const char* kTypeName = "HudParticleEffect";
  const char* TypeName() const override { return kTypeName; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  bool IsPlaying() const { return m_Playing; }
  int PlayCount() const { return m_PlayCount; }

  // Teaches the screen loader the "HudParticleEffect" type (no fields).
  static void RegisterComponentType();

 private:
  bool m_Playing = false;
  int m_PlayCount = 0;
};

}  // namespace sniper::level
