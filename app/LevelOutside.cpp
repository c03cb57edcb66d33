/*
 * Hands a level's calls on to the game's shared helpers, which are looked up when the call comes,
 * so the only thing kept here is the pointer to the advertisement services. Calls through that
 * pointer do nothing until SetAdServices has set it. Calls that need a data module do nothing, or
 * give 0, while the module is missing.
 */
#include "app/LevelOutside.h"

#include "app/AdServices.h"
#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "data/daily/GmDataModule.h"
#include "data/daily/TaskDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "data/progress/DailyStatsRecorder.h"
#include "data/server/ServerSettings.h"
#include "targets/effects/AutoHideParticleEntity.h"

namespace sniper::app {

void LevelOutside::OpenScreen(core::UIFormId form) { core::UIHelper::OpenForm(core::GameManager::UI(), form); }

std::optional<int> LevelOutside::PlayWorldSound(core::SoundId sound) {
  return core::SoundHelper::PlaySound(core::GameManager::Sound(), sound);
}

// Mode 2: at the level exit, with nothing to continue to.
void LevelOutside::ShowInterstitialAfterLevel() {
  // The services are not owned, and GameHost::Parts destroys them before this object, so no call
  // may use the pointer after that.
  if (m_Ads != nullptr) {
    m_Ads->Interstitials().TryShowAfterLevel(nullptr);
  }
}

void LevelOutside::ReportEndBattle(bool success) {
  if (m_Ads != nullptr) {
    m_Ads->ReportEndBattle(success);
  }
}

void LevelOutside::AddTaskProgress(std::string_view taskName, int steps) {
  const data::DataComponent* modules = core::GameManager::DataModules();
  auto* tasks = modules != nullptr ? modules->TryGetData<data::TaskDataModule>() : nullptr;
  // One call per step: steps 3 makes three calls, zero or less makes none, as does a missing
  // module.
  for (int step = 0; tasks != nullptr && step < steps; ++step) {
    tasks->AddTaskProgressByName(taskName);
  }
}

void LevelOutside::RecordLevelTime(int levelId, const std::vector<double>& aimSpans, double battleSeconds) {
  const data::DataComponent* modules = core::GameManager::DataModules();
  if (auto* gm = modules != nullptr ? modules->TryGetData<data::GmDataModule>() : nullptr) {
    gm->AddLevelTimeRecord(levelId, aimSpans, battleSeconds);
  }
}

double LevelOutside::GetHeroRewardValue() const {
  const data::DataComponent* modules = core::GameManager::DataModules();
  const auto* player = modules != nullptr ? modules->TryGetData<data::PlayerDataModule>() : nullptr;
  const data::HeroInfo* hero = player != nullptr ? player->GetCurrentHeroInfo() : nullptr;
  // Without a player module or a current hero the value is 0.0, so the caller needs no check.
  return hero != nullptr ? static_cast<double>(hero->GetHeroRow().RewardValue()) : 0.0;
}

int LevelOutside::GetInterstitialMode() const { return data::ServerSettings::GetInstance().GetInterstitialMode(); }

float LevelOutside::GetLevelGateValue() const { return data::ServerSettings::GetInstance().GetLevelGateValue(); }

// A typeid result lives as long as the program, so the caller may keep the pointer and must not
// delete it.
const std::type_info* LevelOutside::GetHitEffectLogicType() const { return &typeid(targets::AutoHideParticleEntity); }

void LevelOutside::ClearSecondTargetQueue() {
  if (m_Ads != nullptr) {
    m_Ads->Stats().ClearSecondTargetQueue();
  }
}

void LevelOutside::ClearTargetQueues() {
  if (m_Ads != nullptr) {
    m_Ads->Stats().ClearTargetQueues();
  }
}

}  // namespace sniper::app
