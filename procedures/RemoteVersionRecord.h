#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sniper::procedures {

// The version record the version endpoint answers with: one JSON object whose members are
// named like the fields; a missing member keeps its default.
struct RemoteVersionRecord {
  // The installed build must match the two versions below, else the app must be updated.
  bool MustMatchBuild = false;
  std::string NewestAppVersionText;
  std::int32_t NewestBuildNumber = 0;
  // Compared with the version list the resource component holds.
  std::int32_t NewestResourceNumber = 0;
  std::string DownloadBaseAddress;
  std::int32_t ListLength = 0;
  std::int32_t ListHash = 0;
  std::int32_t PackedListLength = 0;
  std::int32_t PackedListHash = 0;

  bool operator==(const RemoteVersionRecord&) const = default;
};

// None for an empty reply, JSON null, text that is not a JSON object, or a member of the wrong
// type; the reason goes to `reason`.
std::optional<RemoteVersionRecord> ParseRemoteVersionRecord(std::string_view text, std::string& reason);

}  // namespace sniper::procedures
