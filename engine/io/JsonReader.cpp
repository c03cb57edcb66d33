#include "engine/io/JsonReader.h"

#include <array>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sniper::engine {

std::string JsonReader::CheckLimits(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes) {
    return fmt::format(fmt::runtime(kTooLargeText), limits.maxBytes);
  }
  // Brackets inside strings do not nest; an escape hides the character after it, so an escaped
  // quote never ends a string. That is how the parser reads them too, up to its first error.
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  // Most bytes are none of the five that matter; they are skipped with one table look-up each.
  static constexpr auto kMatters = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : {'"', '[', '{', ']', '}'}) {
      table[c] = true;
    }
    return table;
  }();
  int depth = 0;
  for (const char* at = begin; at < end; ++at) {
    if (!kMatters[static_cast<unsigned char>(*at)]) {
      continue;
    }
    switch (*at) {
      case '"': {
        const char* const stringStart = at + 1;
        const char* close = stringStart;
        while (true) {
          close = static_cast<const char*>(std::memchr(close, '"', static_cast<std::size_t>(end - close)));
          if (close == nullptr) {
            close = end;
            break;
          }
          // Escaped when an odd run of backslashes stands before it.
          const char* back = close;
          while (back > stringStart && back[-1] == '\\') {
            --back;
          }
          if ((close - back) % 2 == 0) {
            break;
          }
          ++close;
        }
        if (static_cast<std::size_t>(close - stringStart) > limits.maxStringBytes) {
          return fmt::format(fmt::runtime(kStringTooLongText), limits.maxStringBytes);
        }
        if (close == end) {
          return {};  // unterminated: the parser says so
        }
        at = close;
        break;
      }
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
