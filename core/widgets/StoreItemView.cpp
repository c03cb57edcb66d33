/*
 * Drives one cell of an item list. Bind gives the cell its item and routes the button to OnClick,
 * which fires an event and then runs the callback. SetState stores the flags, switches the marks
 * and leaves the icon's height to PlaySelect or PlayDeselect. Widgets are looked up through
 * WidgetRef, and one that is absent skips just its own step.
 */
#include "core/widgets/StoreItemView.h"

#include <utility>

#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/event/EventBus.h"
#include "framework/reference/ReferencePool.h"

namespace sniper::core {

void StoreItemView::Bind(std::int32_t id, const std::string& label, ItemKind kind, SelectCallback callback) {
  m_ItemId = id;
  if (auto* text = m_NameLabel.GetComponent<engine::ui::Text>(GetWidget())) {
    text->SetText(label);
  }
  m_Kind = kind;
  if (auto* button = m_SelectButton.GetComponent<engine::ui::Button>(GetWidget())) {
    // A cell can be bound again to another item; without this one tap would run OnClick once per
    // Bind.
    button->OnClick().RemoveAllListeners();
    // The cell lives as long as its button (the button is part of the cell).
    button->OnClick().AddListener([this] { OnClick(); });
  }
  GetWidget().SetName(std::to_string(id));
  m_Callback = std::move(callback);
}

void StoreItemView::OnClick() {
  framework::GameEventArgs* e = ItemUnlockedEventArgs::Create(m_ItemId, m_Kind, false);
  if (framework::EventBus* bus = GameManager::Event()) {
    bus->Fire(this, e);
  } else {
    // The arguments come from a pool, so with no bus to take them they are given back here.
    framework::ReferencePool::Release(e);
  }
  UIHelper::InvokeIfSet(m_Callback);
}

void StoreItemView::SetState(bool selected, bool inUse, bool locked, engine::ui::Widget* marker) {
  m_Selected = selected;
  m_Locked = locked;
  if (engine::ui::Widget* icon = Ref(m_IconHolder)) {
    // A lift from an earlier call may still be running and would pull against the one started
    // below.
    widget_tweens::KillTransformTweens(*icon);
  }
  if (engine::ui::Widget* mark = Ref(m_SelectedMark)) {
    mark->SetActive(selected);
  }
  if (selected) {
    PlaySelect(marker);
  } else {
    PlayDeselect();
  }
  if (engine::ui::Widget* mark = Ref(m_InUseMark)) {
    mark->SetActive(inUse);
  }
  if (engine::ui::Widget* mark = Ref(m_LockMark)) {
    mark->SetActive(locked);
  }
}

void StoreItemView::PlaySelect(engine::ui::Widget* marker) {
  if (marker != nullptr) {
    if (engine::ui::Widget* mark = Ref(m_SelectedMark)) {
      marker->SetParent(mark);
    }
    // Clears the pose the marker had under its previous parent.
    marker->Rect().SetLocalPosition(glm::vec3(0.0f));
    marker->Rect().SetLocalRotationDegrees(0.0f);
    marker->Rect().SetLocalScale(glm::vec3(1.0f));
  }
  if (engine::ui::Widget* icon = Ref(m_IconHolder)) {
    widget_tweens::MoveAnchoredY(*icon, kIconLift, kIconLiftSeconds);
  }
  if (marker != nullptr) {
    marker->SetActive(true);
  }
}

void StoreItemView::PlayDeselect() {
  engine::ui::Widget* icon = Ref(m_IconHolder);
  // An icon already at rest gets no tween; one stopped halfway, say at 4, glides back from there.
  if (icon != nullptr && icon->Rect().GetAnchoredPosition().y != 0.0f) {
    widget_tweens::MoveAnchoredY(*icon, 0.0f, kIconLiftSeconds);
  }
}

void StoreItemView::RemapReferences(const engine::ui::HandleMap& map) {
  for (WidgetRef* ref : {&m_NameLabel, &m_SelectedMark, &m_LockMark, &m_SelectButton, &m_IconHolder, &m_InUseMark,
                         &m_InUseImage}) {
    ref->Remap(map);
  }
}

}  // namespace sniper::core
