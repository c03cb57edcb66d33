/*
 * Computes the base values, bonuses and texts of a gun's attribute lines. A subclass takes its
 * base from one gun row column and its title from one text id, while the shared GetValue adds the
 * part bonus. GetKind ties the two halves together: it picks which value of the preview parts is
 * summed.
 */
#include "data/gunmodel/AttributeEntry.h"

#include <fmt/format.h>

#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/gunmodel/ModelText.h"

namespace sniper::data {

std::string AttributeEntry::GetValueText() const { return model_text::RoundedToHundredths(GetValue()); }

// A preview part that lacks this attribute adds 0, so the loop needs no HasAttribute test. It goes
// through the owner's part state, which has to exist before the first call.
float AttributeEntry::GetPartBonus() const {
  float bonus = 0.0f;
  for (const GunPartModel* part : m_Owner.GetPartState().GetPreviewPartModels()) {
    bonus += part->GetAttributeValue(GetKind());
  }
  return bonus;
}

float RecoilAttributeEntry::GetBaseValue() const { return m_Owner.GetGunRow().Recoil(); }
std::string RecoilAttributeEntry::GetTitle() const { return model_text::Localized(core::TextId::RecoilControl); }

std::string ScopeAttributeEntry::GetValueText() const {
  return fmt::format(fmt::runtime(kValueFormat), model_text::PlainFloat(GetValue()));
}
float ScopeAttributeEntry::GetBaseValue() const { return m_Owner.GetGunRow().LensFov(); }
std::string ScopeAttributeEntry::GetTitle() const { return model_text::Localized(core::TextId::ScopeMul); }

float ReloadTimeAttributeEntry::GetBaseValue() const { return m_Owner.GetGunRow().ReloadTime(); }
std::string ReloadTimeAttributeEntry::GetTitle() const { return model_text::Localized(core::TextId::ReloadTime); }

float MassAttributeEntry::GetBaseValue() const { return m_Owner.GetGunRow().MASS(); }
std::string MassAttributeEntry::GetTitle() const { return model_text::Localized(core::TextId::MASS); }

float RangeAttributeEntry::GetBaseValue() const { return m_Owner.GetGunRow().FieldOfFire(); }
std::string RangeAttributeEntry::GetTitle() const { return model_text::Localized(core::TextId::EffectiveRange); }

}  // namespace sniper::data
