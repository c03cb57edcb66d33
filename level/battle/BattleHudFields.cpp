/*
 * Reads the battle screen's field block from JSON into a component on the root widget, and answers
 * lookups by field name. RegisterComponentType installs the parser; it checks every key against
 * kFields and files the value in one of three maps, for strings, lists or colours. The component
 * is attached only after the whole block has passed, so a rejected block leaves no half-filled
 * component behind. The getters return copies, or an empty value or the caller's fallback when a
 * name is absent.
 */
#include "level/battle/BattleHudFields.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"

namespace sniper::level {
namespace {

using Kind = BattleHudFields::FieldKind;

// Pairs a field name with the kind of JSON value it must hold.
struct FieldRule {
  std::string_view name;
  Kind kind;
};

// The complete set of accepted names. A field added to the screen file needs an entry here first,
// or the parser rejects the block.
constexpr std::array kFields = {
    FieldRule{"m_DebugButton", Kind::Path},
    FieldRule{"m_ScopeLens", Kind::Path},
    FieldRule{"m_AimAnchor", Kind::Path},
    FieldRule{"m_ScopeOverlayAnimator", Kind::Path},
    FieldRule{"m_CrosshairImages", Kind::PathList},
    FieldRule{"m_CrosshairColor", Kind::Color},
    FieldRule{"m_TouchArea", Kind::Path},
    FieldRule{"m_MuzzleFlashEffect", Kind::Path},
    FieldRule{"m_IncomingFireEffects", Kind::PathList},
    FieldRule{"m_ScopeZoomText", Kind::Path},
    FieldRule{"m_LevelLabel", Kind::Path},
    FieldRule{"m_PauseMenuButton", Kind::Path},
    FieldRule{"m_TallyItemTemplate", Kind::Path},
    FieldRule{"m_TallyItemParent", Kind::Path},
    FieldRule{"m_TallyFrame", Kind::Path},
    FieldRule{"m_TimerBar", Kind::Path},
    FieldRule{"m_TimerText", Kind::Path},
    FieldRule{"m_TallyCaption", Kind::Path},
    FieldRule{"m_AmmoRow", Kind::Path},
    FieldRule{"m_AmmoCountAnchor", Kind::Path},
    FieldRule{"m_AmmoCountTexts", Kind::PathList},
    FieldRule{"m_AmmoIconTemplate", Kind::Path},
    FieldRule{"m_OutOfAmmoImage", Kind::Path},
    FieldRule{"m_AmmoTextColor", Kind::Color},
    FieldRule{"m_LowAmmoTextColor", Kind::Color},
    FieldRule{"m_HeadshotMarker", Kind::Path},
    FieldRule{"m_HeadshotRangeTip", Kind::Path},
    FieldRule{"m_HeadshotRangeText", Kind::Path},
    FieldRule{"m_KillBanner", Kind::Path},
    FieldRule{"m_KillBannerIcon", Kind::Path},
    FieldRule{"m_KillBannerCaption", Kind::Path},
    FieldRule{"m_KillBannerAnimator", Kind::Path},
    FieldRule{"m_KillIconNormal", Kind::Text},
    FieldRule{"m_KillIconDouble", Kind::Text},
    FieldRule{"m_KillIconHeadshot", Kind::Text},
    FieldRule{"m_KillCaptionNormal", Kind::Text},
    FieldRule{"m_KillCaptionDouble", Kind::Text},
    FieldRule{"m_KillCaptionHeadshot", Kind::Text},
    FieldRule{"m_RangeText", Kind::Path},
    FieldRule{"m_ScopeClosedOnly", Kind::PathList},
    FieldRule{"m_ScopeOpenOnly", Kind::PathList},
    FieldRule{"m_TrialGunTip", Kind::Path},
    FieldRule{"m_TrialGunPicture", Kind::Path},
    FieldRule{"m_TrialGunNameText", Kind::Path},
    FieldRule{"m_TrialGunNamePlate", Kind::Path},
    FieldRule{"m_HiddenDuringKillCam", Kind::PathList},
    FieldRule{"m_TargetIconSprites", Kind::TextList},
    FieldRule{"m_OverlayRenderers", Kind::PathList},
    // Configuration of this screen.
    FieldRule{"rangeFormat", Kind::Text},
    FieldRule{"countFormat", Kind::Text},
    FieldRule{"addedCaption", Kind::Text},
    FieldRule{"addedFormat", Kind::Text},
    FieldRule{"levelLabelFormat", Kind::Text},
    FieldRule{"scopeOpenState", Kind::Text},
    FieldRule{"scopeCloseFlag", Kind::Text},
    FieldRule{"scopeRecoilTrigger", Kind::Text},
    FieldRule{"killBannerState", Kind::Text},
};

}  // namespace

// A plain scan of the table; an empty result means the name is unknown, which the parser treats as
// an error.
std::optional<BattleHudFields::FieldKind> BattleHudFields::KindOf(std::string_view field) {
  for (const FieldRule& entry : kFields) {
    if (entry.name == field) {
      return entry.kind;
    }
  }
  return std::nullopt;
}

// Path and text fields share m_Texts, so the kind is not checked again here. A name given as a
// list or colour is simply not found.
std::string BattleHudFields::Path(std::string_view field) const {
  // The maps compare with std::less<>, so find takes the string_view without building a
  // std::string.
  const auto it = m_Texts.find(field);
  return it != m_Texts.end() ? it->second : std::string();
}

// An empty list in the file and a field left out both come back as an empty vector.
std::vector<std::string> BattleHudFields::PathList(std::string_view field) const {
  const auto it = m_Lists.find(field);
  return it != m_Lists.end() ? it->second : std::vector<std::string>();
}

// The fallback stands in only for an absent field. A field given as an empty string returns that
// empty string.
std::string BattleHudFields::Text(std::string_view field, std::string_view fallback) const {
  const auto it = m_Texts.find(field);
  return it != m_Texts.end() ? it->second : std::string(fallback);
}

// Both list kinds are stored alike and differ only in what their strings mean to the caller.
std::vector<std::string> BattleHudFields::TextList(std::string_view field) const { return PathList(field); }

glm::vec4 BattleHudFields::Color(std::string_view field, glm::vec4 fallback) const {
  const auto it = m_Colors.find(field);
  return it != m_Colors.end() ? it->second : fallback;
}

// The parser stops at the first bad value, names the key in error and returns false.
void BattleHudFields::RegisterComponentType() {
  engine::ui::ScreenLoader::RegisterComponentType(
      kTypeName, [](engine::ui::Widget& widget, const nlohmann::json& fields, std::string& error) {
        BattleHudFields parsed;
        for (const auto& [key, value] : fields.items()) {
          // These two keys may stand in the block but are not screen fields, so they skip the
          // table check.
          if (key == "type" || key == "enabled") {
            continue;
          }
          const std::optional<Kind> kind = KindOf(key);
          if (!kind) {
            error = key + ": unknown field";
            return false;
          }
          switch (*kind) {
            case Kind::Path:
            case Kind::Text:
              // Paths are checked only for being strings; whether a widget exists there is not
              // tested at this point.
              if (!value.is_string()) {
                error = key + ": expected a string";
                return false;
              }
              parsed.m_Texts[key] = value.get<std::string>();
              break;
            case Kind::PathList:
            case Kind::TextList: {
              if (!value.is_array()) {
                error = key + ": expected an array of strings";
                return false;
              }
              // Gathered in a local list first, so a wrong entry in the middle stores nothing.
              std::vector<std::string> list;
              for (const auto& entry : value) {
                if (!entry.is_string()) {
                  error = key + ": expected an array of strings";
                  return false;
                }
                list.push_back(entry.get<std::string>());
              }
              parsed.m_Lists[key] = std::move(list);
              break;
            }
            case Kind::Color: {
              // The size is checked before any element is read. A colour without alpha, such as
              // [1, 0, 0], is refused and not filled up.
              if (!value.is_array() || value.size() != 4) {
                error = key + ": expected a colour [r, g, b, a]";
                return false;
              }
              glm::vec4 color{1.0f};
              for (int i = 0; i < 4; ++i) {
                // Whole numbers and fractions are both accepted, so [1, 0.5, 0, 1] is valid; the
                // values are stored as given, without a range check.
                if (!value[static_cast<std::size_t>(i)].is_number()) {
                  error = key + ": expected a colour [r, g, b, a]";
                  return false;
                }
                color[i] = value[static_cast<std::size_t>(i)].get<float>();
              }
              parsed.m_Colors[key] = color;
              break;
            }
          }
        }
        widget.AddComponent<BattleHudFields>(std::move(parsed));
        return true;
      });
}

}  // namespace sniper::level
