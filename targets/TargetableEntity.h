#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/entity/PausableEntity.h"
#include "core/ids/KillKind.h"
#include "data/level/IRegisteredTarget.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Handle.h"
#include "framework/base/AliveCheck.h"
#include "targets/EntityLogicEx.h"

namespace sniper::core {
class PathTargetShowData;
}
namespace sniper::engine {
class Collider;
}

namespace sniper::targets {

class IOutlineTarget;
class TargetBodyPart;

// The base of everything the player can shoot. Owns the target's health and its one death per
// life, collects the kill kinds of that life, reports the death (target gone, kill report,
// statistics) and drives the target's outlines and hit-tip indicators.
//
// A subclass sets Health in its show, after calling this show. A show whose user data is not a
// PathTargetShowData is refused with one error: the target stays without show data and with no
// health, so it takes no damage and reports nothing.
class TargetableEntity : public EntityLogicEx, public core::PausableEntity, public data::IRegisteredTarget {
 public:
  using DiedCallback = std::function<void(TargetableEntity& target)>;

  TargetableEntity() = default;
  ~TargetableEntity() override;

  // The overridable operations, in slot order (Pause and Resume also fill the pausable pair).
  void ShowHitTips(bool isHuman) override;
  virtual void TakeDamage(float damage);
  void Resume() override;
  // Whether this hit (on the part, or on a collider without one) destroys the target and stops
  // the shot. The base accepts none.
  virtual bool AcceptsHitBody(const TargetBodyPart* part);
  virtual void ReportKill();
  void SetOutlineVisible(bool visible) override;
  virtual void OnShotHit(float damage, const engine::RaycastHit& hit);
  virtual void Die();
  void OnExplosionHit(float damage, const glm::vec3& origin) override;
  void Pause() override;
  void ApplyDamage(float damage) override;

  // Appends the kind unless the list holds it already.
  void AddKillKind(core::KillKind kind) final;
  bool IsDead() const { return m_Health <= 0.0f; }
  bool IsLethalDamage(float damage) const { return damage >= m_Health; }
  void SetOutlineMode(bool highlighted) final;
  void ResetHitTips() final;
  void HideHitTip(engine::ObjectHandle anchor);
  // Invoked by Die after the death report, in the order added; dropped when the target is hidden.
  void AddDiedCallback(DiedCallback callback);

  // Null when the latest show was refused, and after a hide.
  const core::PathTargetShowData* GetShowData() const { return m_TargetShowData; }
  const std::vector<core::KillKind>& GetKillKinds() const { return m_KillKinds; }
  bool IsPaused() const { return m_Paused; }
  bool IsDeathReported() const { return m_DeathReported; }
  bool ReportsKill() const { return m_ReportsKill; }
  float GetHealth() const { return m_Health; }

  // True from a show until the hide that ends that life; the level registers the target with it.
  framework::AliveCheck GetAliveCheck() const;

  // IRegisteredTarget.
  glm::vec3 GetPosition() const override;
  const data::TargetInfo* GetTargetInfo() const override;
  bool IsHostage() const override { return false; }

  // The target whose collider this is: the logic on the collider's own object, else the one on the
  // ParentObject of its body-collider marker. Null for scenery and for a hidden target.
  static TargetableEntity* FindByCollider(const engine::Collider& collider);

  const std::vector<engine::ObjectHandle>& GetHitTipAnchors() const { return m_HitTipAnchors; }
  std::vector<IOutlineTarget*> GetOutlineTargets() const;

 protected:
  // Collects the outlines (every component below the object that implements IOutlineTarget);
  // subclasses fill the hit-tip anchors.
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void SetHealth(float health) { m_Health = health; }
  void AddDefaultKillKind();
  void RecordKillStats();
  void SetupOutlines();

  // The outline components under the target, each with its interface found once: the lists are
  // walked every frame of every target, and a cross-cast per part and frame adds up in a crowd.
  struct OutlineEntry {
    engine::ComponentHandle<engine::Component> component;
    IOutlineTarget* outline = nullptr;
    IOutlineTarget* Get() const { return component.Get() != nullptr ? outline : nullptr; }
  };
  std::vector<OutlineEntry> m_OutlineTargets;
  std::vector<engine::ObjectHandle> m_HitTipAnchors;

 private:
  core::PathTargetShowData* m_TargetShowData = nullptr;
  bool m_DeathReported = false;
  bool m_ReportsKill = false;
  std::vector<core::KillKind> m_KillKinds;
  float m_Health = 0.0f;
  bool m_Paused = false;
  std::vector<DiedCallback> m_DiedCallbacks;
  std::unique_ptr<framework::LifeToken> m_Life;
};

}  // namespace sniper::targets
