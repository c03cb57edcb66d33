#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/cipher/StringCipher.h"
#include "core/startup/ResourceMode.h"

namespace sniper::core {

// The built-in build description (assets/config/build.json). JSON members map by name onto the
// fields; an absent member keeps its default.
struct BuildRecord {
  // Compared with the fetched version description's internal game version on a forced update.
  std::int32_t InternalVersion = 0;
  // The address of the version description; "{0}" takes the platform name.
  std::string VersionCheckUrlFormat;
  // Opened by the forced-update dialog's button when not empty.
  std::string StoreUrl;
  // The save file's cipher key text (8 bytes). Never logged.
  std::string CipherKeyText = std::string(StringCipher::kDefaultKeyText);
  // Where resources come from unless the command line says otherwise ("editor", "package",
  // "updatable").
  core::ResourceMode ResourceMode = core::ResourceMode::Editor;

  bool operator==(const BuildRecord&) const = default;
};

// None when the text is not a JSON object or a member has the wrong type; the reason goes to
// `error` when given.
std::optional<BuildRecord> ParseBuildRecord(std::string_view jsonText, std::string* error = nullptr);

}  // namespace sniper::core
