/*
 * Supplies the titles and values of a hero's armor, accuracy and reward entries. Numbers come from
 * the owner's row and titles from localization; the base text method calls the virtual GetValue,
 * so an entry overrides it only for a special format.
 */
#include "data/gunmodel/HeroAttributeEntry.h"

#include <fmt/format.h>

#include "data/gunmodel/ModelText.h"
#include "data/modules/HeroInfo.h"

namespace sniper::data {

std::string HeroAttributeEntry::GetValueText() const { return model_text::PlainFloat(GetValue()); }

std::string HeroArmorEntry::GetTitle() const { return model_text::Localized(core::TextId::Armor); }
float HeroArmorEntry::GetValue() const { return static_cast<float>(m_Owner.GetHeroRow().ArmorValue()); }

std::string HeroAccuracyEntry::GetTitle() const { return model_text::Localized(core::TextId::Accuracy); }
// A row value of 0.25 is shown as 0.75.
float HeroAccuracyEntry::GetValue() const { return 1.0f - m_Owner.GetHeroRow().AccuracyValue(); }

std::string HeroRewardEntry::GetTitle() const { return model_text::Localized(core::TextId::Reward); }
std::string HeroRewardEntry::GetValueText() const {
  // The row holds a fraction: 0.25 becomes "25%".
  return fmt::format(fmt::runtime(kValueFormat), model_text::PlainFloat(GetValue() * 100.0f));
}
float HeroRewardEntry::GetValue() const { return m_Owner.GetHeroRow().RewardValue(); }

}  // namespace sniper::data
