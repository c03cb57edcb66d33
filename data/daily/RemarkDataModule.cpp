/*
 * Loads the rated flag from the progress store and hands it back through a writer registered for
 * the Remark slot. The writer captures this module, so unloading has to remove it.
 */
#include "data/daily/RemarkDataModule.h"

#include "data/progress/PlayerDataCenter.h"
#include "data/server/ServerSettings.h"

namespace sniper::data {

void RemarkDataModule::OnLoad() {
  const PlayerDataCenter* store = Store();
  m_Done = store != nullptr ? store->GetRemarkState() : 0;
  SetWriter(ProgressWriterSlot::Remark, [this](PlayerDataCenter& target) { SaveRemark(target); });
}

void RemarkDataModule::OnUnload() { RemoveWriter(ProgressWriterSlot::Remark); }

bool RemarkDataModule::IsRatePromptDue() const {
  // Any stored value other than 1 counts as not rated yet; the server settings then decide whether
  // the current level asks.
  return m_Done != 1 && ServerSettings::GetInstance().IsRatePromptLevel();
}

void RemarkDataModule::SaveRemark(PlayerDataCenter& store) const { store.SetRemarkState(m_Done); }

}  // namespace sniper::data
