#pragma once

#include <functional>
#include <memory>

#include "core/timer/GameTimerComponent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "framework/tween/TweenHandle.h"
#include "level/camera/TargetOutlineEffect.h"
#include "targets/IOutlineTarget.h"

namespace sniper::level {

// The look of one renderer of a shootable thing: a plain material, a day highlight and a night
// material. While active it tweens a highlight value (0.5 s per unit of change, scaled time)
// toward 1 when the aim ray is on the thing and back to the base value (0 by day, 0.5 at night)
// when it leaves. By day the mesh outline marks an active thing and the day highlight material the
// aimed one; at night the mesh outline stays off and the night material's value does both.
// Setup makes fresh copies of the three materials; activation waits a game timer of the delay
// Setup was given.
class OutlineTarget : public engine::Component, public targets::IOutlineTarget {
 public:
  static constexpr float kSecondsPerUnit = 0.5f;
  static constexpr float kNightBaseValue = 0.5f;

  OutlineTarget() = default;
  // Copies the authored fields only; the copy starts unset-up.
  OutlineTarget(const OutlineTarget& other);
  OutlineTarget& operator=(const OutlineTarget&) = delete;
  ~OutlineTarget() override;

  std::shared_ptr<engine::Material> m_NormalMaterial;
  std::shared_ptr<engine::Material> m_DayMaterial;
  std::shared_ptr<engine::Material> m_NightMaterial;
  engine::ComponentHandle<TargetOutlineEffect> m_MeshOutline;
  // A scene file names the object whose TargetOutlineEffect is m_MeshOutline; Setup resolves it.
  engine::ObjectHandle m_MeshOutlineObject;

  void SetOutlineActive(bool on) override;
  void Setup(bool night, float delaySeconds) override;
  virtual void ApplyHighlight();
  void Refresh() override { ApplyHighlight(); }
  bool IsHighlighted() const override { return m_Highlighted; }
  void SetHighlighted(bool highlighted) override { m_Highlighted = highlighted; }

  bool IsActive() const { return m_IsActive; }
  bool IsNight() const { return m_IsNight; }
  float GetCurrentValue() const { return m_CurrentValue; }
  float GetBaseValue() const { return m_BaseValue; }
  const std::shared_ptr<engine::Material>& GetNormalCopy() const { return m_NormalCopy; }
  const std::shared_ptr<engine::Material>& GetDayCopy() const { return m_DayCopy; }
  const std::shared_ptr<engine::Material>& GetNightCopy() const { return m_NightCopy; }
  // The renderer's first material (the one this component switches), or null.
  std::shared_ptr<engine::Material> GetRendererMaterial() const;
  // The running value tween's length, 0 when none runs.
  float GetValueTweenSeconds() const;

  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void SetRendererMaterial(const std::shared_ptr<engine::Material>& material);
  void SetMeshOutlineEnabled(bool enabled);
  void Activate();
  void TweenValue(float target, std::function<void()> onComplete);
  void WriteValue(float value);
  void KillValueTween();
  framework::AliveCheck Watch() const;

  std::shared_ptr<engine::Material> m_NormalCopy;
  std::shared_ptr<engine::Material> m_DayCopy;
  std::shared_ptr<engine::Material> m_NightCopy;
  engine::ComponentHandle<engine::MeshRenderer> m_TargetRenderer;
  bool m_IsNight = false;
  std::shared_ptr<engine::Material> m_ActiveMaterial;
  std::shared_ptr<engine::Material> m_HighlightMaterial;
  bool m_Highlighted = false;
  bool m_AppliedHighlight = false;
  framework::TweenHandle m_ValueTween;
  float m_BaseValue = 0.0f;
  float m_CurrentValue = 0.0f;
  bool m_IsActive = false;
  float m_ActivationDelay = 0.0f;
  core::GameTimerPtr m_ActivationTimer;
  // Timers and tweens check it, so one that outlives this component does nothing.
  std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

// The variants placed on human targets and on the other targets; they behave as OutlineTarget.
class HumanOutlineTarget final : public OutlineTarget {};
class PropOutlineTarget final : public OutlineTarget {};

}  // namespace sniper::level
