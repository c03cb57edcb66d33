#pragma once

#include <string_view>

#include "engine/ui/WidgetHandle.h"
#include "framework/tween/TweenHandle.h"

namespace sniper::engine::ui {
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui
namespace sniper::core {
class ScreenFields;
}
namespace sniper::core::ports {
class IMenuPhase;
}

namespace sniper::screens {

// The coin counter of the coin bar: the amount, the coin picture that pulses once per landed
// coin (to 1.5 in 0.05 s, back in 7/60 s, unscaled time), the add-coins button and the anchor
// the coin icons land on.
class CurrencyBarItem {
 public:
  static constexpr float kPulseScale = 1.5f;
  static constexpr float kPulseUpSeconds = 0.05f;
  static constexpr float kPulseDownSeconds = 0.1166667f;
  static constexpr std::string_view kCoinBarPlacement = "coin_bar";

  // Reads the item's fields of the coin bar screen (see CoinBarForm).
  void Bind(const engine::ui::Widget& root, const core::ScreenFields& fields);

  void SetAmount(double amount);
  void PlayCoinPulse();
  void EndCoinPulse();
  void BindAddButton();
  void OnAddClicked();
  void SetOwnerPhase(core::ports::IMenuPhase* phase) { m_OwnerPhase = phase; }
  void SetVisible(bool visible);

  engine::ui::Widget* Object() const { return W(m_Object); }
  engine::ui::Widget* FlyTargetAnchor() const { return W(m_FlyTargetAnchor); }
  engine::ui::Widget* AmountText() const { return W(m_AmountText); }
  engine::ui::Widget* CoinIcon() const { return W(m_CoinIcon); }

 private:
  engine::ui::Widget* W(engine::ui::WidgetHandle handle) const;
  void FitWidth();

  engine::ui::WidgetTree* m_Tree = nullptr;
  engine::ui::WidgetHandle m_Object;
  engine::ui::WidgetHandle m_FlyTargetAnchor;
  engine::ui::WidgetHandle m_AmountText;
  engine::ui::WidgetHandle m_CoinIcon;
  engine::ui::WidgetHandle m_AddButton;
  engine::ui::WidgetHandle m_TextBackground;
  float m_ExtraWidth = 0.0f;
  bool m_FitWidth = false;
  core::ports::IMenuPhase* m_OwnerPhase = nullptr;
};

}  // namespace sniper::screens
