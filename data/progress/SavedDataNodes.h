#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sniper::data {

// The saved progress record, kept in the settings store under "PlayerDataCenter": the names of
// the root's children (one nested level as "Child|gc1*gc2") and, in the same order, each child's
// value text enciphered as Base64 ("childText|v1*v2" for a nested entry). A first launch has no
// lists at all.
struct SavedDataNodes {
  std::string RootName = "PlayerDataCenter";
  std::optional<std::vector<std::string>> NodeNames;
  std::optional<std::vector<std::string>> NodeValues;

  bool operator==(const SavedDataNodes&) const = default;

  nlohmann::json ToJson() const;
  // Indexes of list entries that were not texts (they are read as empty texts).
  struct NonTextEntries {
    std::vector<size_t> names;
    std::vector<size_t> values;
  };

  // Reads what can be read. A list that is not a list becomes absent and adds one line to
  // problems; an entry that is not a text becomes an empty text and is listed in nonText.
  static SavedDataNodes FromJson(const nlohmann::json& json, std::vector<std::string>& problems,
                                 NonTextEntries& nonText);
};

}  // namespace sniper::data
