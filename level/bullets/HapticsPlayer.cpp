#include "level/bullets/HapticsPlayer.h"

namespace sniper::level {

void HapticsPlayer::PlayMedium() {
  ++s_MediumCount;
  if (s_MediumPlayer) {
    s_MediumPlayer();
  }
}

void HapticsPlayer::Reset() {
  s_MediumCount = 0;
  s_MediumPlayer = nullptr;
}

}  // namespace sniper::level
