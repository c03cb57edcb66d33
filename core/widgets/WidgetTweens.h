#pragma once

#include "framework/tween/TweenHandle.h"

namespace sniper::engine::ui {
class Widget;
}

namespace sniper::core::widget_tweens {

// The menu widgets' own tweens: on real time, keyed by the widget's rectangle, dropped once the
// widget is gone. Without a tween manager the end value is set at once (empty handle).
const void* TransformKey(const engine::ui::Widget& widget);
// The anchored position's y: a lift that keeps the widget's anchoring.
framework::TweenHandle MoveAnchoredY(engine::ui::Widget& widget, float y, float seconds);
framework::TweenHandle ScaleTo(engine::ui::Widget& widget, float scale, float seconds);
void KillTransformTweens(const engine::ui::Widget& widget);

}  // namespace sniper::core::widget_tweens
