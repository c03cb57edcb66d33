/*
 * Gives testers controls that change saved progress, coins, popups and camera feel while the game
 * runs. OnInit ties each button to a method, which reads its input field, parses the text strictly
 * and writes to a data module or the player store. Input that does not parse leaves the form open
 * and changes nothing, while an applied value closes it. Modules and the camera rig are looked up
 * at each use and may be absent, in which case that step is skipped. The two report buttons work
 * on the text in place and leave the form open.
 */
#include "screens/DebugCheatForm.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameUtility.h"
#include "data/daily/AirdropDataModule.h"
#include "data/daily/GmDataModule.h"
#include "data/daily/OnlineBoxDataModule.h"
#include "data/daily/PopupDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "framework/event/EventBus.h"
#include "level/LevelController.h"
#include "level/SniperCameraLink.h"
#include "level/battle/BattleHudForm.h"
#include "level/camera/SniperCameraController.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_BackgroundButton", Path},  {"m_LevelInput", Path},        {"m_LevelButton", Path},
    {"m_GunInput", Path},          {"m_GunButton", Path},         {"m_HeroInput", Path},
    {"m_HeroButton", Path},        {"m_CoinInput", Path},         {"m_CoinButton", Path},
    {"m_SensitivityInput", Path},  {"m_SensitivityButton", Path}, {"m_DragLerpInput", Path},
    {"m_DragLerpButton", Path},    {"m_PopupDropdown", Path},     {"m_PopupButton", Path},
    {"m_PassLevel", Path},         {"m_PassLevelButton", Path},   {"m_SensitivityText", Path},
    {"m_DragLerpText", Path},      {"m_SaveReportButton", Path},  {"m_ClearReportButton", Path},
    {"m_ReportText", Path},
};

// The position in this list is the value the dropdown reports, so the order must match the cases
// in TriggerPopupChoice.
const std::vector<std::string> kPopupOptions = {"Online box offer", "Air drop", "Rating prompt"};

// Gives null both when the data component is absent and when the module is not found, so callers
// need one test.
template <typename T>
T* Module() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// The store is reached through the prefs module, so it is null whenever that module is.
data::PlayerDataCenter* Store() {
  auto* prefs = Module<data::GamePrefsDataModule>();
  return prefs != nullptr ? prefs->Store() : nullptr;
}

}  // namespace

void DebugCheatForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

std::optional<int> DebugCheatForm::ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: "12" and "-5" pass, while "12a", " 12", "+5" and an empty
  // text do not. A value too large for int fails through the error code instead of wrapping.
  if (text.empty() || ec != std::errc() || ptr != end) {
    return std::nullopt;
  }
  return value;
}

std::optional<float> DebugCheatForm::ParseFloat(std::string_view text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars also accepts "inf" and "nan", so the finite test is needed to keep them out of
  // coins and camera settings.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

void DebugCheatForm::OnInit(const framework::UserData& userData) {
  core::AuthoredForm::OnInit(userData);
  using core::UISoundId;
  Bind(Field("m_BackgroundButton"), [this] { CloseIfOpen(); });
  Bind(Field("m_GunButton"), [this] { ApplyGunId(); });
  Bind(Field("m_HeroButton"), [this] { ApplyHeroId(); });
  Bind(Field("m_CoinButton"), [this] { AddCoins(); });
  Bind(Field("m_LevelButton"), [this] { ApplyLevel(); });
  Bind(Field("m_PopupButton"), [this] { TriggerPopupChoice(); }, UISoundId::None);
  Bind(Field("m_PassLevelButton"), [this] { OnPassLevel(); }, UISoundId::None);
  Bind(Field("m_SensitivityButton"), [this] { ApplySensitivity(); }, UISoundId::None);
  Bind(Field("m_DragLerpButton"), [this] { ApplyDragLerp(); }, UISoundId::None);
  Bind(Field("m_SaveReportButton"), [this] { ShowLevelTimeReport(); }, UISoundId::None);
  Bind(Field("m_ClearReportButton"), [this] { ClearLevelTimeReport(); }, UISoundId::None);
  if (auto* dropdown = Get<engine::ui::Dropdown>(Field("m_PopupDropdown"))) {
    // The choice is stored as it changes, and the button acts on it later.
    dropdown->OnValueChanged().AddListener([this](int value) { m_PopupChoice = value; });
  }
}

void DebugCheatForm::OnOpen(const framework::UserData& userData) {
  core::AuthoredForm::OnOpen(userData);
  FillPopupOptions();
  // The pass-level part is shown only while a level is played, judged anew at each opening.
  SetActive(Field("m_PassLevel"), InLevel());
  RefreshValueTexts();
}

void DebugCheatForm::FillPopupOptions() {
  if (auto* dropdown = Get<engine::ui::Dropdown>(Field("m_PopupDropdown"))) {
    // Cleared first, since this runs at each opening and the options would otherwise pile up.
    dropdown->ClearOptions();
    dropdown->AddOptions(kPopupOptions);
  }
}

level::SniperCameraController* DebugCheatForm::LevelRig() const {
  // Each link of the chain may be missing: no battle screen, no controller, or a camera that is
  // not a SniperCameraLink. The answer is then null, and callers skip the live camera.
  auto* battle = dynamic_cast<level::BattleHudForm*>(
      core::UIHelper::GetForm(core::GameManager::UI(), core::UIFormId::UIBattleForm));
  level::LevelController* controller = battle != nullptr ? battle->GetLevelController() : nullptr;
  auto* link = controller != nullptr ? dynamic_cast<level::SniperCameraLink*>(controller->GetCamera()) : nullptr;
  return link != nullptr ? link->GetRig() : nullptr;
}

// The battle screen lives exactly as long as the level is played.
bool DebugCheatForm::InLevel() const {
  auto* battle = dynamic_cast<level::BattleHudForm*>(
      core::UIHelper::GetForm(core::GameManager::UI(), core::UIFormId::UIBattleForm));
  return battle != nullptr && battle->GetLevelController() != nullptr;
}

void DebugCheatForm::RefreshValueTexts() {
  if (const auto* player = Module<data::PlayerDataModule>()) {
    SetText(Field("m_SensitivityText"), core::GameUtility::FloatText(player->GetAimSensitivity().GunSensitivity));
  }
  // The later source wins: 0 by default, then the stored override, then the value the live rig
  // uses. With an override of 5 and a rig at 8, the text shows 8.
  float smoothing = 0.0f;
  if (const auto* gm = Module<data::GmDataModule>()) {
    smoothing = gm->CameraSmoothingOverride;
  }
  if (const level::SniperCameraController* rig = LevelRig()) {
    smoothing = rig->GetTurnSmoothing();
  }
  SetText(Field("m_DragLerpText"), core::GameUtility::FloatText(smoothing));
}

// An absent input gives no value, while an empty one gives an empty text. The view points into the
// input's own text, so it must be used before that text changes.
std::optional<std::string_view> DebugCheatForm::InputText(std::string_view field) const {
  const auto* input = Get<engine::ui::InputField>(Field(field));
  if (input == nullptr) {
    return std::nullopt;
  }
  return std::string_view(input->GetText());
}

void DebugCheatForm::CloseIfOpen() {
  if (IsAvailable()) {
    Close();
  }
}

// The three id and level cheats share this path. A text that does not parse returns early with the
// form open for another try; a missing input field skips the change but still closes the form.
void DebugCheatForm::ApplyIntCheat(std::string_view field, void (*apply)(int)) {
  if (const std::optional<std::string_view> text = InputText(field)) {
    const std::optional<int> value = ParseInt(*text);
    if (!value) {
      return;
    }
    apply(*value);
  }
  CloseIfOpen();
}

void DebugCheatForm::ApplyGunId() {
  // The action is passed as a plain function pointer, so the lambda cannot capture anything and
  // fetches the store itself.
  ApplyIntCheat("m_GunInput", [](int gunId) {
    if (data::PlayerDataCenter* store = Store()) {
      store->SetCurrentGun(gunId);
    }
  });
}

void DebugCheatForm::ApplyHeroId() {
  ApplyIntCheat("m_HeroInput", [](int heroId) {
    if (data::PlayerDataCenter* store = Store()) {
      store->SetCurrentActor(heroId);
    }
  });
}

void DebugCheatForm::ApplyLevel() {
  ApplyIntCheat("m_LevelInput", [](int level) {
    if (data::PlayerDataCenter* store = Store()) {
      store->SetLevelProgress(level);
    }
  });
}

void DebugCheatForm::AddCoins() {
  // Follows the same rule as the integer cheats: bad text keeps the form open, a missing field
  // only closes it.
  if (const std::optional<std::string_view> text = InputText("m_CoinInput")) {
    const std::optional<float> amount = ParseFloat(*text);
    if (!amount) {
      return;
    }
    // With its sign and its fraction: a negative amount takes coins away.
    if (data::PlayerDataCenter* store = Store()) {
      // Added to the current balance, not put in its place: 100 coins and "-30" give 70. The sum
      // is a double, so fractions are kept.
      store->SetCoins(store->GetCoinsOrZero() + static_cast<double>(*amount));
    }
    if (framework::EventBus* bus = core::GameManager::Event()) {
      // Fired after the store is written, so listeners that read the balance find the new one.
      bus->Fire(nullptr, core::CoinsRefreshEventArgs::Create(true));
    }
  }
  CloseIfOpen();
}

void DebugCheatForm::TriggerPopupChoice() {
  switch (m_PopupChoice) {
    case 0:
      // The offered type is set before the popup is asked for, so the offer has its box type when
      // it opens.
      if (auto* boxes = Module<data::OnlineBoxDataModule>()) {
        boxes->OfferedType = data::OnlineBoxDataModule::kBoxTypeA;
      }
      if (auto* popups = Module<data::PopupDataModule>()) {
        popups->ShowPopupNow(data::PopupKind::Battle_BoxBonus_Type);
      }
      break;
    case 1:
      if (auto* airdrop = Module<data::AirdropDataModule>()) {
        airdrop->LaunchAirdrop();
      }
      break;
    case 2:
      if (auto* popups = Module<data::PopupDataModule>()) {
        popups->ShowPopupNow(data::PopupKind::Battle_Comment_Type);
      }
      break;
    default:
      break;
  }
  CloseIfOpen();
}

void DebugCheatForm::ApplySensitivity() {
  // A missing input counts as an empty text here, which does not parse, so the form stays open.
  // The integer cheats close in that case.
  const std::optional<float> value = ParseFloat(InputText("m_SensitivityInput").value_or(""));
  if (!value) {
    return;
  }
  // The override is stored first, so the reload calls below run with the new value in place.
  // Outside a level there is no rig, and only the override is written.
  if (auto* gm = Module<data::GmDataModule>()) {
    gm->SensitivityOverride = *value;
  }
  if (level::SniperCameraController* rig = LevelRig()) {
    if (auto* player = Module<data::PlayerDataModule>()) {
      player->InitAimSensitivity();
    }
    // The player's values are set up again before the rig loads its own, so the order of the two
    // calls matters.
    rig->LoadAimSensitivity();
  }
  CloseIfOpen();
}

void DebugCheatForm::ApplyDragLerp() {
  const std::optional<float> value = ParseFloat(InputText("m_DragLerpInput").value_or(""));
  if (!value) {
    return;
  }
  if (auto* gm = Module<data::GmDataModule>()) {
    // Kept in the module, so the value outlasts this form and RefreshValueTexts can show it when
    // no level is running.
    gm->CameraSmoothingOverride = *value;
  }
  if (level::SniperCameraController* rig = LevelRig()) {
    rig->LoadTurnSpeed();
  }
  CloseIfOpen();
}

void DebugCheatForm::ShowLevelTimeReport() {
  // The report is built from the records at the moment of the press; records added later show only
  // after another press.
  if (const auto* gm = Module<data::GmDataModule>()) {
    SetText(Field("m_ReportText"), data::GmDataModule::BuildLevelTimeReport(gm->LevelTimeRecords));
  }
}

void DebugCheatForm::ClearLevelTimeReport() {
  // Only what is in memory: the saved copy stays as it is.
  if (auto* gm = Module<data::GmDataModule>()) {
    gm->LevelTimeRecords.clear();
  }
  // Replaces any report on screen, even when there is no module to clear.
  SetText(Field("m_ReportText"), std::string(kClearedReportText));
}

}  // namespace sniper::screens
