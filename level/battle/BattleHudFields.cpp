#include "level/battle/BattleHudFields.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"

namespace sniper::level {
namespace {

using Kind = BattleHudFields::FieldKind;

struct FieldSpec {
  std::string_view name;
  Kind kind;
};

constexpr std::array kFields = {
    FieldSpec{"m_DebugButton", Kind::Path},
    FieldSpec{"m_ScopeLens", Kind::Path},
    FieldSpec{"m_AimAnchor", Kind::Path},
    FieldSpec{"m_ScopeOverlayAnimator", Kind::Path},
    FieldSpec{"m_CrosshairImages", Kind::PathList},
    FieldSpec{"m_CrosshairColor", Kind::Color},
    FieldSpec{"m_TouchArea", Kind::Path},
    FieldSpec{"m_MuzzleFlashEffect", Kind::Path},
    FieldSpec{"m_IncomingFireEffects", Kind::PathList},
    FieldSpec{"m_ScopeZoomText", Kind::Path},
    FieldSpec{"m_LevelLabel", Kind::Path},
    FieldSpec{"m_PauseMenuButton", Kind::Path},
    FieldSpec{"m_TallyItemTemplate", Kind::Path},
    FieldSpec{"m_TallyItemParent", Kind::Path},
    FieldSpec{"m_TallyFrame", Kind::Path},
    FieldSpec{"m_TimerBar", Kind::Path},
    FieldSpec{"m_TimerText", Kind::Path},
    FieldSpec{"m_TallyCaption", Kind::Path},
    FieldSpec{"m_AmmoRow", Kind::Path},
    FieldSpec{"m_AmmoCountAnchor", Kind::Path},
    FieldSpec{"m_AmmoCountTexts", Kind::PathList},
    FieldSpec{"m_AmmoIconTemplate", Kind::Path},
    FieldSpec{"m_OutOfAmmoImage", Kind::Path},
    FieldSpec{"m_AmmoTextColor", Kind::Color},
    FieldSpec{"m_LowAmmoTextColor", Kind::Color},
    FieldSpec{"m_HeadshotMarker", Kind::Path},
    FieldSpec{"m_HeadshotRangeTip", Kind::Path},
    FieldSpec{"m_HeadshotRangeText", Kind::Path},
    FieldSpec{"m_KillBanner", Kind::Path},
    FieldSpec{"m_KillBannerIcon", Kind::Path},
    FieldSpec{"m_KillBannerCaption", Kind::Path},
    FieldSpec{"m_KillBannerAnimator", Kind::Path},
    FieldSpec{"m_KillIconNormal", Kind::Text},
    FieldSpec{"m_KillIconDouble", Kind::Text},
    FieldSpec{"m_KillIconHeadshot", Kind::Text},
    FieldSpec{"m_KillCaptionNormal", Kind::Text},
    FieldSpec{"m_KillCaptionDouble", Kind::Text},
    FieldSpec{"m_KillCaptionHeadshot", Kind::Text},
    FieldSpec{"m_RangeText", Kind::Path},
    FieldSpec{"m_ScopeClosedOnly", Kind::PathList},
    FieldSpec{"m_ScopeOpenOnly", Kind::PathList},
    FieldSpec{"m_TrialGunTip", Kind::Path},
    FieldSpec{"m_TrialGunPicture", Kind::Path},
    FieldSpec{"m_TrialGunNameText", Kind::Path},
    FieldSpec{"m_TrialGunNamePlate", Kind::Path},
    FieldSpec{"m_HiddenDuringKillCam", Kind::PathList},
    FieldSpec{"m_TargetIconSprites", Kind::TextList},
    FieldSpec{"m_OverlayRenderers", Kind::PathList},
    // Configuration of this screen.
    FieldSpec{"rangeFormat", Kind::Text},
    FieldSpec{"countFormat", Kind::Text},
    FieldSpec{"addedCaption", Kind::Text},
    FieldSpec{"addedFormat", Kind::Text},
    FieldSpec{"levelLabelFormat", Kind::Text},
    FieldSpec{"scopeOpenState", Kind::Text},
    FieldSpec{"scopeCloseFlag", Kind::Text},
    FieldSpec{"scopeRecoilTrigger", Kind::Text},
    FieldSpec{"killBannerState", Kind::Text},
};

}  // namespace

std::optional<BattleHudFields::FieldKind> BattleHudFields::KindOf(std::string_view field) {
  for (const FieldSpec& entry : kFields) {
    if (entry.name == field) {
      return entry.kind;
    }
  }
  return std::nullopt;
}

std::string BattleHudFields::Path(std::string_view field) const {
  const auto it = m_Texts.find(field);
  return it != m_Texts.end() ? it->second : std::string();
}

std::vector<std::string> BattleHudFields::PathList(std::string_view field) const {
  const auto it = m_Lists.find(field);
  return it != m_Lists.end() ? it->second : std::vector<std::string>();
}

std::string BattleHudFields::Text(std::string_view field, std::string_view fallback) const {
  const auto it = m_Texts.find(field);
  return it != m_Texts.end() ? it->second : std::string(fallback);
}

std::vector<std::string> BattleHudFields::TextList(std::string_view field) const { return PathList(field); }

glm::vec4 BattleHudFields::Color(std::string_view field, glm::vec4 fallback) const {
  const auto it = m_Colors.find(field);
  return it != m_Colors.end() ? it->second : fallback;
}

void BattleHudFields::RegisterComponentType() {
  engine::ui::ScreenLoader::RegisterComponentType(
      kTypeName, [](engine::ui::Widget& widget, const nlohmann::json& fields, std::string& error) {
        BattleHudFields parsed;
        for (const auto& [key, value] : fields.items()) {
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
              if (!value.is_array() || value.size() != 4) {
                error = key + ": expected a colour [r, g, b, a]";
                return false;
              }
              glm::vec4 color{1.0f};
              for (int i = 0; i < 4; ++i) {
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
