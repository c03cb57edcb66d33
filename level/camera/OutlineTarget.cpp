/*
 * Switches the first material of a renderer and animates a highlight value on it as a target
 * becomes active, is aimed at or is left alone. Setup must come first: it makes the material
 * copies, finds the renderer and picks the day or night set that the later calls use.
 * SetOutlineActive then leads to Activate, at once or through a timer, and SetHighlighted only
 * records a flag that ApplyHighlight turns into a tween. Timer and tween callbacks hold a raw this
 * pointer, so they are tied to the m_Alive token.
 */
#include "level/camera/OutlineTarget.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/utility/GameUtility.h"
#include "engine/scene/GameObject.h"
#include "framework/tween/TweenManager.h"

namespace sniper::level {

namespace {

// Each target needs its own instance, since writing the highlight value to the authored material
// would change everything that shares it. A null material stays null.
std::shared_ptr<engine::Material> CopyOf(const std::shared_ptr<engine::Material>& material) {
  return material != nullptr ? engine::Material::CreateInstance(*material) : nullptr;
}

}  // namespace

// Members not listed take their default initializers, so the copy gets its own m_Alive token and
// no timer or tween of the original.
OutlineTarget::OutlineTarget(const OutlineTarget& other)
    : engine::Component(other),
      targets::IOutlineTarget(other),
      m_NormalMaterial(other.m_NormalMaterial),
      m_DayMaterial(other.m_DayMaterial),
      m_NightMaterial(other.m_NightMaterial),
      m_MeshOutline(other.m_MeshOutline),
      m_MeshOutlineObject(other.m_MeshOutlineObject) {}

// This may run after OnDestroy has already been called; the second pass then finds the timer,
// tween and token cleared.
OutlineTarget::~OutlineTarget() {
  OnDestroy();
}

void OutlineTarget::OnDestroy() {
  KillValueTween();
  core::GameUtility::CancelTimer(m_ActivationTimer);
  m_ActivationTimer = nullptr;
  // Dropping the only strong reference expires the checks handed out by Watch.
  m_Alive.reset();
}

void OutlineTarget::RemapReferences(const engine::CloneMap& map) {
  m_MeshOutlineObject = map.Map(m_MeshOutlineObject);
  if (const TargetOutlineEffect* outline = m_MeshOutline.Get()) {
    m_MeshOutline = dynamic_cast<TargetOutlineEffect*>(map.Map(outline));
  }
}

// The check captures a weak pointer instead of this, so it can still be called after the component
// is gone.
framework::AliveCheck OutlineTarget::Watch() const {
  std::weak_ptr<char> weak = m_Alive;
  return [weak] { return !weak.expired(); };
}

std::shared_ptr<engine::Material> OutlineTarget::GetRendererMaterial() const {
  const engine::MeshRenderer* renderer = m_TargetRenderer.Get();
  return renderer != nullptr ? renderer->GetSharedMaterial(0) : nullptr;
}

float OutlineTarget::GetValueTweenSeconds() const {
  return m_ValueTween.IsActive() ? m_ValueTween.Duration() : 0.0f;
}

// A null material leaves the renderer as it is. A renderer with no materials gets a new one-entry
// list, because there is no slot 0 to replace.
void OutlineTarget::SetRendererMaterial(const std::shared_ptr<engine::Material>& material) {
  engine::MeshRenderer* renderer = m_TargetRenderer.Get();
  if (renderer == nullptr || material == nullptr) {
    return;
  }
  if (renderer->GetMaterialCount() == 0) {
    renderer->SetSharedMaterials({material});
  } else {
    renderer->SetSharedMaterial(0, material);
  }
}

void OutlineTarget::SetMeshOutlineEnabled(bool enabled) {
  if (TargetOutlineEffect* outline = m_MeshOutline.Get()) {
    outline->SetEnabled(enabled);
  }
}

void OutlineTarget::Setup(bool night, float delaySeconds) {
  // A live handle, set in code or by an earlier Setup, wins over the object named in the scene.
  if (!m_MeshOutline.IsAlive()) {
    if (const engine::GameObject* object = m_MeshOutlineObject.Get()) {
      m_MeshOutline = object->GetComponent<TargetOutlineEffect>();
    }
  }
  if (TargetOutlineEffect* outline = m_MeshOutline.Get()) {
    outline->SetColorEnable(0.0f);
    outline->MarkForUpdate();
    outline->SetOutlineOn(true);
  }
  m_NormalCopy = CopyOf(m_NormalMaterial);
  m_DayCopy = CopyOf(m_DayMaterial);
  m_NightCopy = CopyOf(m_NightMaterial);
  core::GameUtility::CancelTimer(m_ActivationTimer);
  m_ActivationTimer = nullptr;
  m_TargetRenderer = GetComponent<engine::MeshRenderer>();
  m_IsNight = night;
  // At night the highlight and active materials are the same copy, so aiming changes only the
  // value. By day they differ and the material is swapped.
  m_HighlightMaterial = night ? m_NightCopy : m_DayCopy;
  m_BaseValue = night ? kNightBaseValue : 0.0f;
  m_ActiveMaterial = night ? m_NightCopy : m_NormalCopy;
  ApplyHighlight();
  if (m_DayCopy != nullptr) {
    m_DayCopy->SetFloat(OutlineMaterialParams::kHighlight, m_BaseValue);
  }
  KillValueTween();
  m_Highlighted = false;
  m_AppliedHighlight = false;
  m_CurrentValue = 0.0f;
  m_ActivationDelay = delaySeconds;
}

void OutlineTarget::SetOutlineActive(bool on) {
  if (m_IsNight) {
    SetMeshOutlineEnabled(false);
  }
  // Only the latest call counts: a switch-off also drops an activation still waiting.
  core::GameUtility::CancelTimer(m_ActivationTimer);
  m_ActivationTimer = nullptr;
  if (!on) {
    if (!m_IsNight) {
      SetMeshOutlineEnabled(false);
    }
    // Switching off acts at once, unlike switching on, which waits for the delay.
    SetRendererMaterial(m_NormalCopy);
    m_IsActive = false;
    return;
  }
  // Without a timer component the delay is skipped.
  core::GameTimerComponent* timers = core::GameManager::Timer();
  if (timers == nullptr) {
    Activate();
    return;
  }
  m_ActivationTimer = timers->AddTimer(
      m_ActivationDelay, [this] { Activate(); }, nullptr, false, false, Watch());
}

void OutlineTarget::Activate() {
  m_ActivationTimer = nullptr;
  KillValueTween();
  SetRendererMaterial(m_ActiveMaterial);
  if (const std::shared_ptr<engine::Material> material = GetRendererMaterial()) {
    material->SetFloat(OutlineMaterialParams::kHighlight, m_BaseValue);
  }
  if (!m_IsNight) {
    SetMeshOutlineEnabled(true);
  }
  m_IsActive = true;
}

// Acts only when the flag differs from the one last applied, so repeated Refresh calls do not
// restart the tween. While inactive it returns before recording the flag, so a highlight set early
// is picked up by the first call after activation.
void OutlineTarget::ApplyHighlight() {
  if (!m_IsActive || m_Highlighted == m_AppliedHighlight) {
    return;
  }
  m_AppliedHighlight = m_Highlighted;
  if (!m_IsNight) {
    if (m_Highlighted) {
      // The highlight material goes on before the value rises, so the rise shows on it. On the way
      // back it must stay until the value has fallen, hence the swap on completion.
      SetRendererMaterial(m_HighlightMaterial);
      TweenValue(1.0f, nullptr);
    } else {
      // The target may be switched off while the tween runs, so the material is chosen when it
      // ends.
      TweenValue(m_BaseValue, [this] { SetRendererMaterial(m_IsActive ? m_ActiveMaterial : m_NormalCopy); });
    }
    return;
  }
  TweenValue(m_Highlighted ? 1.0f : m_BaseValue, nullptr);
  SetRendererMaterial(m_Highlighted ? m_HighlightMaterial : m_ActiveMaterial);
  SetMeshOutlineEnabled(false);
}

// The value goes to whichever material is in slot 0 at that moment, and is remembered even if
// there is none.
void OutlineTarget::WriteValue(float value) {
  m_CurrentValue = value;
  if (const std::shared_ptr<engine::Material> material = GetRendererMaterial()) {
    material->SetFloat(OutlineMaterialParams::kHighlight, value);
  }
}

void OutlineTarget::KillValueTween() {
  if (m_ValueTween.IsActive()) {
    m_ValueTween.Kill();
  }
  m_ValueTween = {};
}

void OutlineTarget::TweenValue(float target, std::function<void()> onComplete) {
  KillValueTween();
  const float seconds = std::abs(target - m_CurrentValue) * kSecondsPerUnit;
  framework::TweenManager* tweens = core::GameManager::Tween();
  // Without a tween manager the value jumps to the target and the completion still runs, so the
  // end state is the same.
  if (tweens == nullptr) {
    WriteValue(target);
    if (onComplete) {
      onComplete();
    }
    return;
  }
  m_ValueTween = tweens->DoFloat([this] { return m_CurrentValue; }, [this](const float& v) { WriteValue(v); },
                                 target, seconds);
  m_ValueTween.SetLink(Watch());
  if (onComplete) {
    m_ValueTween.OnComplete(std::move(onComplete));
  }
}

}  // namespace sniper::level
