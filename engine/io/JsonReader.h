#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/io/FileReader.h"

namespace sniper::engine {

// What a JSON text from outside may make the reader do. The shape is checked before anything is
// built: the parsed tree is copied, compared and written out by code that recurses, so a text
// nested 100,000 deep must be refused, not parsed.
struct JsonLimits {
  static constexpr std::size_t kMaxBytes = 8u * 1024u * 1024u;
  // The deepest authored file nests under 20 levels.
  static constexpr int kMaxDepth = 64;
  static constexpr std::size_t kMaxStringBytes = 1024u * 1024u;

  std::size_t maxBytes = kMaxBytes;
  int maxDepth = kMaxDepth;
  std::size_t maxStringBytes = kMaxStringBytes;
};

// The one entry point through which the game reads JSON it did not write in this run: scene and
// screen files, tables of JSON rows, the settings file, the build record, scripts and every reply
// of a server.
class JsonReader {
 public:
  JsonReader() = delete;

  // Each takes the limit.
  static constexpr const char* kTooLargeText = "the JSON text is larger than {} bytes";
  static constexpr const char* kTooDeepText = "the JSON text nests deeper than {} levels";
  static constexpr const char* kStringTooLongText = "a JSON string is longer than {} bytes";
  // Followed by ": " and the parser's account of where and why.
  static constexpr const char* kNotJsonText = "not valid JSON";

  // The text into out; false with the reason (one of the texts above) and out left null.
  static bool Parse(std::string_view text, nlohmann::json& out, std::string& error,
                    const JsonLimits& limits = {});
  // A file read with FileReader (capped at limits.maxBytes), then parsed.
  static bool ParseFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error,
                        const JsonLimits& limits = {});
  // The first limit the text breaks, or "" when it keeps them all. A text that is not JSON may
  // pass: the parser judges its syntax.
  static std::string CheckLimits(std::string_view text, const JsonLimits& limits);
};

}  // namespace sniper::engine
