#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/events/MenuEvents.h"
#include "core/widgets/WidgetRef.h"
#include "engine/ui/Component.h"

namespace sniper::core {

// The base of one cell of a list of buyable or selectable items (guns, parts, heroes): the item's
// name, whether it is selected, in use or locked, an icon lifted while selected, and a tap
// announced as ItemUnlockedEventArgs (item id, kind, flag false) with the cell as sender. Screen
// files name it "StoreItemView" (or a derived cell's type) with paths below the cell:
// m_NameLabel, m_SelectedMark, m_LockMark, m_SelectButton, m_IconHolder, m_InUseMark, m_InUseImage
// (the name label, lock mark and in-use mark may be absent). The icon holder rests at anchored
// height 0 and is lifted by its anchored position, so the lift keeps however the cell is anchored.
class StoreItemView : public engine::ui::ComponentOf<StoreItemView> {
 public:
  static constexpr const char* kTypeName = "StoreItemView";
  static constexpr float kIconLift = 10.0f;
  static constexpr float kIconLiftSeconds = 0.5f;

  using SelectCallback = std::function<void()>;

  const char* TypeName() const override { return kTypeName; }

  WidgetRef m_NameLabel;
  WidgetRef m_SelectedMark;
  WidgetRef m_LockMark;
  WidgetRef m_SelectButton;
  WidgetRef m_IconHolder;
  WidgetRef m_InUseMark;
  WidgetRef m_InUseImage;

  // Binds the cell to an item: the label shows the name, the select button's clicks go to OnClick
  // (and only there), and the cell's widget is renamed to the id.
  virtual void Bind(std::int32_t id, const std::string& label, ItemKind kind, SelectCallback callback);
  // The tap: the selection event, then the callback when set.
  virtual void OnClick();
  // Moves the marker into the selected mark and lifts the icon.
  virtual void PlaySelect(engine::ui::Widget* marker);
  virtual void PlayDeselect();
  void SetState(bool selected, bool inUse, bool locked, engine::ui::Widget* marker);

  std::int32_t ItemId() const { return m_ItemId; }
  ItemKind Kind() const { return m_Kind; }
  bool IsSelected() const { return m_Selected; }
  bool IsLocked() const { return m_Locked; }

  void RemapReferences(const engine::ui::HandleMap& map) override;

 protected:
  engine::ui::Widget* Ref(const WidgetRef& ref) const { return ref.Get(GetWidget()); }

 private:
  bool m_Selected = false;
  bool m_Locked = false;
  std::int32_t m_ItemId = 0;
  ItemKind m_Kind = ItemKind::None;
  SelectCallback m_Callback;
};

}  // namespace sniper::core
