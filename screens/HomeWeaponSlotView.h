#pragma once

#include <cstdint>
#include <string>

#include "core/widgets/StoreItemView.h"

namespace sniper::engine {
class Texture;
}

namespace sniper::screens {

// One gun cell of the home menu's looping gun list (the character shop binds it to heroes too):
// the gun's picture, a name plate that grows with the name and shows only while the cell is
// selected, and a slow pulse of the selected cell. Screen files name it "HomeWeaponSlotView" with
// the StoreItemView paths and m_Icon (a RawImage), m_NamePlate (an image) and m_CellRect (the
// widget that pulses), all below the cell.
class HomeWeaponSlotView : public engine::ui::ComponentOf<HomeWeaponSlotView, core::StoreItemView> {
 public:
  static constexpr const char* kTypeName = "HomeWeaponSlotView";
  static constexpr float kPlatePadding = 100.0f;
  static constexpr float kPlateMinWidth = 176.0f;
  static constexpr float kPlateMaxWidth = 450.0f;
  static constexpr float kPulseScale = 1.02f;
  static constexpr float kPulseSeconds = 0.4f;

  const char* TypeName() const override { return kTypeName; }

  core::WidgetRef m_Icon;
  core::WidgetRef m_NamePlate;
  core::WidgetRef m_CellRect;

  void Setup(std::int32_t gunId, const std::string& gunName);
  // The icon shows only with a texture.
  void SetIcon(const engine::Texture* texture);
  void OnClick() override;
  void PlaySelect(engine::ui::Widget* marker) override;
  void PlayDeselect() override;
  void StopPulse();

  bool IsPulsing() const;
  float GetPlateWidth() const;

  void RemapReferences(const engine::ui::HandleMap& map) override;
  static void RegisterTypes();
};

}  // namespace sniper::screens
