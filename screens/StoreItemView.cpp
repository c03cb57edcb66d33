/*
 * Drives one item cell: finds its parts by field name, writes its label, shows its selected,
 * in-use and locked marks, and turns a click into an item event and a callback. Attach comes
 * first, since it sets the tree and the handles the other methods look parts up with; Bind then
 * gives the cell its item, and SetState sets the marks. Parts are kept as handles and looked up at
 * each use, and an optional part that is not found is skipped.
 */
#include "screens/StoreItemView.h"

#include <glm/vec3.hpp>

#include "core/GameManager.h"
#include "core/events/MenuEvents.h"
#include "core/screens/ScreenFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/event/EventBus.h"
#include "level/battle/HudTweens.h"

namespace sniper::screens {
namespace {

namespace tw = level::hud_tweens;

using enum core::ScreenFields::FieldKind;
// These names must match the ones Attach asks for.
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_NameLabel", Path},  {"m_SelectedMark", Path}, {"m_LockMark", Path},   {"m_SelectButton", Path},
    {"m_IconHolder", Path}, {"m_InUseMark", Path},    {"m_InUseImage", Path},
};

void SetActive(engine::ui::Widget* widget, bool active) {
  if (widget != nullptr) {
    widget->SetActive(active);
  }
}

}  // namespace

void StoreItemView::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

// The tree pointer is not owned, so the tree must outlive the view's use of it.
engine::ui::Widget* StoreItemView::W(engine::ui::WidgetHandle handle) const {
  return m_Tree != nullptr ? m_Tree->Get(handle) : nullptr;
}

// Gives an empty handle when the cell, its fields or the named widget is missing.
engine::ui::WidgetHandle StoreItemView::Resolve(const char* typeName, const char* field) const {
  engine::ui::Widget* cell = Cell();
  const core::ScreenFields* fields = cell != nullptr ? core::ScreenFields::Of(cell, typeName) : nullptr;
  engine::ui::Widget* widget = fields != nullptr ? fields->Resolve(*cell, field, typeName) : nullptr;
  return widget != nullptr ? widget->Handle() : engine::ui::WidgetHandle{};
}

// Attaching null clears the tree, so W gives null for the part handles left from the cell before.
void StoreItemView::Attach(engine::ui::Widget* cell) {
  m_Tree = cell != nullptr ? &cell->GetTree() : nullptr;
  m_Cell = cell != nullptr ? cell->Handle() : engine::ui::WidgetHandle{};
  if (cell == nullptr) {
    return;
  }
  m_NameLabel = Resolve(kTypeName, "m_NameLabel");
  m_SelectedMark = Resolve(kTypeName, "m_SelectedMark");
  m_LockMark = Resolve(kTypeName, "m_LockMark");
  m_SelectButton = Resolve(kTypeName, "m_SelectButton");
  // A cell without a button part of its own is its own button. This also lets the lookup below go
  // without a null check.
  if (W(m_SelectButton) == nullptr) {
    m_SelectButton = m_Cell;
  }
  m_IconHolder = Resolve(kTypeName, "m_IconHolder");
  m_InUseMark = Resolve(kTypeName, "m_InUseMark");
  m_InUseImage = Resolve(kTypeName, "m_InUseImage");
  if (auto* button = W(m_SelectButton)->GetComponent<engine::ui::Button>()) {
    // Attaching again would otherwise add a second listener and report one click twice. The
    // listener holds this view's address, so the view must not move or die while the button can
    // still call it.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { OnClick(); });
  }
}

// A shown ShopPanelBase receives this event in OnItemSelected. The bus takes the event over;
// without a bus it goes back to the pool here. The callback runs after the event has been given to
// the bus, and may be empty.
void StoreItemView::OnClick() {
  auto* e = core::ItemUnlockedEventArgs::Create(m_ItemId, m_Kind, false);
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(this, e);
  } else {
    framework::ReferencePool::Release(e);
  }
  if (m_OnSelected) {
    m_OnSelected();
  }
}

// The cell's widget is named after the item, so item 12 gives "12". Binding again replaces the
// callback instead of adding one. The marks are left alone, so a cell reused for another item
// needs a SetState too.
void StoreItemView::Bind(std::int32_t itemId, const std::string& label, core::ItemKind kind,
                         std::function<void()> onSelected) {
  m_ItemId = itemId;
  if (auto* text = NameLabel() != nullptr ? NameLabel()->GetComponent<engine::ui::Text>() : nullptr) {
    text->SetText(label);
  }
  m_Kind = kind;
  if (engine::ui::Widget* cell = Cell()) {
    cell->SetName(std::to_string(itemId));
  }
  m_OnSelected = std::move(onSelected);
}

void StoreItemView::SetState(bool selected, bool inUse, bool locked, engine::ui::Widget* marker) {
  m_Selected = selected;
  m_Locked = locked;
  if (engine::ui::Widget* holder = W(m_IconHolder)) {
    // Stops a lift or drop still under way, which would work against the one started below.
    tw::KillTransformTweens(*holder);
  }
  SetActive(W(m_SelectedMark), selected);
  if (selected) {
    PlaySelect(marker);
  } else {
    PlayDeselect();
  }
  SetActive(W(m_InUseMark), inUse);
  SetActive(W(m_LockMark), locked);
}

void StoreItemView::PlaySelect(engine::ui::Widget* marker) {
  engine::ui::Widget* mark = W(m_SelectedMark);
  if (marker != nullptr && mark != nullptr) {
    marker->SetParent(mark);
    // Set after the change of parent, because these values are relative to it: the marker sits at
    // the new mark's origin, unscaled and unturned, whatever it had in the cell before.
    marker->Rect().SetLocalPosition(glm::vec3(0.0f));
    marker->Rect().SetLocalScale(glm::vec3(1.0f));
    marker->Rect().SetLocalRotationDegrees(0.0f);
  }
  if (engine::ui::Widget* holder = W(m_IconHolder)) {
    tw::MoveLocalY(*holder, kIconLift, kIconLiftSeconds);
  }
  SetActive(marker, true);
}

// Local y 0 is the resting height. A holder already there gets no tween, while one stopped half
// way up is brought down. The marker is not touched; the next selected cell takes it over.
void StoreItemView::PlayDeselect() {
  engine::ui::Widget* holder = W(m_IconHolder);
  if (holder != nullptr && holder->Rect().GetLocalPosition().y != 0.0f) {
    tw::MoveLocalY(*holder, 0.0f, kIconLiftSeconds);
  }
}

}  // namespace sniper::screens
