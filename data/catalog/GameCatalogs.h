#pragma once

#include "data/catalog/ServerSoundSwitch.h"
#include "data/catalog/SoundCatalog.h"
#include "data/catalog/UIFormCatalog.h"

namespace sniper::data {

// The table-backed ports of the UI and sound helpers, for the composition root: it keeps one
// for the process and installs it; going away, it takes itself out of the helpers.
class GameCatalogs {
 public:
  explicit GameCatalogs(const framework::DataTableManager& tables) : m_Forms(tables), m_Sounds(tables) {}
  ~GameCatalogs();
  GameCatalogs(const GameCatalogs&) = delete;
  GameCatalogs& operator=(const GameCatalogs&) = delete;

  void Install() const;
  // Clears the helpers' ports when they are this object's.
  void Uninstall() const;

  const UIFormCatalog& Forms() const { return m_Forms; }
  const SoundCatalog& Sounds() const { return m_Sounds; }
  const ServerSoundSwitch& SoundSwitch() const { return m_Switch; }

 private:
  UIFormCatalog m_Forms;
  SoundCatalog m_Sounds;
  ServerSoundSwitch m_Switch;
};

}  // namespace sniper::data
