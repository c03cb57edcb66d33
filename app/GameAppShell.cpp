/*
 * Answers start-up's shell requests on the host's behalf: a compiled-in version string, a log line
 * and an optional quit callback.
 */
#include "app/GameAppShell.h"

#include "engine/log/Log.h"

namespace sniper::app {

std::string GameAppShell::GetAppVersionText() const {
  return SNIPER_VERSION;
}

void GameAppShell::OpenAddress(const std::string& address) {
  engine::log::Info("Get the new version at {}", address);
}

void GameAppShell::Quit() {
  if (m_RequestQuit) {
    m_RequestQuit();
  }
}

}  // namespace sniper::app
