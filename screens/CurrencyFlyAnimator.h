#pragma once

#include "engine/ui/Component.h"
#include "framework/base/AliveCheck.h"
#include "screens/CoinFlyParams.h"

namespace sniper::screens {

// One fly icon: it bursts out from the start point in the direction of its angle, travels to the
// end point and hides itself. All of it runs in unscaled time, so pause and slow motion do not
// hold coins in the air. Two kinds, chosen by the icon template's screen file:
//   plain ("CurrencyFlyAnimator"): burst [0, radius] in 0.2 s, travel 0.125 s per pixel;
//   coin ("CoinFlyAnimator", coin = true): burst [2, radius] in 0.5 s, travel distance / speed
//     with +-0.3 s of jitter while shrinking to 0.8.
class CurrencyFlyAnimator : public engine::ui::ComponentOf<CurrencyFlyAnimator> {
 public:
  static constexpr const char* kPlainTypeName = "CurrencyFlyAnimator";
  static constexpr const char* kCoinTypeName = "CoinFlyAnimator";
  static constexpr float kPlainBurstSeconds = 0.2f;
  static constexpr float kCoinBurstSeconds = 0.5f;
  static constexpr float kPlainSecondsPerPixel = 0.125f;
  static constexpr float kCoinMinBurst = 2.0f;
  static constexpr float kCoinJitterSeconds = 0.3f;
  static constexpr float kCoinEndScale = 0.8f;

  explicit CurrencyFlyAnimator(bool coin = false) : m_IsCoin(coin) {}
  CurrencyFlyAnimator(const CurrencyFlyAnimator& other) : ComponentOf(other), m_IsCoin(other.m_IsCoin) {}
  const char* TypeName() const override { return m_IsCoin ? kCoinTypeName : kPlainTypeName; }

  bool IsCoin() const { return m_IsCoin; }
  // The icon is active and at scale 1. angleDegrees turns "up" counter-clockwise.
  void StartBurst(float angleDegrees, CoinFlyParamsPtr params);
  // The path of credited flights: a medium haptic pulse after each arrival.
  void StartBurstWithHaptic(float angleDegrees, CoinFlyParamsPtr params);
  // Stops the icon where it is and hides it, without its arrival action.
  void Finish();
  bool IsFlying() const { return m_Flying; }

  static void RegisterComponentTypes();

 private:
  void Start(float angleDegrees, CoinFlyParamsPtr params, bool haptic);
  void Travel(bool haptic);
  void Arrive(bool haptic);

  bool m_IsCoin = false;
  bool m_Flying = false;
  CoinFlyParamsPtr m_Params;
  // Renewed at every start and finish: tweens of an earlier flight do nothing.
  std::unique_ptr<framework::LifeToken> m_Flight = std::make_unique<framework::LifeToken>();
};

}  // namespace sniper::screens
