#pragma once

#include <functional>
#include <string>

#include "core/startup/IAppShell.h"

namespace sniper::app {

// The desktop application as start-up sees it. Quitting asks the host loop to take its quit
// path; an address to open is logged for the player (a desktop build has no store to open).
class GameAppShell final : public core::IAppShell {
 public:
  explicit GameAppShell(std::function<void()> requestQuit) : m_RequestQuit(std::move(requestQuit)) {}

  core::RuntimePlatform GetPlatform() const override { return core::RuntimePlatform::Linux; }
  std::string GetAppVersionText() const override;
  void OpenAddress(const std::string& address) override;
  void Quit() override;

 private:
  std::function<void()> m_RequestQuit;
};

}  // namespace sniper::app
