#include "app/LevelOutside.h"

#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "data/server/ServerSettings.h"
#include "targets/effects/AutoHideParticleEntity.h"

namespace sniper::app {

void LevelOutside::OpenScreen(core::UIFormId form) { core::UIHelper::OpenForm(core::GameManager::UI(), form); }

std::optional<int> LevelOutside::PlayWorldSound(core::SoundId sound) {
  return core::SoundHelper::PlaySound(core::GameManager::Sound(), sound);
}

double LevelOutside::GetHeroRewardValue() const {
  const data::DataComponent* modules = core::GameManager::DataModules();
  const auto* player = modules != nullptr ? modules->TryGetData<data::PlayerDataModule>() : nullptr;
  const data::HeroInfo* hero = player != nullptr ? player->GetCurrentHeroInfo() : nullptr;
  return hero != nullptr ? static_cast<double>(hero->GetHeroRow().RewardValue()) : 0.0;
}

int LevelOutside::GetInterstitialMode() const { return data::ServerSettings::GetInstance().GetInterstitialMode(); }

float LevelOutside::GetLevelGateValue() const { return data::ServerSettings::GetInstance().GetLevelGateValue(); }

const std::type_info* LevelOutside::GetHitEffectLogicType() const { return &typeid(targets::AutoHideParticleEntity); }

}  // namespace sniper::app
