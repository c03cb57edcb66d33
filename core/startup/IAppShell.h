#pragma once

#include <cstdint>
#include <string>

namespace sniper::core {

enum class RuntimePlatform : std::uint8_t {
  Unknown = 0,
  Linux = 1,
  Windows = 2,
  MacOs = 3,
  DarwinMobile = 4,
  LinuxMobile = 5,
};
const char* ToString(RuntimePlatform platform);

// What start-up needs of the application around the game: the platform, the app's version text,
// opening an address in the system, and quitting.
class IAppShell {
 public:
  virtual ~IAppShell() = default;
  virtual RuntimePlatform GetPlatform() const = 0;
  virtual std::string GetAppVersionText() const = 0;
  virtual void OpenAddress(const std::string& address) = 0;
  // Ends the game at the end of the frame.
  virtual void Quit() = 0;
};

}  // namespace sniper::core
