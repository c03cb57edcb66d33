/*
 * Runs one list cell through binding, selection and deselection on top of StoreItemView, whose
 * version runs first in the click, select, deselect and remap overrides. Setup binds the item and
 * fits the name plate to its text; PlaySelect shows the plate and starts an endless scale tween on
 * the cell, and PlayDeselect undoes both. StopPulse is the shared reset for these three: it kills
 * the tween and puts the scale back to 1. RegisterTypes lets the screen loader build the component
 * from JSON and refuses fields it does not know.
 */
#include "screens/HomeWeaponSlotView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/widgets/WidgetComponentTypes.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/tween/TweenManager.h"

namespace sniper::screens {

void HomeWeaponSlotView::Setup(std::int32_t gunId, const std::string& gunName) {
  StopPulse();
  Bind(gunId, gunName, core::ItemKind::Gun, nullptr);
  const auto* label = m_NameLabel.GetComponent<engine::ui::Text>(GetWidget());
  if (label == nullptr) {
    return;
  }
  const float preferred = core::UIHelper::GetPreferredTextWidth(*label);
  label->GetWidget().Rect().SetWidth(preferred);
  if (engine::ui::Widget* plate = Ref(m_NamePlate)) {
    // The plate stays between 176 and 450 wide: a name 50 wide gives 150 and is raised to 176, one
    // 200 wide gives 300, and one 400 wide gives 500 and is cut to 450.
    plate->Rect().SetWidth(std::clamp(preferred + kPlatePadding, kPlateMinWidth, kPlateMaxWidth));
  }
}

void HomeWeaponSlotView::SetIcon(const engine::Texture* texture) {
  auto* icon = m_Icon.GetComponent<engine::ui::RawImage>(GetWidget());
  if (icon == nullptr) {
    return;
  }
  icon->SetEnabled(texture != nullptr);
  icon->SetTexture(texture != nullptr ? texture->GetName() : std::string());
}

void HomeWeaponSlotView::OnClick() {
  StoreItemView::OnClick();
  core::SoundHelper::PlayUiSound(core::GameManager::Sound(),
                                 IsLocked() ? core::UISoundId::ui_notenough : core::UISoundId::tab);
}

void HomeWeaponSlotView::PlaySelect(engine::ui::Widget* marker) {
  StoreItemView::PlaySelect(marker);
  // Selecting a cell twice must leave one tween that starts from scale 1, not two working on the
  // same widget.
  StopPulse();
  if (engine::ui::Widget* plate = Ref(m_NamePlate)) {
    plate->SetActive(true);
  }
  if (engine::ui::Widget* cell = Ref(m_CellRect)) {
    // With Yoyo the cell grows to 1.02 in 0.4 s and shrinks back in the next 0.4 s; -1 repeats
    // this until StopPulse kills it.
    core::widget_tweens::ScaleTo(*cell, kPulseScale, kPulseSeconds).SetLoops(-1, framework::LoopType::Yoyo);
  }
}

void HomeWeaponSlotView::PlayDeselect() {
  StoreItemView::PlayDeselect();
  StopPulse();
  if (engine::ui::Widget* plate = Ref(m_NamePlate)) {
    plate->SetActive(false);
  }
}

void HomeWeaponSlotView::StopPulse() {
  if (engine::ui::Widget* cell = Ref(m_CellRect)) {
    // The kill comes before the scale reset, as a live tween would write its own scale over it on
    // its next step.
    core::widget_tweens::KillTransformTweens(*cell);
    cell->Rect().SetLocalScale(glm::vec3(1.0f));
  }
}

bool HomeWeaponSlotView::IsPulsing() const {
  const engine::ui::Widget* cell = Ref(m_CellRect);
  const framework::TweenManager* tweens = core::GameManager::Tween();
  return cell != nullptr && tweens != nullptr && tweens->IsTweening(core::widget_tweens::TransformKey(*cell));
}

float HomeWeaponSlotView::GetPlateWidth() const {
  const engine::ui::Widget* plate = Ref(m_NamePlate);
  return plate != nullptr ? plate->Rect().GetSize().x : 0.0f;
}

void HomeWeaponSlotView::RemapReferences(const engine::ui::HandleMap& map) {
  // A widget reference added to this class has to be remapped here as well, or it keeps its old
  // handle.
  StoreItemView::RemapReferences(map);
  m_Icon.Remap(map);
  m_NamePlate.Remap(map);
  m_CellRect.Remap(map);
}

void HomeWeaponSlotView::RegisterTypes() {
  engine::ui::ScreenLoader::RegisterComponentType(
      kTypeName, [](engine::ui::Widget& widget, const nlohmann::json& fields, std::string& error) {
        auto& view = widget.AddComponent<HomeWeaponSlotView>();
        for (const auto& [key, value] : fields.items()) {
          if (key == "type" || key == "enabled") {
            continue;
          }
          // The shared reader sets this when the key was one of its own; a false return means the
          // key's value was bad and ends the load with its error.
          bool known = false;
          if (!core::ReadStoreItemField(view, key, value, known, error)) {
            return false;
          }
          if (known) {
            continue;
          }
          core::WidgetRef* ref = key == "m_Icon"        ? &view.m_Icon
                                 : key == "m_NamePlate" ? &view.m_NamePlate
                                 : key == "m_CellRect"  ? &view.m_CellRect
                                                        : nullptr;
          if (ref == nullptr) {
            error = key + ": unknown field";
            return false;
          }
          if (!value.is_string()) {
            error = key + ": expected a widget path string";
            return false;
          }
          ref->SetPath(value.get<std::string>());
        }
        return true;
      });
}

}  // namespace sniper::screens
