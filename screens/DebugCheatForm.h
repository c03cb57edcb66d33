#pragma once

#include <optional>
#include <string_view>

#include "core/screens/AuthoredForm.h"

namespace sniper::level {
class SniperCameraController;
}

namespace sniper::screens {

// The developers' cheat panel ("UIGMForm" 1006). Only the debug buttons of the hub and the
// battle screen open it, and those show only with the base component's debug switch on. Every
// cheat acts on the live game; an input that is not a number changes nothing and keeps the
// panel open.
class DebugCheatForm final : public core::AuthoredForm {
 public:
  static constexpr const char* kTypeName = "DebugCheatForm";
  static constexpr std::string_view kClearedReportText = "Level time records cleared";

  DebugCheatForm() : core::AuthoredForm(kTypeName) {}
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  static void RegisterTypes();

  void FillPopupOptions();
  void RefreshValueTexts();
  void ApplyGunId();
  void ApplyHeroId();
  void AddCoins();
  void ApplyLevel();
  void TriggerPopupChoice();
  void OnPassLevel() {}
  void ApplySensitivity();
  void ApplyDragLerp();
  void ShowLevelTimeReport();
  void ClearLevelTimeReport();

  int GetPopupChoice() const { return m_PopupChoice; }
  // The whole text as a number, or none (empty, letters, trailing junk).
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);

 private:
  // The input's text; none when the file has no such input.
  std::optional<std::string_view> InputText(std::string_view field) const;
  // The rig of the level being played; null outside the level.
  level::SniperCameraController* LevelRig() const;
  bool InLevel() const;
  void CloseIfOpen();
  // The integer cheats: a missing input skips the parse and still closes.
  void ApplyIntCheat(std::string_view field, void (*apply)(int));

  int m_PopupChoice = 0;
};

}  // namespace sniper::screens
