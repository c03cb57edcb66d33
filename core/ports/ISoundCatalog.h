#pragma once

#include <optional>
#include <string>

#include "core/ids/MusicId.h"
#include "core/ids/SoundId.h"
#include "core/ids/UISoundId.h"

namespace sniper::core::ports {

// A world sound's row. The asset path already carries the extension its mp3 flag gives.
struct SoundInfo {
  std::string assetPath;
  int priority = 0;
  bool loop = false;
  float volume = 1.0f;
  float spatialBlend = 0.0f;
  float maxDistance = 0.0f;
};

// A screen sound's row: always flat and never looping.
struct UiSoundInfo {
  std::string assetPath;
  int priority = 0;
  float volume = 1.0f;
};

struct MusicInfo {
  std::string assetPath;
  float volume = 1.0f;
};

// The three audio tables as the sound helper sees them; the data layer implements it. Each
// lookup returns the first row with the id, or none (nothing logged) when there is none.
class ISoundCatalog {
 public:
  virtual ~ISoundCatalog() = default;
  virtual std::optional<SoundInfo> FindSound(SoundId id) const = 0;
  virtual std::optional<UiSoundInfo> FindUiSound(UISoundId id) const = 0;
  virtual std::optional<MusicInfo> FindMusic(MusicId id) const = 0;
};

}  // namespace sniper::core::ports
