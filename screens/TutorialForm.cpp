/*
 * Shows one of two hint panels in the first battle and ends the guidance on a tap. OnOpen picks
 * the panel from the step it is given, while OnTap goes by the stage stored in the guidance
 * module. ShowStage serves both: with a step that has a panel it shows that panel, with Finish it
 * hides both.
 */
#include "screens/TutorialForm.h"

#include <any>

#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "data/daily/GuidanceDataModule.h"
#include "data/modules/DataComponent.h"
#include "level/battle/BattleHudForm.h"

namespace sniper::screens {
namespace {
using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_PointerRelay", Path},   {"m_FirstBattlePanel", Path}, {"m_StartButton", Path},
    {"m_DragShootPanel", Path}, {"m_DragShootButton", Path},  {"m_SpotlightMask", Path},
};
}  // namespace

void TutorialForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

void TutorialForm::OnInit(const framework::UserData& userData) {
  core::AuthoredForm::OnInit(userData);
  Bind(Field("m_StartButton"), [this] { OnTap(); }, core::UISoundId::None);
  Bind(Field("m_DragShootButton"), [this] { OnTap(); }, core::UISoundId::None);
}

void TutorialForm::OnOpen(const framework::UserData& userData) {
  core::AuthoredForm::OnOpen(userData);
  data::DataComponent* modules = core::GameManager::DataModules();
  m_Guidance = modules != nullptr ? modules->TryGetData<data::GuidanceDataModule>() : nullptr;
  // Above the other screens of its group.
  if (engine::ui::Widget* root = GetRoot()) {
    root->SetAsLastSibling();
  }
  // Missing data or data of another type counts as Finish, which matches neither panel, so the
  // form opens with both hidden.
  const auto* boxed = std::any_cast<data::TutorialStep>(&userData);
  const data::TutorialStep stage = boxed != nullptr ? *boxed : data::TutorialStep::Finish;
  SetActive(Field("m_PointerRelay"), m_Guidance != nullptr && !m_Guidance->IsGuidanceFinished());
  ShowStage(stage);
}

void TutorialForm::ShowStage(data::TutorialStep stage) {
  SetActive(Field("m_FirstBattlePanel"), stage == data::TutorialStep::FirstEnterBattle);
  SetActive(Field("m_DragShootPanel"), stage == data::TutorialStep::DragShoot);
}

void TutorialForm::OnTap() {
  if (m_Guidance == nullptr) {
    core::GameLog::Error("TutorialForm: no guidance module; the tap only closes the hint");
  } else if (m_Guidance->GetStage() == data::TutorialStep::DragShoot) {
    // The tap is the player's shot.
    if (auto* battle = dynamic_cast<level::BattleHudForm*>(
            core::UIHelper::GetForm(core::GameManager::UI(), core::UIFormId::UIBattleForm))) {
      // Reached just when the battle form is found and has this type; otherwise the shot is
      // dropped and the guidance still finishes.
      battle->SimulateTap();
    }
    m_Guidance->SetGuidanceStage(data::TutorialStep::Finish);
  } else if (m_Guidance->GetStage() == data::TutorialStep::FirstEnterBattle) {
    m_Guidance->SetGuidanceStage(data::TutorialStep::Finish);
  }
  // Runs for a null module and for other stages too, so a tap hides the hint even if Close is
  // skipped.
  ShowStage(data::TutorialStep::Finish);
  if (IsAvailable()) {
    Close();
  }
}

}  // namespace sniper::screens
