#pragma once

#include <string>
#include <vector>

#include "engine/ui/Component.h"

namespace sniper::screens {

// Shows one sprite of a list on the image of its own widget (the coin of a fly icon). Play picks
// the frame and enables the player; nothing advances the frame while it runs, so a coin shows one
// sprite for its whole flight. Screen-file type "SpriteFrameAnimator" with "sprites", "frameIndex",
// "framerate" (only its sign counts) and "loop".
class SpriteFrameAnimator : public engine::ui::ComponentOf<SpriteFrameAnimator> {
 public:
  static constexpr const char* kTypeName = "SpriteFrameAnimator";

  const char* TypeName() const override { return kTypeName; }

  // Nothing without sprites. A stopped player that does not loop first checks the next frame and
  // rewinds when that is past the end (to the last frame when the rate is negative). Without an
  // image on its widget the player stops again and shows nothing.
  void Play();
  void Stop() { SetEnabled(false); }

  std::vector<std::string> m_Sprites;
  int m_FrameIndex = 0;
  int m_Framerate = 20;
  bool m_Loop = true;

  static void RegisterComponentTypes();
};

}  // namespace sniper::screens
