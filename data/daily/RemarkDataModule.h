#pragma once

#include <cstdint>

#include "data/daily/DailyDataModule.h"

namespace sniper::data {

// Whether the player has rated the game ("RemarkInfo") and whether the rating prompt is due.
class RemarkDataModule final : public DailyDataModule {
 public:
  bool IsRatePromptDue() const;
  void MarkRemarked() { m_Done = 1; }
  std::int32_t GetDoneFlag() const { return m_Done; }
  void SaveRemark(PlayerDataCenter& store) const;

 protected:
  void OnLoad() override;
  void OnUnload() override;

 private:
  std::int32_t m_Done = 0;
};

}  // namespace sniper::data
