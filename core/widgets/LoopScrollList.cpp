/*
 * Moves a small set of cells along a long list as the view scrolls. Setup measures cell and
 * viewport, then Layout sizes the content, frees its children and shows the first window. After
 * that OnScrolled works out the first index from the content's position, frees the cells that left
 * and shows the indices that are missing. RecycleCell and ShowCell pass handles between the active
 * list and the free queue, and m_IndexOf records which item a cell holds. Setup has to run first,
 * since the step, the window and the scroll listener come from it.
 */
#include "core/widgets/LoopScrollList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::core {

using engine::ui::Widget;

engine::ui::ScrollView* LoopScrollList::View() const { return GetWidget().GetComponent<engine::ui::ScrollView>(); }

Widget* LoopScrollList::Content() const {
  const engine::ui::ScrollView* view = View();
  return view != nullptr ? GetTree().Get(view->GetContent()) : nullptr;
}

bool LoopScrollList::IsHorizontal() const {
  const engine::ui::ScrollView* view = View();
  return view == nullptr || view->GetHorizontal();
}

// Vertical items run towards negative y because they hang from the content's top edge: with cells
// 100 high and a spacing of 10, item 3 sits at y = -330.
glm::vec2 LoopScrollList::OffsetOf(int index) const {
  const auto i = static_cast<float>(index);
  return IsHorizontal() ? glm::vec2((m_CellSize.x + m_Spacing) * i, 0.0f) : glm::vec2(0.0f, -(m_CellSize.y + m_Spacing) * i);
}

void LoopScrollList::Setup(int itemCount, const Widget* cellTemplate, FillCallback fill, float spacing, int startIndex,
                           float endMargin) {
  m_ItemCount = std::max(0, itemCount);
  m_Template = cellTemplate != nullptr ? cellTemplate->Handle() : engine::ui::WidgetHandle{};
  m_Fill = std::move(fill);
  m_Spacing = spacing;
  m_EndMargin = endMargin;

  // Only the bookkeeping is dropped here; the cell widgets stay under the content, where Layout
  // collects them again.
  m_Active.clear();
  m_Free.clear();
  m_IndexOf.clear();
  m_ViewportSize = GetWidget().Rect().GetSize();
  m_CellSize = cellTemplate != nullptr ? cellTemplate->Rect().GetSize() : glm::vec2(0.0f);
  m_FirstIndex = std::max(0, startIndex);
  const float step = Extent(m_CellSize) + m_Spacing;
  // A viewport of 450 with a step of 110 gives ceil(4.09) = 5, plus 2 extra cells = 7. A step of 0
  // or less would spoil the division, so only the extra cells count then.
  m_VisibleCapacity = (step > 0.0f ? static_cast<int>(std::ceil(Extent(m_ViewportSize) / step)) : 0) + kExtraCells;
  m_WindowSize = 0;

  Widget* content = Content();
  if (content == nullptr) {
    return;
  }
  content->Rect().SetPivot({0.0f, 1.0f});
  // The anchors stretch the content across the scroll axis and pin it to one edge along it, so the
  // size delta set in Layout is the real length on that axis.
  if (IsHorizontal()) {
    content->Rect().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  } else {
    content->Rect().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  }
  if (engine::ui::ScrollView* view = View()) {
    // Removes every listener of the view, not just this list's, so that a second Setup does not
    // make OnScrolled run twice per move. Other code has to add its listeners after Setup.
    view->OnValueChanged().RemoveAllListeners();
    m_ScrollListener = view->OnValueChanged().AddListener([this](glm::vec2) { OnScrolled(); });
  }
  Layout();
}

void LoopScrollList::Layout() {
  Widget* content = Content();
  const auto n = static_cast<float>(m_ItemCount);
  // There is one gap fewer than there are cells: 10 cells of 100 with a spacing of 10 and an end
  // margin of 20 make 20 + 1000 + 90 = 1110.
  const float length = m_EndMargin + Extent(m_CellSize) * n + m_Spacing * (n - 1.0f);
  glm::vec2 size = content->Rect().GetSizeDelta();
  (IsHorizontal() ? size.x : size.y) = length;
  content->Rect().SetSizeDelta(size);

  // Every child of the content is a cell.
  const std::vector<Widget*> children = content->Children();
  // Anything else placed under the content would be deactivated here and later handed out as a
  // cell.
  for (Widget* child : children) {
    RecycleCell(*child);
  }
  const int start = m_FirstIndex;
  m_WindowSize = std::min(m_ItemCount, m_VisibleCapacity);
  const int last = std::min(m_ItemCount, start + m_WindowSize + kExtraCells);
  // ShowCell compares with this value to order siblings. Set to the start, it sends later items to
  // the end and earlier ones to the front.
  m_PreviousFirstIndex = start;
  for (int i = start; i < last; ++i) {
    ShowCell(i);
  }
  // Runs downwards so that each cell moved to the front lands before its successor. With 50 items,
  // start 10 and a window of 7, the loop above shows 10 to 18 and this one 9 down to 2.
  for (int i = start - 1; i >= start - (m_WindowSize + 1); --i) {
    if (i >= 0 && i < m_ItemCount) {
      ShowCell(i);
    }
  }
  m_FirstIndex = start;
  // Brings the start item to the leading edge; OnScrolled reverses this sum to find the first
  // index.
  content->Rect().SetAnchoredPosition(-OffsetOf(start));
}

void LoopScrollList::RecycleCell(Widget& cell) {
  cell.SetActive(false);
  std::erase(m_Active, cell.Handle());
  // A handle queued twice would give one widget to two items.
  if (std::find(m_Free.begin(), m_Free.end(), cell.Handle()) == m_Free.end()) {
    m_Free.push_back(cell.Handle());
  }
  m_IndexOf[cell.Handle()] = kFreeIndex;
}

void LoopScrollList::ShowCell(int index) {
  Widget* content = Content();
  Widget* cell = nullptr;
  // Handles whose widget no longer exists are dropped on the way; a clone is made only when the
  // queue runs out.
  while (cell == nullptr && !m_Free.empty()) {
    cell = GetTree().Get(m_Free.front());
    m_Free.pop_front();
  }
  if (cell != nullptr) {
    m_IndexOf[cell->Handle()] = index;
    cell->SetActive(true);
  } else {
    const Widget* source = GetTree().Get(m_Template);
    if (source == nullptr || content == nullptr) {
      return;
    }
    cell = &GetTree().Clone(*source, content);
    m_IndexOf[cell->Handle()] = index;
    cell->SetActive(true);
    // The clone brings the template's own transform, which is reset so that OffsetOf counts from
    // the content's top-left corner. Reused cells already went through this.
    cell->Rect().SetLocalScale(glm::vec3(1.0f));
    cell->Rect().SetLocalRotationDegrees(0.0f);
    cell->Rect().SetPivot({0.0f, 1.0f});
    cell->Rect().SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  }
  m_Active.push_back(cell->Handle());
  cell->Rect().SetAnchoredPosition(OffsetOf(index));
  // The cell is active, placed and registered by now, so the callback can already find it through
  // IndexOf or CellAt.
  if (m_Fill) {
    m_Fill(*cell, index);
  }
  if (index < m_PreviousFirstIndex) {
    cell->SetAsFirstSibling();
  } else if (index > m_PreviousFirstIndex) {
    cell->SetAsLastSibling();
  }
}

void LoopScrollList::OnScrolled() {
  const Widget* content = Content();
  const float step = Extent(m_CellSize) + m_Spacing;
  if (content == nullptr || step <= 0.0f) {
    return;
  }
  const glm::vec2 position = content->Rect().GetAnchoredPosition();
  const float offset = IsHorizontal() ? -position.x : position.y;
  // With a step of 110, a vertical position of 250 gives floor(2.27) = 2. Pulling the content back
  // past its start gives a negative index, which is ignored.
  const int first = static_cast<int>(std::floor(offset / step));
  if (first < 0 || first == m_FirstIndex) {
    return;
  }
  m_PreviousFirstIndex = m_FirstIndex;
  m_FirstIndex = first;
  // The window reaches one item before the first and includes its end: first index 2 with a window
  // of 7 keeps items 1 to 9.
  const int start = std::max(0, first - 1);
  const int end = m_FirstIndex + m_WindowSize;
  // Collected first because RecycleCell erases from m_Active, which would break the iteration.
  std::vector<Widget*> leaving;
  for (auto it = m_Active.rbegin(); it != m_Active.rend(); ++it) {
    Widget* cell = GetTree().Get(*it);
    const int index = cell != nullptr ? IndexOf(*cell) : kFreeIndex;
    if (cell != nullptr && (index < start || index > end)) {
      leaving.push_back(cell);
    }
  }
  // Freeing comes before showing, so the cells that just left can serve the new indices without
  // cloning.
  for (Widget* cell : leaving) {
    RecycleCell(*cell);
  }
  for (int i = start; i <= end && i < m_ItemCount; ++i) {
    // Cells that stayed in the window are not filled again.
    if (CellAt(i) == nullptr) {
      ShowCell(i);
    }
  }
}

int LoopScrollList::IndexOf(const Widget& cell) const {
  const auto it = m_IndexOf.find(cell.Handle());
  return it != m_IndexOf.end() ? it->second : kFreeIndex;
}

Widget* LoopScrollList::CellAt(int index) const {
  for (const engine::ui::WidgetHandle handle : m_Active) {
    Widget* cell = GetTree().Get(handle);
    if (cell != nullptr && IndexOf(*cell) == index) {
      return cell;
    }
  }
  return nullptr;
}

std::vector<int> LoopScrollList::ActiveIndices() const {
  std::vector<int> indices;
  for (const engine::ui::WidgetHandle handle : m_Active) {
    if (const Widget* cell = GetTree().Get(handle)) {
      indices.push_back(IndexOf(*cell));
    }
  }
  std::sort(indices.begin(), indices.end());
  return indices;
}

void LoopScrollList::RemapReferences(const engine::ui::HandleMap& map) {
  engine::ui::Remap(m_Template, map);
  // A copied list starts empty: its cells are the original's.
  m_Active.clear();
  m_Free.clear();
  m_IndexOf.clear();
}

}  // namespace sniper::core
