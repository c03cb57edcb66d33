#pragma once

#include <array>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "screens/RewardForm.h"

namespace sniper::core::ports {
class IMenuPhase;
}
namespace sniper::data {
class SignInDataModule;
}

namespace sniper::screens {

// The seven-day sign-in screen ("UISignInForm" 1012). It shows the day cells with their coins,
// marks the days taken, highlights the next one and takes today's reward once, plain or tripled
// by a rewarded video. The rules live in the sign-in module; a claim there flies the coins to
// the coin bar. Shown and hidden parts stay active and are moved away (kHiddenPosition).
//
// The seven day cells are authored in the screen file (m_DayCells); each holds the children
// "DayText", "AmountText", "DayBackground", "Icon" and "ClaimedMark".
class DailySignInForm : public RewardForm {
 public:
  static constexpr const char* kTypeName = "DailySignInForm";
  static constexpr int kDayCount = 7;
  static constexpr int kAdMultiplier = 3;
  static constexpr float kCountdownRefreshSeconds = 1.0f;
  static constexpr float kDayBackgroundPadding = 60.0f;
  static constexpr glm::vec3 kHiddenPosition{50000.0f, 50000.0f, 50000.0f};

  DailySignInForm() : RewardForm(kTypeName, "sign_in") {}

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapsedSeconds, float realElapsedSeconds) override;

  // The controls.
  void Claim();
  void ClaimWithAd();
  void CloseAndNotify();

  void Refresh();
  // -1 before the first open.
  int GetNextIndex() const { return m_NextIndex; }
  bool IsCellClaimed(int index) const;
  // Shown means at local position zero (the part stays active either way).
  bool IsShown(std::string_view field) const;
  bool IsCellMarkShown(int index) const;
  std::string CellText(int index, std::string_view child) const;
  engine::ui::Widget* CellWidget(int index) const;
  engine::ui::Widget* GetTodayHighlight() const;

  static void RegisterTypes();

 private:
  struct DayCell {
    Handle root, dayText, amountText, dayBackground, icon, claimedMark;
    int day = 0;
    bool claimed = false;
  };

  void FindCells();
  void Show(Handle handle, bool shown) const;
  void RefreshCountdown();
  void SetupCell(int index, const std::string& iconSprite, int amount);
  void RefreshClaimed(DayCell& cell);
  void PlaceTodayHighlight();
  void OnAdClaimResult(bool shown);

  data::SignInDataModule* m_SignIn = nullptr;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;
  std::array<DayCell, kDayCount> m_Cells{};
  int m_NextIndex = -1;
  float m_RefreshClock = 0.0f;
};

}  // namespace sniper::screens
