#pragma once

#include "engine/scene/Handle.h"
#include "targets/TargetableEntity.h"

namespace sniper::engine {
class Animator;
class Random;
}  // namespace sniper::engine

namespace sniper::targets {

// A box of coins: it takes shots like any target (no hit counts as destroying), and the row's
// health decides when it opens. At every show it draws its reward, 1 or 2 times the level's
// per-target reward; its death opens it and grants the coins once, then the battle screen flies
// them from the box's place on the screen. A box hidden unopened grants nothing.
class CoinBoxTargetEntity : public TargetableEntity {
 public:
  static constexpr const char* kOpenParameter = "Open";
  static constexpr int kMultiplierMin = 1;
  // Excluded.
  static constexpr int kMultiplierMax = 3;
  static constexpr float kCoinFlyValue = 14.0f;

  engine::ObjectHandle m_OpenEffect;
  engine::ComponentHandle<engine::Animator> m_CoinAnimator;
  float Coins = 100.0f;

  void Die() override;
  void SetOpened(bool opened);
  void RollReward();
  void GrantCoins();

  bool IsOpened() const { return m_Opened; }
  // The reward of one life: a multiplier drawn from [1, 3) times the per-target reward.
  static float DrawReward(double perTargetReward, engine::Random& random);

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  bool m_Opened = false;
  bool m_Granted = false;
};

}  // namespace sniper::targets
