/*
 * Names each platform for display, with "Unknown" also covering out-of-range values.
 */
#include "core/startup/IAppShell.h"

namespace sniper::core {

const char* ToString(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Unknown:
      return "Unknown";
    case RuntimePlatform::Linux:
      return "Linux";
    case RuntimePlatform::Windows:
      return "Windows";
    case RuntimePlatform::MacOs:
      return "MacOs";
    case RuntimePlatform::DarwinMobile:
      return "DarwinMobile";
    case RuntimePlatform::LinuxMobile:
      return "LinuxMobile";
  }
  // Reached when a number outside the enum was cast to it.
  return "Unknown";
}

}  // namespace sniper::core
