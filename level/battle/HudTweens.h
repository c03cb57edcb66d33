#pragma once

#include <functional>

#include <glm/vec4.hpp>

#include "framework/base/AliveCheck.h"
#include "framework/tween/TweenHandle.h"

namespace sniper::engine::ui {
class Graphic;
class Widget;
}  // namespace sniper::engine::ui

namespace sniper::level::hud_tweens {

// The battle screen's tweens: all on real time, with the library's default ease, keyed by the
// widget's rectangle (transform tweens) or by the graphic (colour tweens), and dropped without
// callbacks once their widget is destroyed. Without a tween manager the end value is set at
// once and the returned handle is empty (its callbacks never run).

framework::AliveCheck WidgetAlive(const engine::ui::Widget& widget);
const void* TransformKey(const engine::ui::Widget& widget);

framework::TweenHandle MoveLocalX(engine::ui::Widget& widget, float x, float seconds);
framework::TweenHandle MoveLocalY(engine::ui::Widget& widget, float y, float seconds);
framework::TweenHandle ScaleTo(engine::ui::Widget& widget, float scale, float seconds);
// The local x scale only; y and z stay.
framework::TweenHandle ScaleLocalX(engine::ui::Widget& widget, float scaleX, float seconds);
framework::TweenHandle FadeColor(engine::ui::Graphic& graphic, glm::vec4 color, float seconds);
framework::TweenHandle FadeAlpha(engine::ui::Graphic& graphic, float alpha, float seconds);
// A real-time float tween from its current value to the end.
framework::TweenHandle FloatTo(std::function<float()> getter, std::function<void(float)> setter, float end,
                               float seconds, framework::AliveCheck alive);
// A real-time wait that runs the action at its end.
framework::TweenHandle Delay(float seconds, std::function<void()> action, framework::AliveCheck alive);

void KillTransformTweens(const engine::ui::Widget& widget);
void KillGraphicTweens(const engine::ui::Graphic& graphic);

}  // namespace sniper::level::hud_tweens
