#pragma once

#include <cstdint>

namespace sniper::framework {

// Where the resource component takes assets from. Desktop builds read the assets folder in every
// mode; the mode only decides which start-up phases run.
enum class ResourceMode : std::uint8_t {
  Unspecified = 0,
  EditorResource = 1,
  Package = 2,
  Updatable = 3,
};

const char* ToString(ResourceMode mode);

}  // namespace sniper::framework
