#pragma once

#include <filesystem>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ui/WidgetHandle.h"
#include "screens/CoinFlyParams.h"

namespace sniper::engine::ui {
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui

namespace sniper::screens {

class CurrencyFlyAnimator;

// The game's pool of reward fly icons (GameManager::RewardFly): copies of one icon template under
// one container, authored in a layer of its own above the popups (kLayerAsset, whose root carries
// the "RewardFlyComponent" fields m_IconTemplate, m_IconParent and m_IconPoolCapacity, and may
// carry the root canvas scaler). A burst takes free icons (or makes new ones), spreads their start
// angles round a circle from a random whole degree (step 360 / count, whole degrees) and starts
// them. Free icons beyond the capacity are destroyed when recycled. The screen is the UI camera's
// picture, so world and screen points are the same pixels.
class RewardFlyComponent {
 public:
  static constexpr int kDefaultPoolCapacity = 16;
  static constexpr const char* kLayerAsset = "screens/RewardFlyLayer.json";
  static constexpr const char* kTypeName = "RewardFlyComponent";

  RewardFlyComponent() = default;
  // Loads the layer into the tree, matches its canvas scaler to the screen and binds its fields.
  // False, with one error, when it does not load or names no template or parent.
  bool Load(const std::filesystem::path& file, engine::ui::WidgetTree& tree);
  // The template's widget carries a CurrencyFlyAnimator; it stays hidden.
  void Bind(engine::ui::Widget* iconTemplate, engine::ui::Widget* iconParent, int poolCapacity = kDefaultPoolCapacity);
  bool IsBound() const;
  static void RegisterTypes();

  // Each icon is started with its haptic burst (credited flights).
  std::vector<CurrencyFlyAnimator*> SpawnBurst(int count, const CoinFlyParamsPtr& params);
  // Each icon is started with its plain burst (decorative bursts).
  std::vector<CurrencyFlyAnimator*> SpawnIcons(int count, const CoinFlyParamsPtr& params);
  // Nothing for an icon this pool does not hold in use.
  void Recycle(engine::ui::WidgetHandle icon);
  glm::vec3 WorldToScreen(glm::vec3 worldPoint) const { return worldPoint; }

  int FreeCount() const { return static_cast<int>(m_Free.size()); }
  int InUseCount() const { return static_cast<int>(m_InUse.size()); }

  // The start angle of icon i of a burst.
  static int AngleOf(int startDegrees, int count, int index) { return startDegrees + index * (360 / count); }

 private:
  std::vector<CurrencyFlyAnimator*> Spawn(int count, const CoinFlyParamsPtr& params, bool haptic);
  CurrencyFlyAnimator* TakeIcon();
  CurrencyFlyAnimator* IconOf(engine::ui::WidgetHandle handle) const;

  engine::ui::WidgetTree* m_Tree = nullptr;
  engine::ui::WidgetHandle m_Template;
  engine::ui::WidgetHandle m_Parent;
  int m_Capacity = kDefaultPoolCapacity;
  std::vector<engine::ui::WidgetHandle> m_Free;
  std::vector<engine::ui::WidgetHandle> m_InUse;
};

}  // namespace sniper::screens
