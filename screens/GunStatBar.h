#pragma once

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/ui/WidgetHandle.h"

namespace sniper::engine::ui {
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui

namespace sniper::screens {

// One attribute row of a gun info panel, authored on its widget as a "GunStatBar" fields
// component: a name, a value, a signed difference and two bars scaled along x. The front bar
// shows the smaller of the new and the old value, the back bar the larger one, so the visible
// tail of the back bar is the difference, coloured for "better" or not. Every field may be left
// out; that piece is skipped.
class GunStatBar {
 public:
  static constexpr const char* kTypeName = "GunStatBar";
  // Before a positive difference; a negative one carries its own minus sign.
  static constexpr std::string_view kPlusPrefix = "+";
  static constexpr glm::vec4 kTopColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 kPlusColor{0.172f, 0.686f, 0.243f, 1.0f};
  static constexpr glm::vec4 kMinusColor{1.0f, 0.0f, 0.0f, 1.0f};

  struct Stat {
    std::string title;
    std::string valueText;
    float difference = 0.0f;
    float frontScale = 0.0f;
    float backScale = 0.0f;
    bool better = false;
  };

  static void RegisterTypes();

  // The bar authored on the widget; a widget without the fields gives a bar that shows nothing
  // (one error).
  explicit GunStatBar(engine::ui::Widget& widget);

  // Texts and colours at once; the front bar tweens over half the seconds, the back bar over all
  // of them; 0: both at once. A running tween of either bar stops first.
  void SetStat(const Stat& stat, float tweenSeconds) const;
  void SetShown(bool shown) const;

  // "" for 0, else the difference rounded to hundredths (midpoint to even), "+" before a gain.
  static std::string FormatDifference(float difference);

 private:
  engine::ui::Widget* W(engine::ui::WidgetHandle handle) const;
  void ScaleBar(engine::ui::WidgetHandle bar, glm::vec4 color, float scale, float seconds) const;

  engine::ui::WidgetTree* m_Tree = nullptr;
  engine::ui::WidgetHandle m_Root;
  engine::ui::WidgetHandle m_Icon, m_NameText, m_ValueText, m_DiffText, m_TopBar, m_BottomBar;
  glm::vec4 m_TopColor = kTopColor;
  glm::vec4 m_BottomPlusColor = kPlusColor;
  glm::vec4 m_BottomMinusColor = kMinusColor;
  glm::vec4 m_DiffPlusColor = kPlusColor;
  glm::vec4 m_DiffMinusColor = kMinusColor;
};

}  // namespace sniper::screens
