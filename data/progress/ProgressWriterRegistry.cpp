/*
 * Keeps one callable per save slot and runs a range of them against the progress store. A slot's
 * numeric value is its index in the array, so the enum's numbering decides both where a writer is
 * stored and when it runs. Renumbering slots therefore changes the save order.
 */
#include "data/progress/ProgressWriterRegistry.h"

#include <exception>

#include "engine/log/Log.h"

namespace sniper::data {

const char* ToString(ProgressWriterSlot slot) {
  switch (slot) {
    case ProgressWriterSlot::TryGunState: return "TryGunState";
    case ProgressWriterSlot::OnlineBoxes: return "OnlineBoxes";
    case ProgressWriterSlot::Tasks: return "Tasks";
    case ProgressWriterSlot::AirdropStep: return "AirdropStep";
    case ProgressWriterSlot::AddCoinOffers: return "AddCoinOffers";
    case ProgressWriterSlot::ClockState: return "ClockState";
    case ProgressWriterSlot::Remark: return "Remark";
    case ProgressWriterSlot::LevelCounters: return "LevelCounters";
    case ProgressWriterSlot::Guidance: return "Guidance";
    case ProgressWriterSlot::DailyStats: return "DailyStats";
  }
  // Reached only by a value cast from outside the enumerators.
  return "Unknown";
}

void ProgressWriterRegistry::Set(ProgressWriterSlot slot, ProgressWriter writer) {
  const auto index = static_cast<size_t>(slot);
  if (index >= m_Writers.size()) {
    engine::log::Error("ProgressWriterRegistry: no slot {}", index);
    return;
  }
  m_Writers[index] = std::move(writer);
}

bool ProgressWriterRegistry::Has(ProgressWriterSlot slot) const {
  const auto index = static_cast<size_t>(slot);
  return index < m_Writers.size() && static_cast<bool>(m_Writers[index]);
}

void ProgressWriterRegistry::Run(ProgressWriterSlot first, ProgressWriterSlot last, PlayerDataCenter& store) const {
  // Both ends are included: Tasks to Remark runs indexes 2 to 6. A first slot after the last runs
  // nothing.
  for (size_t index = static_cast<size_t>(first); index <= static_cast<size_t>(last) && index < m_Writers.size();
       ++index) {
    if (!m_Writers[index]) {
      continue;
    }
    try {
      m_Writers[index](store);
    } catch (const std::exception& e) {
      // Changes the writer made to the store before throwing are not undone here. Exceptions not
      // derived from std::exception pass on to the caller and end the run.
      engine::log::Error("GamePrefsDataModule: the {} writer failed: {}",
                         ToString(static_cast<ProgressWriterSlot>(index)), e.what());
    }
  }
}

}  // namespace sniper::data
