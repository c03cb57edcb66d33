#pragma once

namespace sniper::framework {

// How one sound plays. A higher priority wins a voice of a full group.
struct PlaySoundParams {
  int priority = 0;
  bool loop = false;
  float volumeInSoundGroup = 1.0f;
  float spatialBlend = 0.0f;  // 0 flat, 1 fully 3D
  float pitch = 1.0f;
  float fadeInSeconds = 0.0f;
};

}  // namespace sniper::framework
