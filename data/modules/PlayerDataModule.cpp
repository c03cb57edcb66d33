/*
 * Copies the hero and gun tables into info objects and answers which hero and gun are current from
 * the ids in the progress store. OnLoad fills the maps before it sets m_IsLoaded, and only then
 * sets up the sensitivity, which needs the current gun. The store is looked up at every use;
 * without one, the current ids read as 1 and the player sensitivity as 0.5. The current gun is
 * resolved per call, while the gun's share of Sensitivity is a copy that this class refreshes only
 * in InitAimSensitivity.
 */
#include "data/modules/PlayerDataModule.h"

#include <limits>
#include <stdexcept>

#include "core/utility/GameLog.h"
#include "data/modules/ModuleLookup.h"
#include "data/progress/PlayerDataCenter.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::data {

PlayerDataModule::PlayerDataModule() : PlayerDataModule(kDefaultScreenWidthPixels, kDefaultScreenHeightPixels) {}

PlayerDataModule::PlayerDataModule(int screenWidthPixels, int screenHeightPixels) {
  ResetAimScreenPoint(screenWidthPixels, screenHeightPixels);
}

PlayerDataModule::~PlayerDataModule() = default;

void PlayerDataModule::ResetAimScreenPoint(int screenWidthPixels, int screenHeightPixels) {
  // The halves are integer divisions made before the cast: a width of 1081 gives 540.0, not 540.5.
  AimScreenPoint = glm::vec3(static_cast<float>(screenWidthPixels / 2), static_cast<float>(screenHeightPixels / 2), 0.0f);
}

PlayerDataCenter* PlayerDataModule::Store() const { return FindProgressStore(*this); }

void PlayerDataModule::OnLoad() {
  // Lowered first, so a load that throws below leaves the module marked as not loaded.
  m_IsLoaded = false;
  m_Heroes.clear();
  m_HeroOrder.clear();
  m_Guns.clear();
  m_GunOrder.clear();
  const framework::DataTableManager* tables = GameTables();
  const auto* heroes = tables != nullptr ? tables->GetDataTable<HeroRow>() : nullptr;
  if (heroes == nullptr) {
    throw std::runtime_error("PlayerDataModule: there is no hero table");
  }
  for (const HeroRow& row : *heroes) {
    // emplace refuses an id that is already present. Stopping here keeps one entry in the order
    // list per entry in the map.
    if (!m_Heroes.emplace(row.Id(), std::make_unique<HeroInfo>(row)).second) {
      throw std::runtime_error("PlayerDataModule: hero id " + std::to_string(row.Id()) + " appears twice");
    }
    // The map sorts by id, so the table order has to be kept separately.
    m_HeroOrder.push_back(row.Id());
  }
  // tables cannot be null here: a null one leaves heroes null, which has already thrown.
  const auto* guns = tables->GetDataTable<GunRow>();
  if (guns == nullptr) {
    throw std::runtime_error("PlayerDataModule: there is no gun table");
  }
  for (const GunRow& row : *guns) {
    if (!m_Guns.emplace(row.Id(), std::make_unique<GunInfo>(row)).second) {
      throw std::runtime_error("PlayerDataModule: gun id " + std::to_string(row.Id()) + " appears twice");
    }
    m_GunOrder.push_back(row.Id());
  }
  // Must come before InitAimSensitivity, whose call to GetCurrentGunInfo would otherwise log an
  // error and find no gun.
  m_IsLoaded = true;

  // A marker passed as the default tells "nothing saved" from a saved id without a row, so a fresh
  // install logs no error. The saved id itself is not rewritten; GetCurrentGunInfo makes the
  // replacement at each call.
  constexpr std::int32_t kNothingSaved = std::numeric_limits<std::int32_t>::min();
  if (const PlayerDataCenter* store = Store(); store != nullptr) {
    const std::int32_t saved = store->GetCurrentGun(kNothingSaved);
    if (saved != kNothingSaved && GetGunInfo(saved) == nullptr && !m_GunOrder.empty()) {
      core::GameLog::Error("PlayerDataModule: the saved current gun {} has no gun row; gun {} is used", saved,
                           m_GunOrder.front());
    }
  }
  InitAimSensitivity();
}

// Stays silent on an unknown id because OnLoad and GetCurrentGunInfo use it to test whether a
// saved id has a row.
const GunInfo* PlayerDataModule::GetGunInfo(std::int32_t gunId) const {
  const auto found = m_Guns.find(gunId);
  return found == m_Guns.end() ? nullptr : found->second.get();
}

const GunInfo* PlayerDataModule::GetCurrentGunInfo() const {
  if (!m_IsLoaded) {
    core::GameLog::Error("PlayerDataModule: the current gun was asked for before the module loaded");
    return nullptr;
  }
  const PlayerDataCenter* store = Store();
  const std::int32_t saved = store != nullptr ? store->GetCurrentGunOrOne() : 1;
  if (const GunInfo* info = GetGunInfo(saved)) {
    return info;
  }
  return m_GunOrder.empty() ? nullptr : GetGunInfo(m_GunOrder.front());
}

const HeroInfo* PlayerDataModule::GetHeroInfo(std::int32_t heroId) const {
  if (!m_IsLoaded) {
    core::GameLog::Error("PlayerDataModule: hero {} was asked for before the module loaded", heroId);
    return nullptr;
  }
  const auto found = m_Heroes.find(heroId);
  return found == m_Heroes.end() ? nullptr : found->second.get();
}

// Unlike the gun, a saved hero id without a row has no fallback to the first hero: the result is
// null.
const HeroInfo* PlayerDataModule::GetCurrentHeroInfo() const {
  const PlayerDataCenter* store = Store();
  return GetHeroInfo(store != nullptr ? store->GetCurrentActorOrOne() : 1);
}

float PlayerDataModule::GetCurrentGunShootInterval() const {
  const GunInfo* gun = GetCurrentGunInfo();
  return gun != nullptr ? gun->GetShootInterval() : 0.0f;
}

std::int32_t PlayerDataModule::GetCurrentGunSoundId() const {
  const GunInfo* gun = GetCurrentGunInfo();
  return gun != nullptr ? gun->GetSoundId() : 0;
}

void PlayerDataModule::InitAimSensitivity() {
  // Without an override above 0 and without a current gun, GunSensitivity keeps the default of a
  // new record.
  AimSensitivity record;
  const PlayerDataCenter* store = Store();
  record.PlayerSensitivity = store != nullptr ? store->GetPlayerFloatOrHalf() : 0.5f;
  const float overrideValue = m_SensitivityOverride ? m_SensitivityOverride() : 0.0f;
  if (overrideValue > 0.0f) {
    record.GunSensitivity = overrideValue;
  } else if (const GunInfo* gun = GetCurrentGunInfo()) {
    record.GunSensitivity = gun->GetGunRow().Sentivity();
  }
  Sensitivity = record;
}

void PlayerDataModule::SetAimSensitivity(float value) {
  // The live value changes even when there is no store to save it, and it is taken as given,
  // without a range check.
  Sensitivity.PlayerSensitivity = value;
  if (PlayerDataCenter* store = Store()) {
    store->SetPlayerFloat(value);
  } else {
    core::GameLog::Error("PlayerDataModule: no progress store; the sensitivity {} is not saved", value);
  }
}

}  // namespace sniper::data
