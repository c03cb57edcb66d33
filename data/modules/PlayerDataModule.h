#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "data/modules/AimSensitivity.h"
#include "data/modules/GameDataModule.h"
#include "data/modules/GunInfo.h"
#include "data/modules/HeroInfo.h"
#include "engine/physics/PhysicsTypes.h"

namespace sniper::data {

class PlayerDataCenter;

// The player's side of a battle: every hero and gun as an info object, the current hero and gun
// (ids saved in the progress store), the aim sensitivity, and the aim state of the current frame
// that the battle's aiming code writes and reads. The module never computes the aim state.
//
// A saved current gun id without a gun row (a fresh install saves none and reads 1) answers the
// first gun of the gun table, as the gun module does. Main thread only.
class PlayerDataModule final : public GameDataModule {
 public:
  using SensitivityOverrideQuery = std::function<float()>;

  static constexpr int kDefaultScreenWidthPixels = 1080;
  static constexpr int kDefaultScreenHeightPixels = 1920;
  // PlayerEntityRef when no player entity is shown (entity serial ids are negative).
  static constexpr std::int32_t kNoEntity = 0;

  PlayerDataModule();
  PlayerDataModule(int screenWidthPixels, int screenHeightPixels);
  ~PlayerDataModule() override;

  // Aim state: written by the battle screen, sniper camera and level controller.
  // Screen pixels (z = 0); starts at the integer half of the screen size.
  glm::vec3 AimScreenPoint{0.0f};
  // Ascending distance from the scope camera; one empty hit when nothing is hit.
  std::vector<engine::RaycastHit> AimHits{engine::RaycastHit{}};
  glm::vec3 AimPoint{0.0f};
  // Serial id of the running level's player entity, kNoEntity outside a level.
  std::int32_t PlayerEntityRef = kNoEntity;
  AimSensitivity Sensitivity;
  // Collider of the first aim hit of the last shot; cleared by the bullet that lands.
  engine::ComponentHandle<engine::Collider> ShotHitCollider;

  void ResetAimScreenPoint(int screenWidthPixels, int screenHeightPixels);

  // The debug screen's gun sensitivity override; values of 0 or less select the gun's own.
  // Until the debug module sets one the override reads 0.
  void SetSensitivityOverrideQuery(SensitivityOverrideQuery query) { m_SensitivityOverride = std::move(query); }

  bool IsLoaded() const { return m_IsLoaded; }

  // Null when the id has no gun row.
  const GunInfo* GetGunInfo(std::int32_t gunId) const;
  // Before the load: one error line and null. Otherwise the saved current gun, or the first gun
  // when that id has no row; null only without any gun row.
  const GunInfo* GetCurrentGunInfo() const;
  // Before the load: one error line and null; otherwise null when the id has no hero row.
  const HeroInfo* GetHeroInfo(std::int32_t heroId) const;
  const HeroInfo* GetCurrentHeroInfo() const;
  bool HasHero(std::int32_t heroId) const { return m_Heroes.count(heroId) != 0; }

  // 0 without a current gun.
  float GetCurrentGunShootInterval() const;
  std::int32_t GetCurrentGunSoundId() const;

  void InitAimSensitivity();
  const AimSensitivity& GetAimSensitivity() const { return Sensitivity; }
  // Changes the live record and saves the value as the player's sensitivity.
  void SetAimSensitivity(float value);

  // Gun and hero ids in table order.
  const std::vector<std::int32_t>& GunIds() const { return m_GunOrder; }
  const std::vector<std::int32_t>& HeroIds() const { return m_HeroOrder; }

 protected:
  void OnLoad() override;

 private:
  PlayerDataCenter* Store() const;

  std::map<std::int32_t, std::unique_ptr<HeroInfo>> m_Heroes;
  std::vector<std::int32_t> m_HeroOrder;
  std::map<std::int32_t, std::unique_ptr<GunInfo>> m_Guns;
  std::vector<std::int32_t> m_GunOrder;
  SensitivityOverrideQuery m_SensitivityOverride;
  bool m_IsLoaded = false;
};

}  // namespace sniper::data
