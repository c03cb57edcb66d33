#pragma once

#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Component.h"
#include "engine/ui/WidgetHandle.h"

namespace sniper::engine::ui {
class ScrollView;
class Widget;
}  // namespace sniper::engine::ui

namespace sniper::core {

// A long list on a scroll view drawn with a few recycled cells: only the cells in and next to the
// viewport are active, and the fill callback writes an item into a cell whenever the cell takes an
// index. Sits on the widget of the ScrollView it drives. Cells are copies of the template made
// under the scroll view's content; they are never destroyed, only deactivated and reused, so a
// reused cell keeps what its previous item wrote unless the fill callback writes every field.
// The content is anchored to its leading edge (left or top) with a top-left pivot.
class LoopScrollList : public engine::ui::ComponentOf<LoopScrollList> {
 public:
  static constexpr const char* kTypeName = "LoopScrollList";
  static constexpr int kExtraCells = 2;
  static constexpr int kFreeIndex = -1;

  using FillCallback = std::function<void(engine::ui::Widget& cell, int index)>;

  const char* TypeName() const override { return kTypeName; }

  // Rebuilds the list for itemCount items starting at startIndex; every cell made before is reused.
  void Setup(int itemCount, const engine::ui::Widget* cellTemplate, FillCallback fill, float spacing, int startIndex,
             float endMargin);
  // The scroll view moved: cells that left the window are recycled and the new indices shown.
  void OnScrolled();

  int GetItemCount() const { return m_ItemCount; }
  int GetFirstIndex() const { return m_FirstIndex; }
  int GetVisibleCapacity() const { return m_VisibleCapacity; }
  int GetWindowSize() const { return m_WindowSize; }
  int GetActiveCellCount() const { return static_cast<int>(m_Active.size()); }
  int GetFreeCellCount() const { return static_cast<int>(m_Free.size()); }
  // Every cell made so far (active and free).
  int GetCellCount() const { return static_cast<int>(m_IndexOf.size()); }
  // The index a cell holds, kFreeIndex for a free cell or a widget that is no cell.
  int IndexOf(const engine::ui::Widget& cell) const;
  // The active cell that holds the index, or null.
  engine::ui::Widget* CellAt(int index) const;
  // The indices of the active cells, sorted.
  std::vector<int> ActiveIndices() const;
  bool IsHorizontal() const;
  // Where item i sits in the content, in content units.
  glm::vec2 OffsetOf(int index) const;

  void RemapReferences(const engine::ui::HandleMap& map) override;

 private:
  engine::ui::ScrollView* View() const;
  engine::ui::Widget* Content() const;
  float Extent(glm::vec2 size) const { return IsHorizontal() ? size.x : size.y; }
  void Layout();
  void ShowCell(int index);
  void RecycleCell(engine::ui::Widget& cell);

  int m_ItemCount = 0;
  engine::ui::WidgetHandle m_Template;
  FillCallback m_Fill;
  float m_Spacing = 0.0f;
  float m_EndMargin = 0.0f;
  glm::vec2 m_ViewportSize{0.0f};
  glm::vec2 m_CellSize{0.0f};
  int m_FirstIndex = 0;
  int m_PreviousFirstIndex = -1;
  int m_VisibleCapacity = 0;
  int m_WindowSize = 0;
  std::vector<engine::ui::WidgetHandle> m_Active;
  std::deque<engine::ui::WidgetHandle> m_Free;
  std::unordered_map<engine::ui::WidgetHandle, int> m_IndexOf;
  int m_ScrollListener = 0;
};

}  // namespace sniper::core
