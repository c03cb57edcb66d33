#pragma once

#include "core/ports/ISoundCatalog.h"

namespace sniper::framework {
class DataTableManager;
}

namespace sniper::data {

// The sound, screen-sound and music tables for the sound helper; asset paths carry the
// extension of the row's mp3 flag. Tables are looked up at each call; a missing table logs one
// error.
class SoundCatalog final : public core::ports::ISoundCatalog {
 public:
  explicit SoundCatalog(const framework::DataTableManager& tables) : m_Tables(tables) {}
  std::optional<core::ports::SoundInfo> FindSound(core::SoundId id) const override;
  std::optional<core::ports::UiSoundInfo> FindUiSound(core::UISoundId id) const override;
  std::optional<core::ports::MusicInfo> FindMusic(core::MusicId id) const override;

 private:
  const framework::DataTableManager& m_Tables;
};

}  // namespace sniper::data
