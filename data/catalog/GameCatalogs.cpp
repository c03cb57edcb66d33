/*
 * Lends the addresses of three member ports to the static UI and sound helpers and takes them back
 * on destruction.
 */
#include "data/catalog/GameCatalogs.h"

#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"

namespace sniper::data {

GameCatalogs::~GameCatalogs() { Uninstall(); }

void GameCatalogs::Install() const {
  core::UIHelper::SetFormCatalog(&m_Forms);
  core::SoundHelper::SetSoundCatalog(&m_Sounds);
  core::SoundHelper::SetSoundSwitch(&m_Switch);
}

void GameCatalogs::Uninstall() const {
  // Comparing addresses keeps the ports of another instance that was installed later.
  if (core::UIHelper::GetFormCatalog() == &m_Forms) {
    core::UIHelper::SetFormCatalog(nullptr);
  }
  if (core::SoundHelper::GetSoundCatalog() == &m_Sounds) {
    core::SoundHelper::SetSoundCatalog(nullptr);
  }
  if (core::SoundHelper::GetSoundSwitch() == &m_Switch) {
    core::SoundHelper::SetSoundSwitch(nullptr);
  }
}

}  // namespace sniper::data
