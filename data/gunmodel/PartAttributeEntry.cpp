/*
 * Connects each part attribute entry to one column of its owner's row and to one localized title.
 */
#include "data/gunmodel/PartAttributeEntry.h"

#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/ModelText.h"

namespace sniper::data {

// GetValue is virtual, so this one body formats the number of whichever derived entry it is called
// on.
std::string PartAttributeEntry::GetValueText() const { return model_text::PlainFloat(GetValue()); }

float PartRecoilEntry::GetValue() const { return m_Owner.Row().Recoil(); }
std::string PartRecoilEntry::GetTitle() const { return model_text::Localized(core::TextId::RecoilControl); }

float PartReloadTimeEntry::GetValue() const { return m_Owner.Row().ReloadTime(); }
std::string PartReloadTimeEntry::GetTitle() const { return model_text::Localized(core::TextId::ReloadTime); }

// The value is the row's lens field of view as stored; no conversion to a magnification happens
// here, although the title id is ScopeMul.
float PartScopeEntry::GetValue() const { return m_Owner.Row().LensFov(); }
std::string PartScopeEntry::GetTitle() const { return model_text::Localized(core::TextId::ScopeMul); }

float PartMassEntry::GetValue() const { return m_Owner.Row().MASS(); }
std::string PartMassEntry::GetTitle() const { return model_text::Localized(core::TextId::MASS); }

float PartRangeEntry::GetValue() const { return m_Owner.Row().FieldOfFire(); }
std::string PartRangeEntry::GetTitle() const { return model_text::Localized(core::TextId::EffectiveRange); }

}  // namespace sniper::data
