#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "engine/io/JsonReader.h"

namespace sniper::core {

struct JsonNotSupportedError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A text beyond the JSON reader's limits (too large, too deep, a string too long).
struct JsonLimitError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The game's JSON conversion: objects to and from JSON text through their nlohmann to_json and
// from_json. The calling file includes <nlohmann/json.hpp>. Malformed text throws the library's
// own error unchanged; a text beyond the reader's limits throws JsonLimitError before it is parsed.
struct JsonHelper {
  static constexpr const char* kRuntimeTypeNotSupported = "JsonHelper: converting to an object of a runtime type is not supported";

  template <typename T, typename Json = nlohmann::json>
  static std::string ToJson(const T& value) {
    return Json(value).dump();
  }
  template <typename T, typename Json = nlohmann::json>
  static T ToObject(std::string_view text) {
    if (std::string limit = engine::JsonReader::CheckLimits(text, {}); !limit.empty()) {
      throw JsonLimitError(limit);
    }
    return Json::parse(text).template get<T>();
  }
  // Always throws JsonNotSupportedError.
  [[noreturn]] static void ToObject(std::type_index type, std::string_view text);
};

}  // namespace sniper::core
