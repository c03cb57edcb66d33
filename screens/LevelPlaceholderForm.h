#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/events/types/LevelResult.h"
#include "core/ids/UIFormId.h"
#include "core/screens/ScreenFormBase.h"

namespace sniper::framework {
class EventBus;
class ScreenLogicRegistry;
}  // namespace sniper::framework

namespace sniper::screens {

// Stands in for a screen of a running level until the real one is built, with buttons bound by
// their widget names and doing what the real screen's buttons do:
//   coin bar (UITopCoinForm): "CoinText" shows the saved coins, refreshed on every coin event;
//   result (UIResultForm, opened with {success, ...}): "ResultText" says "Success" or "Fail";
//     "NextButton" asks for the next level and leaves, "BackButton" leaves to the menu;
//   continue prompt (UIContinueForm): "ContinueButton" revives, "GiveUpButton" ends the level
//     as failed;
//   pause (UIPauseForm): opening pauses the level; "ResumeButton", "RestartButton", "ExitButton".
// Each button closes the screen before its request, so the next screen finds none of it open.
class LevelPlaceholderForm : public core::ScreenFormBase {
 public:
  static constexpr std::string_view kCoinText = "CoinText";
  static constexpr std::string_view kResultText = "ResultText";
  static constexpr std::string_view kNextButton = "NextButton";
  static constexpr std::string_view kBackButton = "BackButton";
  static constexpr std::string_view kContinueButton = "ContinueButton";
  static constexpr std::string_view kGiveUpButton = "GiveUpButton";
  static constexpr std::string_view kResumeButton = "ResumeButton";
  static constexpr std::string_view kRestartButton = "RestartButton";
  static constexpr std::string_view kExitButton = "ExitButton";
  // The logic type a placeholder screen file names: this prefix and the UIFormId name.
  static constexpr std::string_view kLogicPrefix = "Placeholder_";

  explicit LevelPlaceholderForm(core::UIFormId formId) : m_FormId(formId) {}
  ~LevelPlaceholderForm() override;

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  core::UIFormId GetFormId() const { return m_FormId; }
  int GetBoundButtonCount() const { return m_BoundButtons; }
  // The result the result screen was opened with (None for the other screens).
  core::LevelResult GetShownResult() const { return m_Result; }
  // What the coin bar shows ("" for the other screens).
  std::string GetCoinLabel() const;

  // What the buttons do.
  void PressNext();
  void PressBack();
  void PressContinue();
  void PressGiveUp();
  void PressResume();
  void PressRestart();
  void PressExit();

  static std::string LogicTypeOf(core::UIFormId formId);

 private:
  void RefreshCoins();
  void SetLabel(std::string_view widgetName, std::string text);
  void CloseIfOpen();
  void Unsubscribe();

  core::UIFormId m_FormId;
  core::LevelResult m_Result = core::LevelResult::None;
  framework::EventBus* m_SubscribedBus = nullptr;
  int m_BoundButtons = 0;
};

// The level screens that have a placeholder.
std::span<const core::UIFormId> LevelPlaceholderFormIds();
// Registers a placeholder logic for each of them under its logic type.
void RegisterLevelPlaceholderForms(framework::ScreenLogicRegistry& registry);

}  // namespace sniper::screens
