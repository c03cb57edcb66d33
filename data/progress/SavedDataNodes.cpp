/*
 * Converts the saved progress record to and from JSON. Reading is tolerant: each member is judged
 * on its own, so damage to one leaves the others readable, and what was wrong is reported through
 * the caller's problem list and index lists instead of an exception.
 */
#include "data/progress/SavedDataNodes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sniper::data {
namespace {

std::optional<std::vector<std::string>> ReadList(const nlohmann::json& json, const char* member,
                                                 std::vector<std::string>& problems, std::vector<size_t>& nonText) {
  const auto found = json.find(member);
  // A missing or null list is a normal state and adds no problem line.
  if (found == json.end() || found->is_null()) {
    return std::nullopt;
  }
  if (!found->is_array()) {
    problems.push_back(fmt::format("{} is a {}, not a list of texts", member, found->type_name()));
    return std::nullopt;
  }
  std::vector<std::string> list;
  list.reserve(found->size());
  for (size_t i = 0; i < found->size(); ++i) {
    const nlohmann::json& entry = (*found)[i];
    if (entry.is_string()) {
      list.push_back(entry.get<std::string>());
    } else {
      // The empty text holds the entry's place, because names and values are paired by position.
      // For example ["a", 5, "c"] is read as "a", "", "c" with index 1 noted.
      nonText.push_back(i);
      list.emplace_back();
    }
  }
  return list;
}

}  // namespace

nlohmann::json SavedDataNodes::ToJson() const {
  nlohmann::json json = nlohmann::json::object();
  json["RootName"] = RootName;
  // An absent list writes no member, whereas an empty one is written as [], so the two stay
  // distinct when read back.
  if (NodeNames) {
    json["NodeNames"] = *NodeNames;
  }
  if (NodeValues) {
    json["NodeValues"] = *NodeValues;
  }
  return json;
}

SavedDataNodes SavedDataNodes::FromJson(const nlohmann::json& json, std::vector<std::string>& problems,
                                        NonTextEntries& nonText) {
  SavedDataNodes record;
  if (!json.is_object()) {
    problems.push_back(fmt::format("the record is a {}, not an object", json.type_name()));
    return record;
  }
  // A missing or non-text RootName leaves the struct's default name in place.
  if (const auto root = json.find("RootName"); root != json.end()) {
    if (root->is_string()) {
      record.RootName = root->get<std::string>();
    } else {
      problems.push_back(fmt::format("RootName is a {}, not a text", root->type_name()));
    }
  }
  record.NodeNames = ReadList(json, "NodeNames", problems, nonText.names);
  record.NodeValues = ReadList(json, "NodeValues", problems, nonText.values);
  return record;
}

}  // namespace sniper::data
