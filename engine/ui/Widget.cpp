/*
 * Implements the nodes of the widget tree: their place among siblings, active state, components
 * and per-frame routines. A widget is active only if its own flag and those of all its ancestors
 * are on, so changes to a flag or parent compare that state before and after and pass a difference
 * down through NotifyActivation. Callbacks may change the tree while it is being walked, so
 * several loops work on copies or look entries up again.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/log/Log.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {

WidgetTree& Component::GetTree() const { return m_Widget->GetTree(); }

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) {
    return;
  }
  m_Enabled = enabled;
  // Under an inactive widget only the flag is stored. NotifyActivation reads it later, when the
  // widget becomes active.
  if (m_Widget != nullptr && m_Widget->IsActiveInHierarchy()) {
    if (enabled) {
      OnEnable();
    } else {
      OnDisable();
    }
  }
}

bool Component::IsActiveAndEnabled() const {
  return m_Enabled && !m_Removed && m_Widget != nullptr && m_Widget->IsActiveInHierarchy();
}

Widget::Widget(WidgetTree& tree, WidgetHandle handle, std::string name)
    : m_Tree(&tree), m_Handle(handle), m_Name(std::move(name)), m_Rect(*this) {}

Widget::~Widget() = default;

std::string Widget::Path() const {
  std::string path = m_Name;
  for (const Widget* w = m_Parent; w != nullptr; w = w->m_Parent) {
    path = w->m_Name + "/" + path;
  }
  return path;
}

bool Widget::IsActiveInHierarchy() const {
  for (const Widget* w = this; w != nullptr; w = w->m_Parent) {
    if (!w->m_ActiveSelf) {
      return false;
    }
  }
  return !m_Destroyed;
}

void Widget::SetActive(bool active) {
  if (m_ActiveSelf == active) {
    return;
  }
  const bool before = IsActiveInHierarchy();
  m_ActiveSelf = active;
  ++m_Tree->m_ActivationStamp;
  const bool after = IsActiveInHierarchy();
  // Switching on a child of an inactive parent changes its flag but not its hierarchy state, so no
  // callback runs until the parent becomes active.
  if (before != after) {
    NotifyActivation(after);
  }
}

void Widget::NotifyActivation(bool becameActive) {
  // Only the part of the subtree whose own flags are on changes its hierarchy state.
  if (!becameActive) {
    // Routines are dropped, not paused; becoming active again does not bring them back.
    StopAllRoutines();
  }
  // The count is taken up front because a component added by OnEnable gets its own OnEnable from
  // Attach and must not get a second one here. The other bound covers components removed
  // meanwhile.
  const auto components = m_Components.size();
  for (size_t i = 0; i < components && i < m_Components.size(); ++i) {
    Component* c = m_Components[i].get();
    if (c->m_Enabled && !c->m_Removed) {
      if (becameActive) {
        c->OnEnable();
      } else {
        c->OnDisable();
      }
    }
  }
  // A callback may move children, so the loop runs over a copy, and the parent check skips a child
  // that has moved away.
  const auto children = m_Children;
  for (Widget* child : children) {
    if (child->m_ActiveSelf && child->m_Parent == this) {
      child->NotifyActivation(becameActive);
    }
  }
}

Widget* Widget::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    return nullptr;
  }
  return m_Children[static_cast<size_t>(index)];
}

int Widget::GetSiblingIndex() const {
  const auto& siblings = m_Parent != nullptr ? m_Parent->m_Children : m_Tree->m_Roots;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void Widget::SetSiblingIndex(int index) {
  auto& siblings = m_Parent != nullptr ? m_Parent->m_Children : m_Tree->m_Roots;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) {
    return;
  }
  // The widget comes out first, so index counts places among the others: in A, B, C, moving A to 1
  // gives B, A, C. SetAsLastSibling passes 3 here, which is clamped to 2, the end.
  siblings.erase(it);
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Widget::SetAsLastSibling() {
  const auto& siblings = m_Parent != nullptr ? m_Parent->m_Children : m_Tree->m_Roots;
  SetSiblingIndex(static_cast<int>(siblings.size()));
}

bool Widget::IsDescendantOf(const Widget& ancestor) const {
  for (const Widget* w = m_Parent; w != nullptr; w = w->m_Parent) {
    if (w == &ancestor) {
      return true;
    }
  }
  return false;
}

// Leaves the widget in no sibling list, so the caller must insert it into one again, as SetParent
// does.
void Widget::DetachFromParent() {
  auto& siblings = m_Parent != nullptr ? m_Parent->m_Children : m_Tree->m_Roots;
  std::erase(siblings, this);
  m_Parent = nullptr;
  ++m_Tree->m_ActivationStamp;
}

void Widget::SetParent(Widget* parent, bool worldPositionStays) {
  SNIPER_ASSERT(parent == nullptr || &parent->GetTree() == m_Tree, "a widget moves only within its tree");
  // A cycle would make the walks up through m_Parent endless.
  if (parent == this || (parent != nullptr && parent->IsDescendantOf(*this))) {
    log::Error("Widget::SetParent: '{}' cannot move below itself", Path());
    return;
  }
  if (parent == m_Parent) {
    return;
  }
  // World values and active state must be read before detaching, while the old parent still
  // determines them.
  const glm::vec3 worldPosition = m_Rect.GetWorldPosition();
  const UiRect worldRect = m_Rect.GetWorldRect();
  const bool before = IsActiveInHierarchy();
  DetachFromParent();
  m_Parent = parent;
  (parent != nullptr ? parent->m_Children : m_Tree->m_Roots).push_back(this);
  if (worldPositionStays) {
    const glm::vec2 parentScale = parent != nullptr ? parent->m_Rect.GetLossyScale() : glm::vec2(1.0f);
    // A zero scale is replaced by 1 to avoid dividing by zero. With a parent scale of 2 and a
    // local scale of 1, a world width of 200 becomes a size of 100.
    auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
    const glm::vec3 local = m_Rect.GetLocalScale();
    const glm::vec2 scale = {safe(parentScale.x * local.x), safe(parentScale.y * local.y)};
    m_Rect.SetSize({worldRect.width / scale.x, worldRect.height / scale.y});
    m_Rect.SetWorldPosition(worldPosition);
  }
  const bool after = IsActiveInHierarchy();
  if (before != after) {
    NotifyActivation(after);
  }
}

// Follows names separated by slashes, inactive children included. Empty steps are skipped, so
// "a//b" equals "a/b" and an empty path returns this widget. The first child with a matching name
// is taken without going back: if only a second "a" holds "b", the result is null.
Widget* Widget::Find(std::string_view path) const {
  const Widget* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) {
      continue;
    }
    const Widget* next = nullptr;
    for (const Widget* child : current->m_Children) {
      if (child->m_Name == step) {
        next = child;
        break;
      }
    }
    if (next == nullptr) {
      return nullptr;
    }
    current = next;
  }
  return const_cast<Widget*>(current);
}

// Searches depth first, so a match deep below the first child comes before a direct child later in
// the list.
Widget* Widget::FindInDescendants(std::string_view name) const {
  for (Widget* child : m_Children) {
    if (child->m_Name == name) {
      return child;
    }
    if (Widget* found = child->FindInDescendants(name)) {
      return found;
    }
  }
  return nullptr;
}

void Widget::Attach(std::unique_ptr<Component> component) {
  // The owner is set before OnEnable runs, since the callback may call GetTree, which goes through
  // it.
  component->m_Widget = this;
  Component* raw = component.get();
  m_Components.push_back(std::move(component));
  m_Lookups.clear();
  if (raw->m_Enabled && IsActiveInHierarchy()) {
    raw->OnEnable();
  }
}

void Widget::RemoveComponent(Component& component) {
  auto it = std::find_if(m_Components.begin(), m_Components.end(),
                         [&component](const auto& c) { return c.get() == &component; });
  if (it == m_Components.end()) {
    log::Error("Widget::RemoveComponent: '{}' has no such {}", Path(), component.TypeName());
    return;
  }
  // OnDisable runs while the component is still attached and not yet marked as removed.
  if (component.m_Enabled && IsActiveInHierarchy()) {
    component.OnDisable();
  }
  component.m_Removed = true;
  m_Lookups.clear();
  // The tree takes ownership, so the object is not destroyed inside this call and a component can
  // remove itself from one of its own methods.
  m_Tree->m_RemovedComponents.push_back(std::move(*it));
  m_Components.erase(it);
}

int Widget::StartRoutine(RoutineStep step) {
  if (!IsActiveInHierarchy()) {
    log::Error("Widget::StartRoutine: '{}' is inactive; the routine does not run", Path());
    return 0;
  }
  const int id = m_Tree->m_NextRoutineId++;
  // The first step runs at once, inside this call. A result of 0 means that nothing was left
  // running.
  if (!step(m_Tree->CurrentFrame())) {
    return 0;
  }
  // The first step may have deactivated the widget, which stops its routines.
  if (!IsActiveInHierarchy()) {
    return 0;
  }
  // The current tick is stored so that StepRoutines does not step the routine a second time in the
  // tick that started it.
  m_Routines.push_back(Routine{id, std::move(step), m_Tree->Tick(), false});
  return id;
}

void Widget::StopRoutine(int routineId) {
  std::erase_if(m_Routines, [routineId](const Routine& r) { return r.id == routineId; });
}

void Widget::StopAllRoutines() { m_Routines.clear(); }

int Widget::RunningRoutineCount() const { return static_cast<int>(m_Routines.size()); }

void Widget::StepRoutines(const FrameContext& frame, std::int64_t tick) {
  // Steps may start or stop routines and so shift m_Routines. The ids are collected first and each
  // is looked up again before its step; routines started meanwhile wait for a later call.
  std::vector<int> ids;
  ids.reserve(m_Routines.size());
  for (const auto& r : m_Routines) {
    if (r.startedTick != tick) {
      ids.push_back(r.id);
    }
  }
  for (int id : ids) {
    auto find = [this, id]() {
      return std::find_if(m_Routines.begin(), m_Routines.end(), [id](const Routine& r) { return r.id == id; });
    };
    auto it = find();
    if (it == m_Routines.end() || !IsActiveInHierarchy()) {
      continue;
    }
    RoutineStep step = it->step;  // the routine may stop itself or start others meanwhile
    const bool keep = step(frame);
    if (!keep) {
      // The step may have stopped its own routine or moved the entries, so the earlier iterator
      // cannot be used for the erase.
      if (auto again = find(); again != m_Routines.end()) {
        m_Routines.erase(again);
      }
    }
  }
}

void Widget::VisitSubtree(bool includeInactive, const std::function<void(const Widget&)>& visit) const {
  if (!includeInactive && !IsActiveInHierarchy()) {
    return;
  }
  VisitFrom(includeInactive, visit);
}

// Below an active widget a child is active in the hierarchy when it is active itself: no walk up.
void Widget::VisitFrom(bool includeInactive, const std::function<void(const Widget&)>& visit) const {
  visit(*this);
  for (const Widget* child : m_Children) {
    if (includeInactive || (child->m_ActiveSelf && !child->m_Destroyed)) {
      child->VisitFrom(includeInactive, visit);
    }
  }
}

// Unlike the const visit, this copies the child list and checks the whole chain of ancestors again
// for each child, because visit may deactivate or move widgets.
void Widget::VisitSubtreeMutable(bool includeInactive, const std::function<void(Widget&)>& visit) {
  if (!includeInactive && !IsActiveInHierarchy()) {
    return;
  }
  visit(*this);
  const auto children = m_Children;
  for (Widget* child : children) {
    if (includeInactive || child->m_ActiveSelf) {
      child->VisitSubtreeMutable(includeInactive, visit);
    }
  }
}

}  // namespace sniper::engine::ui
