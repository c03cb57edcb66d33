#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/ids/GunPartKind.h"
#include "data/gunmodel/GunPartMount.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::data {
class GunDataModule;
class GunLoadout;
}  // namespace sniper::data
namespace sniper::engine {
class Animator;
}

namespace sniper::guns {

class GunPartEntity;

// The component on the root of every gun model: the gun's mounts (one per part kind it takes),
// the parts mounted on them, where shots leave (the fire-bullet point, moved to the muzzle on
// relayout), the hand points of the battle copy, part highlights and the test-fire effects
// (muzzle flash, ejected shell cases and cartridges, the cartridge loading animation). The
// authored fields come from the gun's scene file.
class GunModelEntity : public engine::Component {
 public:
  // The eject tween's draws and times.
  static constexpr float kEjectRiseSeconds = 0.2f;
  static constexpr float kEjectFallSeconds = 0.5f;
  static constexpr float kEjectDriftSeconds = 0.5f;
  static constexpr float kEjectFallToY = -1.0f;
  // The loading animation: a cartridge starts 0.5 above its place, turned 60 degrees.
  static constexpr float kLoadStartHeight = 0.5f;
  static constexpr float kLoadSlideFactor = 1.5f;
  static constexpr float kLoadTurnFactor = 1.2f;

  GunModelEntity() = default;
  // A copy starts with empty pools (the copies' objects are the original's).
  GunModelEntity(const GunModelEntity& other);

  // Authored.
  std::vector<data::GunPartMount> m_Mounts;
  engine::ObjectHandle m_WeaponIK;
  engine::ObjectHandle m_FireBullet;
  engine::ObjectHandle m_CartridgeTemplate;
  engine::ObjectHandle m_ShellCaseTemplate;
  engine::ObjectHandle m_ShellCaseParent;
  engine::ObjectHandle m_BattleAnchor;
  engine::ObjectHandle m_InnerGun;
  // The object carrying the muzzle flash component (core::IMuzzleFlash).
  engine::ObjectHandle m_MuzzleFlash;
  // The object of the gun display's Animator (optional).
  engine::ObjectHandle m_GunAnimator;

  // Forgets the stare point, takes the gun's loadout and empties the effect pools.
  void SetGunId(std::int32_t gunId, const data::GunDataModule& guns);
  std::int32_t GetGunId() const { return m_GunId; }
  data::GunLoadout* GetLoadout() const { return m_Loadout; }
  void ResetPools();

  void SetParentAndReset(engine::Transform* parent);
  void SetVisible(bool visible);
  // The inner gun goes to the battle anchor, which places the gun in the shooter's hands.
  void MatchBattlePose();

  engine::Transform* GetFirePoint() const;
  engine::Transform* GetWeaponIK() const;
  engine::Transform* GetStarePoint() const;

  // None when the gun does not take the kind (no log line); one error when it does but has no
  // mount for it.
  data::GunPartMount* FindMount(core::GunPartKind kind);
  // A part already on the mount (even this one) goes under spareParent, hidden; the caller shows
  // the new part. Default parts are never mounted.
  void MountPart(core::GunPartKind kind, GunPartEntity& part, engine::Transform* spareParent);
  // Empties the kind's mount: its part goes under spareParent, hidden (an empty part choice).
  void ClearMount(core::GunPartKind kind, engine::Transform* spareParent);
  // After every part of a build is mounted: the parts are placed and chained, and the fire point
  // goes to the muzzle.
  void Relayout();
  GunPartEntity* GetMuzzlePart() const;
  GunPartEntity* GetMountedPart(core::GunPartKind kind) const;
  // Every part mounted so far by id (entries overwritten, never removed).
  GunPartEntity* GetPartById(std::int32_t partId) const;

  // Highlights: outlines on the parts of the kind; the kind's part's stare point (none when it has
  // none) also becomes the model's.
  engine::Transform* FocusPartKind(core::GunPartKind kind);
  void OutlineKind(core::GunPartKind kind);
  void ResetPartHighlights();
  // Pulses the outlines of the parts the player works (magazine, fire mode, bolt).
  void RefreshInteractiveParts();

  // Test-fire effects.
  void PlayShotEffects();
  // direction: +1 or -1, the side the case flies to.
  void EjectShellCase(float direction);
  void EjectRound(float direction);
  // n cartridges slide in one after another, interval seconds apart; callback after the last.
  void AnimateRoundsLoad(int count, float intervalSeconds, std::function<void()> callback);
  void DestroyShellCases();
  void DestroyEjectedRounds();
  std::size_t GetShellCasePoolSize() const { return m_ShellCases.size(); }
  std::size_t GetEjectedRoundPoolSize() const { return m_EjectedRounds.size(); }
  std::size_t GetLoadingRoundCount() const { return m_LoadingRounds.size(); }
  engine::GameObject* GetShellCase(std::size_t index) const { return m_ShellCases[index].Get(); }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  GunPartEntity* PartOf(std::size_t mountIndex) const;
  void ResetModel();
  engine::GameObject* TakeIdleCopy(std::vector<engine::ObjectHandle>& pool, const engine::ObjectHandle& original);
  void PlayEjectTween(float direction, engine::GameObject& object);
  void EnsureLoadCartridges(int count);
  void SlideCartridgeIn(std::size_t index, float intervalSeconds, bool last, const std::function<void()>& callback);

  std::int32_t m_GunId = -1;
  data::GunLoadout* m_Loadout = nullptr;
  // Per mount index, the part it holds.
  std::vector<engine::ComponentHandle<GunPartEntity>> m_Held;
  std::map<std::int32_t, engine::ComponentHandle<GunPartEntity>> m_PartMap;
  engine::ObjectHandle m_StarePoint;
  std::vector<engine::ObjectHandle> m_ShellCases;
  std::vector<engine::ObjectHandle> m_EjectedRounds;
  std::vector<engine::ObjectHandle> m_LoadingRounds;
};

}  // namespace sniper::guns
