#pragma once

#include <cstdint>

namespace sniper::data {

// The modules that keep a working copy of their state and write it into the progress store just
// before it is saved, in the order the save runs them.
enum class ProgressWriterSlot : std::uint8_t {
  TryGunState = 0,     // TryGunData::SaveState
  OnlineBoxes = 1,     // OnlineBoxDataModule::SaveBoxes
  Tasks = 2,           // TaskDataModule::SaveTasks
  AirdropStep = 3,     // AirdropDataModule::SaveAirdropStep
  AddCoinOffers = 4,   // AddCoinDataModule::SaveOfferCount
  ClockState = 5,      // ClockUpdateTaskDataModule::SaveClockState
  Remark = 6,          // RemarkDataModule::SaveRemark
  LevelCounters = 7,   // LevelDataModule::SaveCounters
  Guidance = 8,        // GuidanceDataModule::SaveGuidance
  DailyStats = 9,      // DailyStatsRecorder::Save
};

inline constexpr int kProgressWriterSlotCount = 10;

const char* ToString(ProgressWriterSlot slot);

}  // namespace sniper::data
