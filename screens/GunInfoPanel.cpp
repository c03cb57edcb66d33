/*
 * Fills a panel of header texts and comparison bars from a gun, a part or a hero. The constructor
 * resolves the authored widgets once and keeps handles to the texts and a GunStatBar per listed
 * bar widget. The Show methods for attributes then gather parallel lists of entries, values and
 * bounds, turn row i of them into a Stat through CompareValues, and hand it to bar i. The order of
 * the bars in the screen file therefore decides which attribute appears where.
 */
#include "screens/GunInfoPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/screens/ScreenFields.h"
#include "data/gunmodel/AttributeEntry.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/HeroAttributeEntry.h"
#include "data/gunmodel/ModelText.h"
#include "data/gunmodel/PartAttributeEntry.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/HeroInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
// These names must match the strings the constructor resolves; a renamed field has to change in
// both places.
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_NameText", Path},        {"m_ShootSpeedLabel", Path}, {"m_ShootSpeedValue", Path},
    {"m_FiringModeLabel", Path}, {"m_FiringModeValue", Path}, {"m_StatBars", PathList},
};

// Gives a null handle when the field resolves to no widget; SetHeaderText skips such handles.
engine::ui::WidgetHandle HandleOf(const core::ScreenFields& fields, engine::ui::Widget& root, std::string_view field) {
  const engine::ui::Widget* widget = fields.Resolve(root, field, GunInfoPanel::kTypeName);
  return widget != nullptr ? widget->Handle() : engine::ui::WidgetHandle{};
}

// The value lists come from separate calls and may be shorter than the entries, so an index past
// the end reads as 0.
float At(const std::vector<float>& values, std::size_t i) { return i < values.size() ? values[i] : 0.0f; }

}  // namespace

void GunInfoPanel::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
  // The panel builds GunStatBars on its m_StatBars widgets, so their types are registered along
  // with its own.
  GunStatBar::RegisterTypes();
}

GunInfoPanel::GunInfoPanel(engine::ui::Widget& widget) : m_Tree(&widget.GetTree()) {
  const core::ScreenFields* fields = core::ScreenFields::Of(&widget, kTypeName);
  if (fields == nullptr) {
    // Without fields the handles stay null and m_Bars stays empty, so later Show calls find no
    // text or bar to write to.
    return;
  }
  m_NameText = HandleOf(*fields, widget, "m_NameText");
  m_ShootSpeedLabel = HandleOf(*fields, widget, "m_ShootSpeedLabel");
  m_ShootSpeedValue = HandleOf(*fields, widget, "m_ShootSpeedValue");
  m_FiringModeLabel = HandleOf(*fields, widget, "m_FiringModeLabel");
  m_FiringModeValue = HandleOf(*fields, widget, "m_FiringModeValue");
  for (engine::ui::Widget* bar : fields->ResolveList(widget, "m_StatBars", kTypeName)) {
    m_Bars.emplace_back(*bar);
  }
}

GunStatBar::Stat GunInfoPanel::CompareValues(float high, float low, float newValue, float oldValue,
                                             bool higherIsBetter) {
  // With bounds 0 to 10, new 6 and old 4, the shares are 0.6 and 0.4 when higher is better: the
  // front bar is 0.4 * 0.8 + 0.1 = 0.42, the back bar 0.58, and better is true. When lower is
  // better the shares swap to 0.4 and 0.6: the bars look the same, but better is false.
  const float range = high - low;
  float shareNew = 0.0f;
  float shareOld = 0.0f;
  // Equal bounds would divide by zero. Keeping both shares at 0 puts both bars at kBarStart with
  // better false.
  if (range != 0.0f) {
    shareNew = higherIsBetter ? (newValue - low) / range : (high - newValue) / range;
    shareOld = higherIsBetter ? (oldValue - low) / range : (high - oldValue) / range;
  }
  GunStatBar::Stat stat;
  // The raw difference keeps its sign whichever direction is better, so a rise in a
  // lower-is-better attribute is positive while better is false.
  stat.difference = newValue - oldValue;
  stat.frontScale = std::min(shareNew, shareOld) * kBarSpan + kBarStart;
  stat.backScale = std::max(shareNew, shareOld) * kBarSpan + kBarStart;
  stat.better = shareNew > shareOld;
  return stat;
}

void GunInfoPanel::ClearAttributes() const {
  for (const GunStatBar& bar : m_Bars) {
    bar.SetStat({}, 0.0f);
  }
}

void GunInfoPanel::SetHeaderText(engine::ui::WidgetHandle handle, std::string text) const {
  engine::ui::Widget* widget = handle.IsNull() || m_Tree == nullptr ? nullptr : m_Tree->Get(handle);
  if (auto* label = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr) {
    label->SetText(std::move(text));
  }
}

void GunInfoPanel::ShowGunHeader(const data::GunLoadout& loadout) const {
  SetHeaderText(m_NameText, loadout.GetGunName());
  SetHeaderText(m_ShootSpeedLabel, data::model_text::Localized(core::TextId::ShootSpeed));
  const float interval = loadout.GetGunRow().ShootIntervalTime();
  // Shots per minute, truncated; a row without an interval shows 0 rather than a division by zero.
  const long perMinute = interval > 0.0f ? static_cast<long>(std::trunc(60.0f / interval)) : 0;
  SetHeaderText(m_ShootSpeedValue, std::to_string(perMinute) + data::model_text::Localized(core::TextId::CountEachMin));
  SetHeaderText(m_FiringModeLabel, data::model_text::Localized(core::TextId::FiringMode));
  SetHeaderText(m_FiringModeValue, data::model_text::Localized(core::TextId::BoltAction));
}

void GunInfoPanel::ShowBarCount(std::size_t count) const {
  for (std::size_t i = 0; i < m_Bars.size(); ++i) {
    m_Bars[i].SetShown(i < count);
  }
}

void GunInfoPanel::ShowGunAttributes(const data::GunDataModule& guns, const data::GunLoadout& shown,
                                     float tweenSeconds) const {
  const std::vector<const data::AttributeEntry*> entries = shown.GetAttributeEntries();
  const std::vector<float> highest = guns.GetHighestAttributeValues();
  const std::vector<float> lowest = guns.GetLowestAttributeValues();
  const std::vector<float> preview = shown.GetPreviewValues();
  const data::GunLoadout* current = guns.GetCurrentGunLoadout();
  // With no current gun the preview is compared with itself, so the difference is 0 and both bars
  // have the same length.
  const std::vector<float> equipped = current != nullptr ? current->GetEquippedValues() : preview;
  ShowBarCount(entries.size());
  // The loop stops at the shorter of entries and bars; attributes beyond the last authored bar are
  // not shown.
  for (std::size_t i = 0; i < entries.size() && i < m_Bars.size(); ++i) {
    GunStatBar::Stat stat = CompareValues(At(highest, i), At(lowest, i), At(preview, i), At(equipped, i),
                                          entries[i]->IsHigherBetter());
    stat.title = entries[i]->GetTitle();
    stat.valueText = entries[i]->GetValueText();
    m_Bars[i].SetStat(stat, tweenSeconds);
  }
}

void GunInfoPanel::ShowGun(const data::GunDataModule& guns, const data::GunLoadout& loadout) const {
  ShowGunHeader(loadout);
  // Zero tween seconds here; callers that want another duration use ShowGunConfig or
  // ShowGunAttributes.
  ShowGunAttributes(guns, loadout, 0.0f);
}

void GunInfoPanel::ShowGunConfig(const data::GunDataModule& guns, std::int32_t gunId, float tweenSeconds) const {
  const data::GunLoadout* loadout = guns.GetGunLoadout(gunId);
  if (loadout == nullptr) {
    // An unknown gun id leaves the panel showing what it showed before.
    return;
  }
  ShowGunHeader(*loadout);
  ShowGunAttributes(guns, *loadout, tweenSeconds);
}

void GunInfoPanel::ShowPartAttributes(const data::GunDataModule& guns, const data::GunPartModel& part,
                                      float tweenSeconds) const {
  // The header is not touched here, so its texts stay as the last header call left them.
  const std::vector<const data::PartAttributeEntry*> lines = part.GetAttributeLines();
  const std::vector<float> highest = guns.GetPartAttributeMaxValues(part);
  const std::vector<float> lowest = guns.GetPartAttributeMinValues(part);
  const std::vector<float> values = part.GetAttributeValues();
  ShowBarCount(lines.size());
  for (std::size_t i = 0; i < lines.size() && i < m_Bars.size(); ++i) {
    GunStatBar::Stat stat =
        CompareValues(At(highest, i), At(lowest, i), At(values, i), At(values, i), lines[i]->IsHigherBetter());
    stat.title = lines[i]->GetTitle();
    stat.valueText = lines[i]->GetValueText();
    m_Bars[i].SetStat(stat, tweenSeconds);
  }
}

void GunInfoPanel::ShowHeroAttributes(const data::HeroInfo& hero, const data::HeroInfo& current,
                                      std::span<const float> highest, std::span<const float> lowest,
                                      float tweenSeconds) const {
  // Only the name changes for a hero; the fire rate and firing mode texts keep what they held.
  SetHeaderText(m_NameText, hero.GetHeroNameText());
  const std::vector<std::unique_ptr<data::HeroAttributeEntry>> entries = hero.BuildAttributeEntries();
  const std::vector<float> values = hero.GetAttributeValues();
  const std::vector<float> currentValues = current.GetAttributeValues();
  // Capped by the current hero's values because the loop indexes currentValues directly, without
  // At.
  const std::size_t count = std::min(entries.size(), currentValues.size());
  ShowBarCount(count);
  for (std::size_t i = 0; i < count && i < m_Bars.size(); ++i) {
    const float high = i < highest.size() ? highest[i] : 0.0f;
    const float low = i < lowest.size() ? lowest[i] : 0.0f;
    GunStatBar::Stat stat = CompareValues(high, low, At(values, i), currentValues[i], entries[i]->IsHigherBetter());
    stat.title = entries[i]->GetTitle();
    stat.valueText = entries[i]->GetValueText();
    m_Bars[i].SetStat(stat, tweenSeconds);
  }
}

}  // namespace sniper::screens
