/*
 * Converts resource modes to names and parses the lower-case spellings; the two do not round-trip,
 * since ToString gives "Editor" and the parser takes "editor".
 */
#include "core/startup/ResourceMode.h"

namespace sniper::core {

const char* ToString(ResourceMode mode) {
  switch (mode) {
    case ResourceMode::Unspecified:
      return "Unspecified";
    case ResourceMode::Editor:
      return "Editor";
    case ResourceMode::Package:
      return "Package";
    case ResourceMode::Updatable:
      return "Updatable";
  }
  return "Unknown";
}

bool ParseResourceMode(std::string_view text, ResourceMode& out) {
  if (text == "editor") {
    out = ResourceMode::Editor;
  } else if (text == "package") {
    out = ResourceMode::Package;
  } else if (text == "updatable") {
    out = ResourceMode::Updatable;
  } else {
    // "unspecified" lands here too, so text cannot select that mode.
    return false;
  }
  return true;
}

}  // namespace sniper::core
