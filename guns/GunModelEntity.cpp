/*
 * Holds a gun's parts on its mounts and plays its shot, ejection and loading effects. MountPart
 * stores each part in m_Held at its mount's index, and Relayout then places the parts, chains the
 * connected ones and moves the fire point to the muzzle. The effects move pooled copies of
 * template objects with tweens, whose callbacks hold handles because a copy can be destroyed in
 * flight. After a clone, RemapReferences turns the copied handles to the clone's own objects.
 */
#include "guns/GunModelEntity.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/GameManager.h"
#include "core/entity/IMuzzleFlash.h"
#include "core/ids/SoundId.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/modules/GunDataModule.h"
#include "data/tables/GunRow.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/tween/TweenManager.h"
#include "guns/GunPartEntity.h"
#include "guns/LocalPlacement.h"
#include "guns/TransformTweens.h"

namespace sniper::guns {
namespace {

// The constructor takes w first, so this is no rotation.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

engine::Transform* TransformOf(const engine::ObjectHandle& handle) {
  engine::GameObject* object = handle.Get();
  return object != nullptr ? &object->GetTransform() : nullptr;
}

void SetActive(const engine::ObjectHandle& handle, bool active) {
  if (engine::GameObject* object = handle.Get(); object != nullptr && object->IsActiveSelf() != active) {
    object->SetActive(active);
  }
}

// Without a random generator the result is the middle of the range: 1.15 for 0.8 to 1.5.
float Draw(float minInclusive, float maxInclusive) {
  engine::Random* random = core::GameManager::Random();
  return random != nullptr ? random->Range(minInclusive, maxInclusive) : (minInclusive + maxInclusive) * 0.5f;
}

int DrawWhole(int minInclusive, int maxInclusive) {
  engine::Random* random = core::GameManager::Random();
  // The added 1 keeps the upper bound in the draw: for -100 to -30 the call gets -29. Without a
  // generator the result is -65.
  return random != nullptr ? random->Range(minInclusive, maxInclusive + 1) : (minInclusive + maxInclusive) / 2;
}

}  // namespace

// The three pools are left out, so a copy starts with empty ones and never moves or destroys the
// original's rounds. The copied handles still refer to the original's objects until
// RemapReferences runs. A new member has to be added here by hand.
GunModelEntity::GunModelEntity(const GunModelEntity& other)
    : engine::Component(other),
      m_Mounts(other.m_Mounts),
      m_WeaponIK(other.m_WeaponIK),
      m_FireBullet(other.m_FireBullet),
      m_CartridgeTemplate(other.m_CartridgeTemplate),
      m_ShellCaseTemplate(other.m_ShellCaseTemplate),
      m_ShellCaseParent(other.m_ShellCaseParent),
      m_BattleAnchor(other.m_BattleAnchor),
      m_InnerGun(other.m_InnerGun),
      m_MuzzleFlash(other.m_MuzzleFlash),
      m_GunAnimator(other.m_GunAnimator),
      m_GunId(other.m_GunId),
      m_Loadout(other.m_Loadout),
      m_Held(other.m_Held),
      m_PartMap(other.m_PartMap),
      m_StarePoint(other.m_StarePoint) {}

void GunModelEntity::SetGunId(std::int32_t gunId, const data::GunDataModule& guns) {
  m_StarePoint = engine::ObjectHandle();
  m_GunId = gunId;
  m_Loadout = guns.GetGunLoadout(gunId);
  ResetPools();
}

// Only forgets the pooled copies; it does not destroy them. Whoever wants the shell cases and
// ejected rounds gone calls the two Destroy methods first, while the handles are still known.
void GunModelEntity::ResetPools() {
  m_ShellCases.clear();
  m_EjectedRounds.clear();
  m_LoadingRounds.clear();
  SetActive(m_CartridgeTemplate, false);
  SetActive(m_ShellCaseTemplate, false);
}

void GunModelEntity::SetParentAndReset(engine::Transform* parent) {
  engine::Transform& t = GetTransform();
  if (t.GetParent() != parent) {
    t.SetParent(parent, false);
  }
  ResetLocalPlacement(t);
}

void GunModelEntity::SetVisible(bool visible) {
  if (GetGameObject().IsActiveSelf() != visible) {
    GetGameObject().SetActive(visible);
  }
}

// Takes over the anchor's world position only; the inner gun keeps its rotation. Nothing moves
// when either object is missing.
void GunModelEntity::MatchBattlePose() {
  engine::Transform* inner = TransformOf(m_InnerGun);
  const engine::Transform* anchor = TransformOf(m_BattleAnchor);
  if (inner == nullptr || anchor == nullptr) {
    return;
  }
  inner->SetPosition(anchor->GetPosition());
}

engine::Transform* GunModelEntity::GetFirePoint() const { return TransformOf(m_FireBullet); }
engine::Transform* GunModelEntity::GetWeaponIK() const { return TransformOf(m_WeaponIK); }
engine::Transform* GunModelEntity::GetStarePoint() const { return TransformOf(m_StarePoint); }

// A kind that the loadout does not have is a normal case and gives null quietly; the error is for
// a kind that should have a mount. The pointer leads into m_Mounts, so it must not be kept while
// mounts are added.
data::GunPartMount* GunModelEntity::FindMount(core::GunPartKind kind) {
  if (m_Loadout != nullptr) {
    const std::vector<core::GunPartKind>& kinds = m_Loadout->GetPartState().PartKinds();
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
      return nullptr;
    }
  }
  for (data::GunPartMount& mount : m_Mounts) {
    if (mount.GunPart == kind) {
      return &mount;
    }
  }
  core::GameLog::Error("GunModelEntity: gun {} has no mount for parts of kind {}", m_GunId, ToString(kind));
  return nullptr;
}

GunPartEntity* GunModelEntity::PartOf(std::size_t mountIndex) const {
  // m_Held is empty until the first part is mounted and can be shorter than m_Mounts, so an index
  // past its end counts as an empty mount.
  return mountIndex < m_Held.size() ? m_Held[mountIndex].Get() : nullptr;
}

// Attaches the part but does not place the whole gun; chaining and the fire point wait for
// Relayout.
void GunModelEntity::MountPart(core::GunPartKind kind, GunPartEntity& part, engine::Transform* spareParent) {
  data::GunPartMount* mount = FindMount(kind);
  if (mount == nullptr || mount->GunPart == core::GunPartKind::Default || !mount->Parent) {
    return;
  }
  m_Held.resize(m_Mounts.size());
  // FindMount returned an element of m_Mounts, so the pointer difference is its index, which
  // m_Held shares.
  const auto index = static_cast<std::size_t>(mount - m_Mounts.data());
  // Must come before the new part is stored, since it hides and forgets whatever the mount holds.
  ClearMount(kind, spareParent);
  m_Held[index] = &part;
  mount->CurCom = part.GetGameObject().GetInstanceId();
  part.AttachTo(mount->Parent->GetTransform());
  // ClearMount leaves this entry alone, so GetPartById can also find a part that has since left
  // its mount.
  m_PartMap[part.GetPartId()] = &part;
}

// Acts on the first mount of the kind. Without a spare parent the old part is hidden but stays
// where it hangs in the scene.
void GunModelEntity::ClearMount(core::GunPartKind kind, engine::Transform* spareParent) {
  for (std::size_t i = 0; i < m_Mounts.size(); ++i) {
    if (m_Mounts[i].GunPart != kind) {
      continue;
    }
    if (GunPartEntity* held = PartOf(i)) {
      if (spareParent != nullptr) {
        held->MoveUnder(*spareParent);
      }
      held->SetVisible(false);
    }
    if (i < m_Held.size()) {
      m_Held[i] = engine::ComponentHandle<GunPartEntity>();
    }
    m_Mounts[i].CurCom = data::GunPartMount::kNoPartEntity;
    return;
  }
}

// The tweens go first; one still running on the gun would overwrite the reset placement on its
// next step.
void GunModelEntity::ResetModel() {
  if (framework::TweenManager* tweens = core::GameManager::Tween()) {
    tweens->KillAll(&GetTransform());
  }
  ResetLocalPlacement(GetTransform());
  SetActive(m_MuzzleFlash, false);
}

// Works in three steps whose order matters: every part goes to its own mount, then connected parts
// move to the part they chain onto, then the fire point follows. Call it after mounting or
// clearing parts.
void GunModelEntity::Relayout() {
  ResetModel();
  for (std::size_t i = 0; i < m_Mounts.size(); ++i) {
    if (GunPartEntity* part = PartOf(i); part != nullptr && m_Mounts[i].Parent) {
      part->AttachWithOffset(m_Mounts[i].Parent->GetTransform());
      part->ShowAtOffset();
    }
  }
  // Connections are made in mount order, so a part that others chain onto should stand before them
  // in the list. An index past the end is skipped, and an empty target mount passes null.
  for (std::size_t i = 0; i < m_Mounts.size(); ++i) {
    const data::GunPartMount& mount = m_Mounts[i];
    if (GunPartEntity* part = PartOf(i); part != nullptr && mount.HasConnection() &&
                                         static_cast<std::size_t>(mount.ConnectIndex) < m_Mounts.size()) {
      part->ConnectTo(PartOf(static_cast<std::size_t>(mount.ConnectIndex)));
    }
  }
  // After chaining, so the fire point is where the chained muzzle part ended up.
  if (engine::Transform* fire = GetFirePoint()) {
    const GunPartEntity* muzzle = GetMuzzlePart();
    const engine::Transform* point = muzzle != nullptr ? muzzle->GetConnectPoint() : nullptr;
    // Without a muzzle part, or when it has no connect point, shots start at the gun's own origin.
    fire->SetPosition(point != nullptr ? point->GetPosition() : GetTransform().GetPosition());
  }
}

// The first mount marked isFirePos decides, even when it is empty: the result is then null. The
// attachment is considered only when no mount is marked.
GunPartEntity* GunModelEntity::GetMuzzlePart() const {
  for (std::size_t i = 0; i < m_Mounts.size(); ++i) {
    if (m_Mounts[i].isFirePos) {
      return PartOf(i);
    }
  }
  for (std::size_t i = 0; i < m_Mounts.size(); ++i) {
    if (m_Mounts[i].GunPart == core::GunPartKind::Attachments) {
      return PartOf(i);
    }
  }
  return nullptr;
}

GunPartEntity* GunModelEntity::GetMountedPart(core::GunPartKind kind) const {
  for (std::size_t i = 0; i < m_Mounts.size(); ++i) {
    if (m_Mounts[i].GunPart == kind) {
      return PartOf(i);
    }
  }
  return nullptr;
}

GunPartEntity* GunModelEntity::GetPartById(std::int32_t partId) const {
  const auto it = m_PartMap.find(partId);
  return it != m_PartMap.end() ? it->second.Get() : nullptr;
}

// Also remembers the point for GetStarePoint. When the kind has no part or the part no such point,
// the old one is forgotten and null returned.
engine::Transform* GunModelEntity::FocusPartKind(core::GunPartKind kind) {
  OutlineKind(kind);
  const GunPartEntity* part = GetMountedPart(kind);
  engine::Transform* stare = part != nullptr ? part->GetStarePoint() : nullptr;
  m_StarePoint = stare != nullptr ? stare->GetGameObject().GetHandle() : engine::ObjectHandle();
  return stare;
}

// Parts of other kinds lose their outline in the same pass, so a kind without a part clears them
// all.
void GunModelEntity::OutlineKind(core::GunPartKind kind) {
  for (std::size_t i = 0; i < m_Mounts.size(); ++i) {
    if (GunPartEntity* part = PartOf(i)) {
      part->SetOutline(m_Mounts[i].GunPart == kind);
    }
  }
}

void GunModelEntity::ResetPartHighlights() {
  for (std::size_t i = 0; i < m_Mounts.size(); ++i) {
    if (GunPartEntity* part = PartOf(i)) {
      part->SetOutline(false);
      part->KillHighlightTween();
    }
  }
}

// Clearing first keeps pulses from an earlier call from running on; parts at or below the
// open-fire type then stay plain.
void GunModelEntity::RefreshInteractiveParts() {
  ResetPartHighlights();
  for (std::size_t i = 0; i < m_Mounts.size(); ++i) {
    if (GunPartEntity* part = PartOf(i); part != nullptr && part->GetInteractionType() > GunPartEntity::kOpenFireInteraction) {
      part->PulseOutline();
    }
  }
}

void GunModelEntity::PlayShotEffects() {
  // Ends the motion left from the last shot and switches the flash off, so that switching it on
  // below activates it anew even when shots follow quickly.
  ResetModel();
  SetActive(m_MuzzleFlash, true);
  if (engine::GameObject* flash = m_MuzzleFlash.Get()) {
    // The flash object may carry several components that can play, and each of them is started.
    for (std::size_t i = 0; i < flash->GetComponentCount(); ++i) {
      if (core::IMuzzleFlash* set = core::IMuzzleFlash::Of(&flash->GetComponentAt(i))) {
        set->Play();
      }
    }
  }
  if (m_Loadout != nullptr) {
    core::SoundHelper::PlaySound(core::GameManager::Sound(), static_cast<core::SoundId>(m_Loadout->GetGunRow().Sound()));
  }
}

// An inactive copy counts as free, so the pool grows only when every living copy is in use. The
// result is still hidden; the caller shows it, and hiding it again is what returns it to the pool.
engine::GameObject* GunModelEntity::TakeIdleCopy(std::vector<engine::ObjectHandle>& pool,
                                                 const engine::ObjectHandle& original) {
  for (const engine::ObjectHandle& handle : pool) {
    if (engine::GameObject* copy = handle.Get(); copy != nullptr && !copy->IsActiveSelf()) {
      return copy;
    }
  }
  const engine::GameObject* source = original.Get();
  if (source == nullptr) {
    return nullptr;
  }
  engine::GameObject& copy = GetScene().Instantiate(*source, TransformOf(m_ShellCaseParent));
  copy.SetActive(false);
  pool.push_back(copy.GetHandle());
  return &copy;
}

void GunModelEntity::EjectShellCase(float direction) {
  if (engine::GameObject* shell = TakeIdleCopy(m_ShellCases, m_ShellCaseTemplate)) {
    PlayEjectTween(direction, *shell);
  }
}

void GunModelEntity::EjectRound(float direction) {
  if (engine::GameObject* round = TakeIdleCopy(m_EjectedRounds, m_CartridgeTemplate)) {
    PlayEjectTween(direction, *round);
  }
}

void GunModelEntity::PlayEjectTween(float direction, engine::GameObject& object) {
  object.SetActive(true);
  const float x = Draw(0.8f, 1.5f);
  const float y = Draw(0.5f, 0.7f);
  const float z = Draw(0.3f, 0.5f);
  const float yaw = static_cast<float>(DrawWhole(-100, -30));
  framework::TweenManager* tweens = core::GameManager::Tween();
  engine::Transform& t = object.GetTransform();
  // Without tweens nothing would ever hide the object again, so it goes straight back to the pool.
  if (tweens == nullptr) {
    object.SetActive(false);
    return;
  }
  // A reused copy may still have a tween from its last flight, which would fight the new one.
  tweens->KillAll(&t);
  ResetLocalPlacement(t);
  const engine::ObjectHandle handle = object.GetHandle();
  // Axis 1 is y: the object rises, then falls, and is hidden at the end of the fall. The sideways
  // and forward drift and the turn run alongside on their own duration. Direction scales the
  // sideways part, so -1 with a draw of 1.2 ends at -1.2.
  TransformTweens::MoveLocalAxis(*tweens, t, 1, y, kEjectRiseSeconds).OnComplete([tweens, handle] {
    if (engine::GameObject* o = handle.Get()) {
      TransformTweens::MoveLocalAxis(*tweens, o->GetTransform(), 1, kEjectFallToY, kEjectFallSeconds)
          .OnComplete([handle] {
            if (engine::GameObject* done = handle.Get()) {
              done->SetActive(false);
            }
          });
    }
  });
  TransformTweens::MoveLocalAxis(*tweens, t, 0, x * direction, kEjectDriftSeconds);
  TransformTweens::MoveLocalAxis(*tweens, t, 2, z, kEjectDriftSeconds);
  TransformTweens::RotateLocal(*tweens, t, glm::quat(glm::radians(glm::vec3(0.0f, yaw, 0.0f))), kEjectDriftSeconds);
}

// The pool only grows: with 3 rounds and a count of 5, two are added. All rounds are then hidden,
// including those beyond count that an earlier, longer load used.
void GunModelEntity::EnsureLoadCartridges(int count) {
  const engine::GameObject* source = m_CartridgeTemplate.Get();
  while (source != nullptr && static_cast<int>(m_LoadingRounds.size()) < count) {
    engine::GameObject& copy = GetScene().Instantiate(*source, TransformOf(m_ShellCaseParent));
    m_LoadingRounds.push_back(copy.GetHandle());
  }
  for (const engine::ObjectHandle& handle : m_LoadingRounds) {
    SetActive(handle, false);
  }
}

// Rounds start one interval apart: 3 rounds at 0.2 seconds wait 0, 0.2 and 0.4. Only the last one
// carries the callback, so with a count of zero or less, or without a template to fill the pool,
// it is not called.
void GunModelEntity::AnimateRoundsLoad(int count, float intervalSeconds, std::function<void()> callback) {
  EnsureLoadCartridges(count);
  const auto n = static_cast<std::size_t>(std::max(count, 0));
  for (std::size_t i = 0; i < n && i < m_LoadingRounds.size(); ++i) {
    SlideCartridgeIn(i, intervalSeconds, i + 1 == n, callback);
  }
}

void GunModelEntity::SlideCartridgeIn(std::size_t index, float intervalSeconds, bool last,
                                      const std::function<void()>& callback) {
  framework::TweenManager* tweens = core::GameManager::Tween();
  engine::GameObject* cartridge = m_LoadingRounds[index].Get();
  // Leaving here also drops the callback when this is the last round.
  if (tweens == nullptr || cartridge == nullptr) {
    return;
  }
  engine::Transform& t = cartridge->GetTransform();
  tweens->KillAll(&t);
  glm::vec3 p = t.GetLocalPosition();
  // Only the height and the tilt are set; x and z stay as they are. The round is posed now but
  // stays hidden until its delay has passed and the slide starts.
  p.y = kLoadStartHeight;
  t.SetLocalPosition(p);
  t.SetLocalEulerAngles({60.0f, 0.0f, 0.0f});
  const float delay = static_cast<float>(index) * intervalSeconds;
  const engine::ObjectHandle handle = cartridge->GetHandle();
  TransformTweens::MoveLocalAxis(*tweens, t, 1, 0.0f, kLoadSlideFactor * intervalSeconds)
      .SetDelay(delay)
      .OnStart([handle] { SetActive(handle, true); });
  // The turn, not the slide, ends the round: it hides the cartridge and reports the load as done.
  // The callback is captured by value because the caller's function may be gone by then.
  TransformTweens::RotateLocal(*tweens, t, kIdentity, kLoadTurnFactor * intervalSeconds)
      .SetDelay(delay)
      .OnComplete([handle, last, callback] {
        SetActive(handle, false);
        if (last && callback) {
          callback();
        }
      });
}

// Copies that are already gone are skipped. Tweens in flight find their handle empty and do
// nothing more to the object.
void GunModelEntity::DestroyShellCases() {
  for (const engine::ObjectHandle& handle : m_ShellCases) {
    if (engine::GameObject* object = handle.Get()) {
      GetScene().Destroy(*object);
    }
  }
  m_ShellCases.clear();
}

void GunModelEntity::DestroyEjectedRounds() {
  for (const engine::ObjectHandle& handle : m_EjectedRounds) {
    if (engine::GameObject* object = handle.Get()) {
      GetScene().Destroy(*object);
    }
  }
  m_EjectedRounds.clear();
}

// Runs on the clone, whose handles were copied from the original. Without it the clone would move
// and hide the original's parts.
void GunModelEntity::RemapReferences(const engine::CloneMap& map) {
  for (data::GunPartMount& mount : m_Mounts) {
    mount.Parent = map.Map(mount.Parent);
  }
  for (auto& held : m_Held) {
    // The cast relies on a component's counterpart in the clone having the same type.
    held = static_cast<GunPartEntity*>(map.Map(held.Get()));
  }
  for (auto& [id, part] : m_PartMap) {
    part = static_cast<GunPartEntity*>(map.Map(part.Get()));
  }
  // A new object handle in the class must be listed here as well as in the copy constructor.
  for (engine::ObjectHandle* handle : {&m_WeaponIK, &m_FireBullet, &m_CartridgeTemplate, &m_ShellCaseTemplate,
                                       &m_ShellCaseParent, &m_BattleAnchor, &m_InnerGun, &m_MuzzleFlash,
                                       &m_StarePoint, &m_GunAnimator}) {
    *handle = map.Map(*handle);
  }
}

}  // namespace sniper::guns
