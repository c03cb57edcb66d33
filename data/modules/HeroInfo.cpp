/*
 * Wraps one hero row and derives its attribute numbers and display name on demand. The attribute
 * entries are built anew for each call, and GetAttributeValues reduces them to plain floats in the
 * same order. The name goes from the row's EnumName to a text id and from there to the localized
 * text.
 */
#include "data/modules/HeroInfo.h"

#include "core/ids/TextId.h"
#include "core/utility/GameLog.h"
#include "data/gunmodel/HeroAttributeEntry.h"
#include "data/localization/LocalizationHelper.h"
#include "data/modules/ModuleLookup.h"

namespace sniper::data {

HeroInfo::HeroInfo(const HeroRow& row) : m_Row(row) {}
HeroInfo::~HeroInfo() = default;

std::vector<std::unique_ptr<HeroAttributeEntry>> HeroInfo::BuildAttributeEntries() const {
  std::vector<std::unique_ptr<HeroAttributeEntry>> entries;
  entries.push_back(std::make_unique<HeroArmorEntry>(*this));
  entries.push_back(std::make_unique<HeroAccuracyEntry>(*this));
  entries.push_back(std::make_unique<HeroRewardEntry>(*this));
  return entries;
}

// Values are matched to attributes by position alone, so index 0 is armour, 1 accuracy and 2
// reward; reordering BuildAttributeEntries reorders this result too.
std::vector<float> HeroInfo::GetAttributeValues() const {
  std::vector<float> values;
  for (const auto& entry : BuildAttributeEntries()) {
    values.push_back(entry->GetValue());
  }
  return values;
}

std::string HeroInfo::GetHeroNameText() const {
  core::TextId textId{};
  if (!core::FromName(m_Row.EnumName(), textId)) {
    core::GameLog::Error("HeroInfo: hero {} names text '{}', which is no text id", m_Row.Id(), m_Row.EnumName());
    return {};
  }
  // Without a localization component the name is empty too, but no error line is written.
  const framework::LocalizationManager* localization = GameLocalization();
  return localization != nullptr ? LocalizationHelper::GetText(*localization, textId) : std::string();
}

}  // namespace sniper::data
