/*
 * Starts the battle screen's tweens through one pattern: a getter reads the current value, a
 * setter writes each step, and Configure adds real time, a target key and an alive check. The
 * callbacks hold raw pointers to the widget or graphic, so they depend on that check being linked.
 * The kill functions look tweens up by the same keys, which means that FloatTo and Delay, started
 * with a null target, are out of their reach.
 */
#include "level/battle/HudTweens.h"

#include <utility>

#include "core/GameManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/tween/TweenManager.h"

namespace sniper::level::hud_tweens {
namespace {

// The handle comes in by value, and Delay drops the returned copy and goes on with its own, so
// copies have to refer to the same tween.
framework::TweenHandle Configure(framework::TweenHandle handle, const void* target, framework::AliveCheck alive) {
  handle.SetUnscaled(true).SetTarget(target).SetLink(std::move(alive));
  return handle;
}

}  // namespace

// Captures the tree and a handle instead of the widget, so the check can still be asked after the
// widget is destroyed. The tree itself has to outlive the check.
framework::AliveCheck WidgetAlive(const engine::ui::Widget& widget) {
  engine::ui::WidgetTree* tree = &widget.GetTree();
  const engine::ui::WidgetHandle handle = widget.Handle();
  return [tree, handle] { return tree->IsAlive(handle); };
}

// Moves and scales of one widget share this key, so they can only be killed together.
const void* TransformKey(const engine::ui::Widget& widget) { return &widget.Rect(); }

framework::TweenHandle MoveLocalX(engine::ui::Widget& widget, float x, float seconds) {
  engine::ui::Widget* w = &widget;
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr) {
    glm::vec3 p = widget.Rect().GetLocalPosition();
    p.x = x;
    widget.Rect().SetLocalPosition(p);
    return {};
  }
  // The end value is absolute: from x 10 to x 30 the tween travels 20 units, wherever the widget
  // started.
  return Configure(tweens->DoFloat([w] { return w->Rect().GetLocalPosition().x; },
                                   [w](const float& v) {
                                     // The position is read again at each step, so a y tween
                                     // running alongside is kept: writing x 20 while y has reached
                                     // 7 leaves (20, 7). A position captured at the start would
                                     // undo the other tween.
                                     glm::vec3 p = w->Rect().GetLocalPosition();
                                     p.x = v;
                                     w->Rect().SetLocalPosition(p);
                                   },
                                   x, seconds),
                   TransformKey(widget), WidgetAlive(widget));
}

framework::TweenHandle MoveLocalY(engine::ui::Widget& widget, float y, float seconds) {
  engine::ui::Widget* w = &widget;
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr) {
    glm::vec3 p = widget.Rect().GetLocalPosition();
    p.y = y;
    widget.Rect().SetLocalPosition(p);
    return {};
  }
  return Configure(tweens->DoFloat([w] { return w->Rect().GetLocalPosition().y; },
                                   [w](const float& v) {
                                     // Only y is replaced, for the same reason as in MoveLocalX.
                                     glm::vec3 p = w->Rect().GetLocalPosition();
                                     p.y = v;
                                     w->Rect().SetLocalPosition(p);
                                   },
                                   y, seconds),
                   TransformKey(widget), WidgetAlive(widget));
}

// Scales uniformly: 1.2 ends at (1.2, 1.2, 1.2). Each step writes all three axes, so a ScaleLocalX
// running on the same widget would compete with it for x.
framework::TweenHandle ScaleTo(engine::ui::Widget& widget, float scale, float seconds) {
  engine::ui::Widget* w = &widget;
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr) {
    widget.Rect().SetLocalScale(glm::vec3(scale));
    return {};
  }
  return Configure(tweens->DoScale(TransformKey(widget), [w] { return w->Rect().GetLocalScale(); },
                                   [w](const glm::vec3& s) { w->Rect().SetLocalScale(s); }, glm::vec3(scale), seconds),
                   TransformKey(widget), WidgetAlive(widget));
}

framework::TweenHandle ScaleLocalX(engine::ui::Widget& widget, float scaleX, float seconds) {
  engine::ui::Widget* w = &widget;
  // Shared by the immediate path and the tween, so both leave y and z as they are at that moment.
  const auto set = [w](const float& v) {
    glm::vec3 s = w->Rect().GetLocalScale();
    s.x = v;
    w->Rect().SetLocalScale(s);
  };
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr) {
    set(scaleX);
    return {};
  }
  return Configure(tweens->DoFloat([w] { return w->Rect().GetLocalScale().x; }, set, scaleX, seconds),
                   TransformKey(widget), WidgetAlive(widget));
}

// Drives all four channels, alpha included, so a FadeAlpha overlapping it on the same graphic
// competes for the alpha.
framework::TweenHandle FadeColor(engine::ui::Graphic& graphic, glm::vec4 color, float seconds) {
  engine::ui::Graphic* g = &graphic;
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr) {
    graphic.SetColor(color);
    return {};
  }
  // The key is the graphic, but the lifetime check follows the widget that carries it.
  return Configure(tweens->DoColor(g, [g] { return g->GetColor(); }, [g](const glm::vec4& c) { g->SetColor(c); },
                                   color, seconds),
                   g, WidgetAlive(graphic.GetWidget()));
}

framework::TweenHandle FadeAlpha(engine::ui::Graphic& graphic, float alpha, float seconds) {
  engine::ui::Graphic* g = &graphic;
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr) {
    glm::vec4 c = graphic.GetColor();
    c.a = alpha;
    graphic.SetColor(c);
    return {};
  }
  return Configure(tweens->DoFade(g, [g] { return g->GetColor().a; },
                                  [g](const float& a) {
                                    // Reads the colour afresh so that a change of r, g or b during
                                    // the fade survives.
                                    glm::vec4 c = g->GetColor();
                                    c.a = a;
                                    g->SetColor(c);
                                  },
                                  alpha, seconds),
                   g, WidgetAlive(graphic.GetWidget()));
}

// The caller has to keep the handle to stop this tween early, since it has no target key. The
// setter must not be empty, because calling an empty std::function throws.
framework::TweenHandle FloatTo(std::function<float()> getter, std::function<void(float)> setter, float end,
                               float seconds, framework::AliveCheck alive) {
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr) {
    setter(end);
    return {};
  }
  return Configure(tweens->DoFloat(std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); },
                                   end, seconds),
                   nullptr, std::move(alive));
}

framework::TweenHandle Delay(float seconds, std::function<void()> action, framework::AliveCheck alive) {
  framework::TweenManager* tweens = core::GameManager::Tween();
  // Without a manager the action is dropped, not run at once.
  if (tweens == nullptr) {
    return {};
  }
  // A tween from 0 to 1 whose setter does nothing; only its duration matters.
  framework::TweenHandle handle = tweens->DoFloat([] { return 0.0f; }, [](const float&) {}, 1.0f, seconds);
  Configure(handle, nullptr, std::move(alive));
  handle.OnComplete(std::move(action));
  return handle;
}

void KillTransformTweens(const engine::ui::Widget& widget) {
  if (framework::TweenManager* tweens = core::GameManager::Tween()) {
    tweens->KillAll(TransformKey(widget));
  }
}

// Matches FadeColor and FadeAlpha, which use the same graphic address as their target. Transform
// tweens of its widget keep running.
void KillGraphicTweens(const engine::ui::Graphic& graphic) {
  if (framework::TweenManager* tweens = core::GameManager::Tween()) {
    tweens->KillAll(&graphic);
  }
}

}  // namespace sniper::level::hud_tweens
