#include "engine/io/JsonReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sniper::engine {

std::string JsonReader::CheckLimits(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes) {
    return fmt::format(fmt::runtime(kTooLargeText), limits.maxBytes);
  }
  // Brackets inside strings do not nest; an escape hides the character after it, so an escaped
  // quote never ends a string. That is how the parser reads them too, up to its first error.
  int depth = 0;
  bool inString = false;
  std::size_t stringStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
        if (i - stringStart > limits.maxStringBytes) {
          return fmt::format(fmt::runtime(kStringTooLongText), limits.maxStringBytes);
        }
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        stringStart = i + 1;
        break;
      case '[':
      case '{':
        if (++depth > limits.maxDepth) {
          return fmt::format(fmt::runtime(kTooDeepText), limits.maxDepth);
        }
        break;
      case ']':
      case '}':
        if (depth > 0) {
          --depth;
        }
        break;
      default:
        break;
    }
  }
  if (inString && text.size() - stringStart > limits.maxStringBytes) {
    return fmt::format(fmt::runtime(kStringTooLongText), limits.maxStringBytes);
  }
  return {};
}

bool JsonReader::Parse(std::string_view text, nlohmann::json& out, std::string& error, const JsonLimits& limits) {
  out = nullptr;
  error = CheckLimits(text, limits);
  if (!error.empty()) {
    return false;
  }
  try {
    out = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    out = nullptr;
    error = fmt::format("{}: {}", kNotJsonText, e.what());
    return false;
  }
  return true;
}

bool JsonReader::ParseFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error,
                           const JsonLimits& limits) {
  out = nullptr;
  std::string text;
  if (!FileReader::ReadAll(file, limits.maxBytes, text, error)) {
    return false;
  }
  return Parse(text, out, error, limits);
}

}  // namespace sniper::engine
