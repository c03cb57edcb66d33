#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/WidgetHandle.h"
#include "screens/GunStatBar.h"

namespace sniper::data {
class GunDataModule;
class GunLoadout;
class GunPartModel;
class HeroInfo;
}  // namespace sniper::data

namespace sniper::screens {

// The panel every gun screen embeds to describe a gun, a trial build, a part or a hero, authored on
// its widget as a "GunInfoPanel" fields component: a header (name, rate of fire, firing mode) and
// a column of GunStatBar rows, one per attribute, each comparing the shown item with what the
// player has now inside fixed bounds. Any field may be left out; that piece is skipped.
class GunInfoPanel {
 public:
  static constexpr const char* kTypeName = "GunInfoPanel";
  // Inside the bounds both bars span this share of their full width: 0.1 to 0.9.
  static constexpr float kBarSpan = 0.8f;
  static constexpr float kBarStart = 0.1f;

  static void RegisterTypes();

  explicit GunInfoPanel(engine::ui::Widget& widget);

  // The bar of one attribute: the new and the old value as shares of [low, high] (read from high
  // down when lower is better; not clamped), the smaller on the front bar, the larger on the back
  // bar; better when the new share is the larger. Equal bounds: both shares 0.
  static GunStatBar::Stat CompareValues(float high, float low, float newValue, float oldValue, bool higherIsBetter);

  // Every bar empty and at zero width at once.
  void ClearAttributes() const;
  // The row's name as stored, shots per minute and the firing mode.
  void ShowGunHeader(const data::GunLoadout& loadout) const;
  // The shown gun's preview values against the player's current gun's equipped values.
  void ShowGunAttributes(const data::GunDataModule& guns, const data::GunLoadout& shown, float tweenSeconds) const;
  void ShowGun(const data::GunDataModule& guns, const data::GunLoadout& loadout) const;
  // A build of the gun: its preview parts are the build's (the trial guns put them there), so
  // this is the loadout's header and attributes.
  void ShowGunConfig(const data::GunDataModule& guns, std::int32_t gunId, float tweenSeconds) const;
  // One part's values inside the bounds of every part with that attribute; nothing to compare.
  void ShowPartAttributes(const data::GunDataModule& guns, const data::GunPartModel& part, float tweenSeconds) const;
  // A hero against the current hero, inside the bounds over every hero.
  void ShowHeroAttributes(const data::HeroInfo& hero, const data::HeroInfo& current, std::span<const float> highest,
                          std::span<const float> lowest, float tweenSeconds) const;

  std::size_t GetBarCount() const { return m_Bars.size(); }

 private:
  void SetHeaderText(engine::ui::WidgetHandle handle, std::string text) const;
  // Bars from index `count` on are hidden, the others shown.
  void ShowBarCount(std::size_t count) const;

  engine::ui::WidgetTree* m_Tree = nullptr;
  engine::ui::WidgetHandle m_NameText, m_ShootSpeedLabel, m_ShootSpeedValue, m_FiringModeLabel, m_FiringModeValue;
  std::vector<GunStatBar> m_Bars;
};

}  // namespace sniper::screens
