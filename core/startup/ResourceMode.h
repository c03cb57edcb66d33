#pragma once

#include <cstdint>
#include <string_view>

namespace sniper::core {

// Where the game's resources come from. Editor: loose files of the source tree (the base
// component's editor-resource mode); package: everything inside the app; updatable: checked
// and brought up to date from the version endpoint at start-up.
enum class ResourceMode : std::uint8_t {
  Unspecified = 0,
  Editor = 1,
  Package = 2,
  Updatable = 3,
};

const char* ToString(ResourceMode mode);
// "editor", "package" or "updatable" (the command line's and the build record's spelling);
// false, out untouched, for anything else.
bool ParseResourceMode(std::string_view text, ResourceMode& out);

}  // namespace sniper::core
