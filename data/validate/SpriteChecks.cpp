/*
 * Checks that the sprites named in the screen JSON files exist as files below the assets folder.
 * CheckScreenSprites parses each .json file in screens, CollectUses walks its tree and gathers the
 * values of the fields FormOf recognises, and SpriteFiles turns each value into the paths to look
 * for. A field's key alone decides how its value is read, so a field whose key matches neither the
 * two lists nor the name patterns is not checked as a sprite.
 */
#include "data/validate/SpriteChecks.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sniper::data {
namespace {

// How a field's value names sprites.
enum class SpriteForm : std::uint8_t {
  Name,          // "refit/grade_a": textures/refit/grade_a.png
  TexturePath,   // "textures/targets/Target1.png", from the assets folder
  KeyThenNames,  // "B refit/grade_bg_b refit/grade_b": a key word, then sprite names
};

// Fields named for what they hold ("sprite", "...Sprite", "sprites") and the form fields whose
// names do not say so.
constexpr std::array<std::pair<std::string_view, SpriteForm>, 9> kNamedFields{{
    {"sprites", SpriteForm::Name},
    {"m_DayIcons", SpriteForm::Name},
    {"m_KillIconNormal", SpriteForm::Name},
    {"m_KillIconDouble", SpriteForm::Name},
    {"m_KillIconHeadshot", SpriteForm::Name},
    {"m_KillCaptionNormal", SpriteForm::Name},
    {"m_KillCaptionDouble", SpriteForm::Name},
    {"m_KillCaptionHeadshot", SpriteForm::Name},
    {"m_TargetIconSprites", SpriteForm::TexturePath},
}};
constexpr std::array<std::string_view, 2> kKeyThenNamesFields{"m_GradeSprites", "m_PartKindIcons"};

// An exact match in the lists wins over the name pattern. The pattern wants a singular "Sprite" at
// the end, so a plural key such as "m_TargetIconSprites" is found only because it is listed.
std::optional<SpriteForm> FormOf(std::string_view key) {
  for (const auto& [name, form] : kNamedFields) {
    if (key == name) {
      return form;
    }
  }
  if (std::find(kKeyThenNamesFields.begin(), kKeyThenNamesFields.end(), key) != kKeyThenNamesFields.end()) {
    return SpriteForm::KeyThenNames;
  }
  if (key == "sprite" || key.ends_with("Sprite")) {
    return SpriteForm::Name;
  }
  return std::nullopt;
}

struct SpriteUse {
  std::string where;
  std::string value;
  SpriteForm form;
};

// Walks the tree depth first and appends to uses. The where argument is the path of "name" values
// down to this node, so a named widget inside another reads "panel/icon" in the report, while
// unnamed nodes and arrays add nothing to it.
void CollectUses(const nlohmann::json& node, const std::string& where, std::vector<SpriteUse>& uses) {
  if (node.is_array()) {
    for (const nlohmann::json& item : node) {
      CollectUses(item, where, uses);
    }
    return;
  }
  if (!node.is_object()) {
    return;
  }
  const std::string here = node.contains("name") && node["name"].is_string()
                               ? (where.empty() ? "" : where + "/") + node["name"].get<std::string>()
                               : where;
  for (const auto& [key, value] : node.items()) {
    if (const std::optional<SpriteForm> form = FormOf(key)) {
      const std::string at = fmt::format("{} {}", here, key);
      if (value.is_string()) {
        uses.push_back({at, value.get<std::string>(), *form});
      } else if (value.is_array()) {
        for (const nlohmann::json& item : value) {
          if (item.is_string()) {
            uses.push_back({at, item.get<std::string>(), *form});
          }
        }
      }
      // A recognised field is a leaf: objects nested in its value are not searched, and entries
      // that are not strings are passed over.
      continue;
    }
    CollectUses(value, here, uses);
  }
}

std::vector<std::string> SpriteFiles(const SpriteUse& use) {
  if (use.value.empty()) {
    return {};  // an empty name is a deliberate "no sprite"
  }
  switch (use.form) {
    case SpriteForm::Name:
      return {"textures/" + use.value + ".png"};
    case SpriteForm::TexturePath:
      return {use.value};
    // The key word is read first and dropped, so "B refit/grade_bg_b refit/grade_b" gives
    // textures/refit/grade_bg_b.png and textures/refit/grade_b.png. A value with only the key word
    // gives no files.
    case SpriteForm::KeyThenNames: {
      std::istringstream words(use.value);
      std::string word;
      std::vector<std::string> files;
      words >> word;
      while (words >> word) {
        files.push_back("textures/" + word + ".png");
      }
      return files;
    }
  }
  return {};
}

void CheckScreenSprites(const ContentContext& context, ContentReport& report) {
  const std::filesystem::path screens = context.AssetsDir() / "screens";
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(screens, error)) {
    if (entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order, so sorting keeps the report the same from run to run
  // and machine to machine.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    const std::string name = "screens/" + file.filename().string();
    std::ifstream in(file);
    // With exceptions turned off, a broken file comes back as a discarded value, is reported, and
    // the remaining screens are still checked.
    const nlohmann::json screen = nlohmann::json::parse(in, nullptr, false);
    if (screen.is_discarded()) {
      report.Add(name, {}, "is not JSON");
      continue;
    }
    std::vector<SpriteUse> uses;
    CollectUses(screen, {}, uses);
    for (const SpriteUse& use : uses) {
      for (const std::string& sprite : SpriteFiles(use)) {
        if (!std::filesystem::is_regular_file(context.AssetsDir() / sprite)) {
          report.Add(name, use.where, fmt::format("names '{}': there is no {}", use.value, sprite));
        }
      }
    }
  }
}

}  // namespace

void AddSpriteChecks(ContentValidator& validator) { validator.AddCheck("screen sprites", CheckScreenSprites); }

}  // namespace sniper::data
