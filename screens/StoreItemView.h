#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/events/types/ItemKind.h"
#include "engine/ui/WidgetHandle.h"

namespace sniper::engine::ui {
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui

namespace sniper::screens {

// One cell of a list of selectable items: its name, whether it is selected, in use or locked, an
// icon lifted while selected, and a tap announced as an item event (ItemUnlockedEventArgs with
// the unlocked flag false) before the cell's own callback runs.
//
// Cells are copies of a template made by their screen; each copy carries "StoreItemView" fields,
// paths relative to the cell: m_NameLabel, m_SelectedMark, m_LockMark, m_SelectButton (default:
// the cell itself), m_IconHolder, m_InUseMark, m_InUseImage. Any may be left out.
class StoreItemView {
 public:
  static constexpr const char* kTypeName = "StoreItemView";
  static constexpr float kIconLift = 10.0f;
  static constexpr float kIconLiftSeconds = 0.5f;

  static void RegisterTypes();

  StoreItemView() = default;
  virtual ~StoreItemView() = default;
  StoreItemView(const StoreItemView&) = delete;
  StoreItemView& operator=(const StoreItemView&) = delete;

  // Reads the cell's fields; the select button's click is bound to OnClick once, here.
  void Attach(engine::ui::Widget* cell);
  engine::ui::Widget* Cell() const { return W(m_Cell); }

  virtual void OnClick();
  virtual void PlayDeselect();
  // Moves the marker under the selected mark and lifts the icon.
  virtual void PlaySelect(engine::ui::Widget* marker);
  // The cell object is renamed after the id.
  virtual void Bind(std::int32_t itemId, const std::string& label, core::ItemKind kind,
                    std::function<void()> onSelected);
  void SetState(bool selected, bool inUse, bool locked, engine::ui::Widget* marker);

  std::int32_t ItemId() const { return m_ItemId; }
  core::ItemKind Kind() const { return m_Kind; }
  bool IsSelected() const { return m_Selected; }
  bool IsLocked() const { return m_Locked; }

 protected:
  engine::ui::Widget* W(engine::ui::WidgetHandle handle) const;
  // A path field of the cell's own fields type (the derived cell's), relative to the cell.
  engine::ui::WidgetHandle Resolve(const char* typeName, const char* field) const;
  engine::ui::Widget* NameLabel() const { return W(m_NameLabel); }

 private:
  engine::ui::WidgetTree* m_Tree = nullptr;
  engine::ui::WidgetHandle m_Cell, m_NameLabel, m_SelectedMark, m_LockMark, m_SelectButton, m_IconHolder, m_InUseMark,
      m_InUseImage;
  std::int32_t m_ItemId = 0;
  core::ItemKind m_Kind = core::ItemKind::None;
  bool m_Selected = false;
  bool m_Locked = false;
  std::function<void()> m_OnSelected;
};

}  // namespace sniper::screens
