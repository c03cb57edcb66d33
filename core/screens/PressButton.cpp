/*
 * Drives the feedback of a held button. Pointer down remembers the event and may pause tweens and
 * freeze the animator; the frame update then moves the scale, and pointer up undoes these effects.
 * Regained focus replays the remembered event as a pointer up, so both ways of ending a press
 * share one path. The file also registers the loader callback that fills the button's settings
 * from a screen file.
 */
#include "core/screens/PressButton.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/tween/TweenManager.h"

namespace sniper::core {

using engine::ui::Widget;

engine::ui::Widget* PressButton::GetScaleTarget() {
  // The choice is stored on first use, so a target graphic changed later is not followed.
  if (m_ScaleTarget.IsNull()) {
    const engine::ui::Image* image = GetTargetImage();
    m_ScaleTarget = image != nullptr ? image->GetWidget().Handle() : GetWidget().Handle();
  }
  return GetTree().Get(m_ScaleTarget);
}

void PressButton::RemapReferences(const engine::ui::HandleMap& map) {
  Button::RemapReferences(map);
  // Without this the scale target would keep naming the old widget after the base button's
  // references have been remapped.
  engine::ui::Remap(m_ScaleTarget, map);
}

void PressButton::OnPointerDown(engine::ui::PointerEventData& data) {
  // Copied before the base call, which takes the event by non-const reference and could change it.
  m_LastPressEvent = data;
  Button::OnPointerDown(data);
  // Set before the early return below, because scaling works without the pause option.
  m_Pressing = true;
  if (!m_PauseAnimWhilePressed) {
    return;
  }
  if (Widget* target = GetScaleTarget(); target != nullptr && GameManager::Tween() != nullptr) {
    GameManager::Tween()->PauseAll(target);
  }
  FreezeAnimator();
}

void PressButton::OnPointerUp(engine::ui::PointerEventData& data) {
  Button::OnPointerUp(data);
  // Forgotten here too, so a later refocus does not release the button a second time.
  m_LastPressEvent.reset();
  Widget* target = GetScaleTarget();
  if (m_ScaleWhilePressed && target != nullptr) {
    // Release snaps the scale to 1 in one step instead of easing back.
    target->Rect().SetLocalScale(glm::vec3(1.0f));
  }
  if (m_PauseAnimWhilePressed) {
    if (target != nullptr && GameManager::Tween() != nullptr) {
      GameManager::Tween()->ResumeAll(target);
    }
    RestoreAnimator();
  }
  m_Pressing = false;
}

void PressButton::OnUpdate(const engine::FrameContext& frame) {
  if (!m_Pressing || !m_ScaleWhilePressed) {
    return;
  }
  Widget* target = GetScaleTarget();
  if (target == nullptr) {
    return;
  }
  // Only x is read and the result goes to all three axes. With the defaults and frames of 0.016 s,
  // the scale runs 1, 0.984, 0.968 and so on, and the clamp stops it at 0.9 on the seventh frame.
  const float s = std::max(target->Rect().GetLocalScale().x - frame.gameDeltaSeconds * m_PressScaleSpeed, m_PressedScale);
  target->Rect().SetLocalScale(glm::vec3(s));
  // With m_ScaleUp false, the clamp makes s exactly equal to m_PressedScale, which ends the
  // animation even while the button is still held. Release does not test m_Pressing, so it still
  // does its work.
  if ((m_ScaleUp && s >= m_PressedScale) || (!m_ScaleUp && s <= m_PressedScale)) {
    m_Pressing = false;
  }
}

void PressButton::OnApplicationFocus(bool focused) {
  if (!focused || !m_LastPressEvent) {
    return;
  }
  // OnPointerUp needs an event it can modify and it resets m_LastPressEvent, so it is given a
  // local copy rather than a reference into the optional.
  engine::ui::PointerEventData data = *m_LastPressEvent;
  m_LastPressEvent.reset();
  OnPointerUp(data);
}

void PressButton::FreezeAnimator() {
  // Recorded before the animator is looked up, so a press counts as frozen without one.
  m_AnimatorFrozen = true;
  engine::Animator* animator = m_PressAnimator.Get();
  if (animator == nullptr) {
    return;
  }
  if (const engine::AnimatorController* controller = animator->GetController()) {
    for (const engine::AnimationClip& clip : controller->GetClips()) {
      // A clip is played only when layer 0 has a state with the clip's name; a negative index
      // means there is none.
      if (controller->FindState(0, clip.name) >= 0) {
        animator->Play(clip.name, 0, 0.0f);
      }
    }
  }
  // A zero-length update applies the starting pose without advancing time; it must come before the
  // speed is set to zero.
  animator->Update(0.0f);
  m_SavedAnimatorSpeed = animator->GetSpeed();
  animator->SetSpeed(0.0f);
}

void PressButton::RestoreAnimator() {
  // Without a preceding freeze, the saved speed would overwrite whatever speed the animator has
  // now.
  if (!m_AnimatorFrozen) {
    return;
  }
  m_AnimatorFrozen = false;
  if (engine::Animator* animator = m_PressAnimator.Get()) {
    animator->SetSpeed(m_SavedAnimatorSpeed);
  }
}

void PressButton::RegisterComponentType() {
  engine::ui::ScreenLoader::RegisterComponentType(
      kTypeName, [](Widget& widget, const nlohmann::json& fields, std::string& error) {
        auto& button = widget.AddComponent<PressButton>();
        for (const auto& [key, value] : fields.items()) {
          if (key == "type" || key == "enabled") {
            continue;
          }
          // Each key is matched to a member of its type; a null pointer means the key is not of
          // that type. The scale target and the animator have no key here, so they are set from
          // code.
          bool* flag = key == "pauseAnimWhilePressed" ? &button.m_PauseAnimWhilePressed
                       : key == "scaleWhilePressed"   ? &button.m_ScaleWhilePressed
                       : key == "scaleUp"             ? &button.m_ScaleUp
                                                      : nullptr;
          float* number = key == "pressedScale" ? &button.m_PressedScale
                          : key == "pressScaleSpeed" ? &button.m_PressScaleSpeed
                                                     : nullptr;
          // Handled apart from the flags because it goes through the base button's setter rather
          // than a plain member.
          if (key == "interactable") {
            flag = nullptr;
            if (!value.is_boolean()) {
              error = key + ": expected a bool";
              return false;
            }
            button.SetInteractable(value.get<bool>());
          } else if (flag != nullptr) {
            if (!value.is_boolean()) {
              error = key + ": expected a bool";
              return false;
            }
            *flag = value.get<bool>();
          } else if (number != nullptr) {
            if (!value.is_number()) {
              error = key + ": expected a number";
              return false;
            }
            *number = value.get<float>();
          } else {
            error = key + ": unknown field";
            return false;
          }
        }
        return true;
      });
}

}  // namespace sniper::core
