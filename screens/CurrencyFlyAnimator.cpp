/*
 * Flies one icon through three chained steps: Start moves it outward from the start point, Travel
 * takes it to the end point, and Arrive runs the arrival action and hides it. Each step is started
 * by the completion of the tween before it, or called directly when there is no tween manager. The
 * shared state is the parameters in m_Params and the token in m_Flight: a tween runs on only while
 * both its widget and its own flight are alive. The haptic flag is handed from step to step.
 */
#include "screens/CurrencyFlyAnimator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "core/GameManager.h"
#include "engine/random/Random.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/tween/TweenManager.h"
#include "level/battle/HudTweens.h"
#include "level/bullets/HapticsPlayer.h"
#include "screens/SpriteFrameAnimator.h"

namespace sniper::screens {
namespace {

float RandomRange(float low, float high) {
  // Without a random source the low end is used, so a coin then takes its shortest burst and a
  // jitter of -0.3 s.
  engine::Random* random = core::GameManager::Random();
  return random != nullptr ? random->Range(low, high) : low;
}

}  // namespace

void CurrencyFlyAnimator::StartBurst(float angleDegrees, CoinFlyParamsPtr params) {
  Start(angleDegrees, std::move(params), false);
}

void CurrencyFlyAnimator::StartBurstWithHaptic(float angleDegrees, CoinFlyParamsPtr params) {
  Start(angleDegrees, std::move(params), true);
}

void CurrencyFlyAnimator::Start(float angleDegrees, CoinFlyParamsPtr params, bool haptic) {
  if (params == nullptr) {
    return;
  }
  // Renewing the token first cuts off the tweens of a flight still under way, so an icon can be
  // restarted without calling Finish.
  m_Flight = std::make_unique<framework::LifeToken>();
  m_Params = std::move(params);
  m_Flying = true;
  engine::ui::Widget& widget = GetWidget();
  if (m_IsCoin) {
    if (SpriteFrameAnimator* sprite = widget.GetComponentInChildren<SpriteFrameAnimator>(true)) {
      sprite->Play();
    }
  }
  widget.Rect().SetWorldPosition(m_Params->From);
  // An angle of 0 gives (0, 1, 0), straight up; 90 gives (-1, 0, 0), to the left.
  const float radians = glm::radians(angleDegrees);
  // "Up" turned counter-clockwise about the axis out of the screen.
  const glm::vec3 direction(-std::sin(radians), std::cos(radians), 0.0f);
  // The lower bound is capped by the radius so the range cannot turn over: radius 40 gives 2 to
  // 40, radius 1 gives exactly 1.
  const float distance =
      m_IsCoin ? RandomRange(std::min(kCoinMinBurst, m_Params->BurstRadius), m_Params->BurstRadius)
               : RandomRange(0.0f, m_Params->BurstRadius);
  // Read after the world position is set, because the burst is measured in local space from the
  // start point.
  const glm::vec3 burstEnd = widget.Rect().GetLocalPosition() + direction * distance;
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr) {
    widget.Rect().SetLocalPosition(burstEnd);
    Travel(haptic);
    return;
  }
  engine::ui::Widget* w = &widget;
  const framework::AliveCheck widgetAlive = level::hud_tweens::WidgetAlive(widget);
  const framework::AliveCheck flightAlive = m_Flight->Watch();
  tweens
      ->DoMove(level::hud_tweens::TransformKey(widget), [w] { return w->Rect().GetLocalPosition(); },
               [w](const glm::vec3& p) { w->Rect().SetLocalPosition(p); }, burstEnd,
               m_IsCoin ? kCoinBurstSeconds : kPlainBurstSeconds)
      .SetEase(framework::Ease::OutQuad)
      .SetUnscaled(true)
      .SetLink([widgetAlive, flightAlive] { return widgetAlive() && flightAlive(); })
      .OnComplete([this, haptic] { Travel(haptic); });
}

void CurrencyFlyAnimator::Travel(bool haptic) {
  engine::ui::Widget& widget = GetWidget();
  const float distance = glm::length(m_Params->To - widget.Rect().GetWorldPosition());
  float seconds = kPlainSecondsPerPixel * distance;
  // For a coin, 600 units at speed 1200 take 0.5 s, which jitter spreads over 0.2 to 0.8 s. At 120
  // units, 0.1 s with -0.3 s of jitter is held at 0. A speed of zero or less counts as no travel
  // time.
  if (m_IsCoin) {
    seconds = m_Params->FlySpeed > 0.0f ? distance / m_Params->FlySpeed : 0.0f;
    // A short trip with negative jitter lands at once rather than running backwards.
    seconds = std::max(0.0f, seconds + RandomRange(-kCoinJitterSeconds, kCoinJitterSeconds));
  }
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr) {
    widget.Rect().SetWorldPosition(m_Params->To);
    Arrive(haptic);
    return;
  }
  engine::ui::Widget* w = &widget;
  const framework::AliveCheck widgetAlive = level::hud_tweens::WidgetAlive(widget);
  const framework::AliveCheck flightAlive = m_Flight->Watch();
  const framework::AliveCheck alive = [widgetAlive, flightAlive] { return widgetAlive() && flightAlive(); };
  const void* key = level::hud_tweens::TransformKey(widget);
  if (m_IsCoin) {
    // Credited coins shrink on the game clock while they move on real time.
    tweens
        ->DoScale(key, [w] { return w->Rect().GetLocalScale(); }, [w](const glm::vec3& s) { w->Rect().SetLocalScale(s); },
                  glm::vec3(kCoinEndScale), seconds)
        .SetUnscaled(!haptic)
        .SetLink(alive);
  }
  tweens
      ->DoMove(key, [w] { return w->Rect().GetWorldPosition(); },
               [w](const glm::vec3& p) { w->Rect().SetWorldPosition(p); }, m_Params->To, seconds)
      .SetUnscaled(true)
      .SetLink(alive)
      .OnComplete([this, haptic] { Arrive(haptic); });
}

void CurrencyFlyAnimator::Arrive(bool haptic) {
  // The local copy keeps the parameters and the running action alive even if that action calls
  // Finish, which resets m_Params.
  const CoinFlyParamsPtr params = m_Params;
  if (params != nullptr && params->OnArrive) {
    params->OnArrive();
  }
  Finish();
  // Only a credited coin buzzes; the plain icon's two starts are the same.
  if (haptic && m_IsCoin) {
    level::HapticsPlayer::PlayMedium();
  }
}

void CurrencyFlyAnimator::Finish() {
  if (m_IsCoin) {
    if (SpriteFrameAnimator* sprite = GetWidget().GetComponentInChildren<SpriteFrameAnimator>(true)) {
      sprite->Stop();
    }
  }
  m_Flight = std::make_unique<framework::LifeToken>();
  m_Flying = false;
  m_Params.reset();
  // The new flight token drops this icon's tweens without their callbacks.
  GetWidget().SetActive(false);
}

void CurrencyFlyAnimator::RegisterComponentTypes() {
  SpriteFrameAnimator::RegisterComponentTypes();
  // One class serves both names; each factory captures its own flag by value, so the name in the
  // screen file picks the kind.
  for (const bool coin : {false, true}) {
    engine::ui::ScreenLoader::RegisterComponentType(
        coin ? kCoinTypeName : kPlainTypeName,
        [coin](engine::ui::Widget& widget, const nlohmann::json&, std::string&) {
          widget.AddComponent<CurrencyFlyAnimator>(coin);
          return true;
        });
  }
}

}  // namespace sniper::screens
