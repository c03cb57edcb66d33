/*
 * Eases a widget's anchored height or its scale through the game's tween manager. Both starters
 * pass their new tween through Configure, which tags it with the key that KillTransformTweens
 * later looks for, so a lift and a scale on one widget are ended by the same call.
 */
#include "core/widgets/WidgetTweens.h"

#include "core/GameManager.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/tween/TweenManager.h"

namespace sniper::core::widget_tweens {
namespace {

framework::TweenHandle Configure(framework::TweenHandle handle, const engine::ui::Widget& widget) {
  // The link check captures the tree and the widget's handle, not the widget, because it has to
  // give an answer after the widget is destroyed. The tree must outlive the tween.
  engine::ui::WidgetTree* tree = &widget.GetTree();
  const engine::ui::WidgetHandle id = widget.Handle();
  handle.SetUnscaled(true).SetTarget(TransformKey(widget)).SetLink([tree, id] { return tree->IsAlive(id); });
  return handle;
}

}  // namespace

const void* TransformKey(const engine::ui::Widget& widget) { return &widget.Rect(); }

framework::TweenHandle MoveAnchoredY(engine::ui::Widget& widget, float y, float seconds) {
  engine::ui::Widget* w = &widget;
  auto set = [w](const float& v) {
    // The position is read again at each step, so an x that other code changes during the tween is
    // kept.
    glm::vec2 p = w->Rect().GetAnchoredPosition();
    p.y = v;
    w->Rect().SetAnchoredPosition(p);
  };
  framework::TweenManager* tweens = GameManager::Tween();
  if (tweens == nullptr) {
    set(y);
    return {};
  }
  return Configure(tweens->DoFloat([w] { return w->Rect().GetAnchoredPosition().y; }, set, y, seconds), widget);
}

framework::TweenHandle ScaleTo(engine::ui::Widget& widget, float scale, float seconds) {
  engine::ui::Widget* w = &widget;
  framework::TweenManager* tweens = GameManager::Tween();
  if (tweens == nullptr) {
    widget.Rect().SetLocalScale(glm::vec3(scale));
    return {};
  }
  return Configure(tweens->DoScale(TransformKey(widget), [w] { return w->Rect().GetLocalScale(); },
                                   [w](const glm::vec3& s) { w->Rect().SetLocalScale(s); }, glm::vec3(scale), seconds),
                   widget);
}

void KillTransformTweens(const engine::ui::Widget& widget) {
  if (framework::TweenManager* tweens = GameManager::Tween()) {
    tweens->KillAll(TransformKey(widget));
  }
}

}  // namespace sniper::core::widget_tweens
