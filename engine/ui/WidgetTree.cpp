/*
 * Keeps the UI's widgets in a slot table and hands out handles made of a slot index and a
 * generation, so a stale handle fails its lookup instead of reaching a later widget. Destroying a
 * widget retires its slot at once but parks the object in a graveyard, which Update empties as its
 * last step; references taken earlier in the frame therefore stay usable. Update walks the active
 * hierarchy from a list of handles taken up front, running component updates first and routine
 * steps second. Raycasts walk the same hierarchy and sort the hits so that the topmost comes
 * first.
 */
#include "engine/ui/WidgetTree.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace sniper::engine::ui {

WidgetTree::WidgetTree() = default;

WidgetTree::~WidgetTree() {
  // Children first would not matter: widgets only point at each other, nothing runs on teardown.
  m_Roots.clear();
  m_Graveyard.clear();
  m_RemovedComponents.clear();
  m_Slots.clear();
}

// Reuses the most recently freed slot before growing the table. The generation is read as it
// stands, since MarkDestroyed has already advanced it; a fresh slot starts at 1, so a new handle
// is never null.
WidgetHandle WidgetTree::Allocate() {
  std::uint32_t index = 0;
  if (!m_FreeSlots.empty()) {
    index = m_FreeSlots.back();
    m_FreeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(m_Slots.size());
    m_Slots.emplace_back();
  }
  return WidgetHandle{index, m_Slots[index].generation};
}

Widget& WidgetTree::CreateWidget(std::string name, Widget* parent) {
  SNIPER_ASSERT(parent == nullptr || &parent->GetTree() == this, "the parent belongs to another tree");
  const WidgetHandle handle = Allocate();
  // The constructor is private to Widget and its friends, which rules out std::make_unique. Each
  // widget has its own heap allocation, so references to it survive m_Slots growing.
  auto widget = std::unique_ptr<Widget>(new Widget(*this, handle, std::move(name)));
  Widget& ref = *widget;
  m_Slots[handle.index].widget = std::move(widget);
  ref.m_Parent = parent;
  (parent != nullptr ? parent->m_Children : m_Roots).push_back(&ref);
  ++m_LiveCount;
  return ref;
}

Widget* WidgetTree::Get(WidgetHandle handle) const {
  if (handle.generation == 0 || handle.index >= m_Slots.size()) {
    return nullptr;
  }
  const Slot& slot = m_Slots[handle.index];
  if (slot.generation != handle.generation || !slot.widget) {
    return nullptr;
  }
  return slot.widget.get();
}

// The first root whose name matches takes the whole lookup; a later root of the same name is not
// tried. "/HUD/Panel/Title" drops the leading slash, matches the root "HUD" and passes
// "Panel/Title" on to it.
Widget* WidgetTree::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') {
    path.remove_prefix(1);
  }
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Widget* root : m_Roots) {
    if (root->Name() == first) {
      return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    }
  }
  return nullptr;
}

void WidgetTree::CloneInto(const Widget& source, Widget& copy, HandleMap& map) {
  // Records old handle to new handle for each widget copied; Clone hands the finished map to the
  // components.
  map[source.Handle()] = copy.Handle();
  copy.m_ActiveSelf = source.m_ActiveSelf;
  RectTransform& r = copy.m_Rect;
  const RectTransform& s = source.m_Rect;
  r.m_AnchorMin = s.m_AnchorMin;
  r.m_AnchorMax = s.m_AnchorMax;
  r.m_Pivot = s.m_Pivot;
  r.m_AnchoredPosition = s.m_AnchoredPosition;
  r.m_SizeDelta = s.m_SizeDelta;
  r.m_LocalZ = s.m_LocalZ;
  r.m_LocalScale = s.m_LocalScale;
  r.m_RotationDegrees = s.m_RotationDegrees;
  for (const auto& component : source.m_Components) {
    if (component->m_Removed) {
      continue;
    }
    auto clone = component->Clone();
    clone->m_Widget = &copy;
    clone->m_Removed = false;
    copy.m_Components.push_back(std::move(clone));
    // GetComponent also remembers misses, so a cached null has to go once a component is added
    // behind its back.
    copy.m_Lookups.clear();
  }
  for (const Widget* child : source.m_Children) {
    Widget& childCopy = CreateWidget(child->Name(), &copy);
    CloneInto(*child, childCopy, map);
  }
}

Widget& WidgetTree::Clone(const Widget& source, Widget* parent) {
  SNIPER_ASSERT(&source.GetTree() == this, "clone within one tree");
  HandleMap map;
  // Built inactive so no component sees OnEnable before the references are remapped.
  Widget& copy = CreateWidget(source.Name(), parent);
  CloneInto(source, copy, map);
  // CloneInto has copied the source's own flag, so it is put aside here and cleared directly,
  // without notifications. SetActive then makes the real switch after the remapping.
  const bool wantActive = copy.m_ActiveSelf;
  copy.m_ActiveSelf = false;
  // Needs the complete map: a component on the first child may refer to the last child, whose copy
  // exists only once the whole subtree is built.
  copy.VisitSubtreeMutable(true, [&map](Widget& w) {
    for (auto& c : w.m_Components) {
      c->RemapReferences(map);
    }
  });
  copy.SetActive(wantActive);
  return copy;
}

// Retires the subtree, children before their parent. The caller must already have detached the top
// widget and sent OnDisable.
void WidgetTree::MarkDestroyed(Widget& widget) {
  const auto children = widget.m_Children;
  for (Widget* child : children) {
    MarkDestroyed(*child);
  }
  widget.StopAllRoutines();
  widget.m_Destroyed = true;
  // Makes an Update in progress stop relying on its walk and check each remaining widget's
  // activity again.
  ++m_ActivationStamp;
  Slot& slot = m_Slots[widget.m_Handle.index];
  // Slot 5 at generation 3 moves to 4, so the handle 5:3 no longer resolves. On wrap-around 0 is
  // skipped, because it marks the null handle.
  ++slot.generation;
  if (slot.generation == 0) {
    slot.generation = 1;
  }
  m_Graveyard.push_back(std::move(slot.widget));
  m_FreeSlots.push_back(widget.m_Handle.index);
  --m_LiveCount;
}

void WidgetTree::Destroy(Widget& widget) {
  if (widget.m_Destroyed) {
    return;
  }
  // Runs before the detach and the generation change, so the OnDisable handlers still find the
  // parent and working handles.
  if (widget.IsActiveInHierarchy()) {
    // Components see OnDisable as the subtree leaves.
    widget.NotifyActivation(false);
  }
  widget.DetachFromParent();
  MarkDestroyed(widget);
}

void WidgetTree::Destroy(WidgetHandle handle) {
  Widget* widget = Get(handle);
  if (widget == nullptr) {
    log::Error("WidgetTree::Destroy: no widget with handle {}:{}", handle.index, handle.generation);
    return;
  }
  Destroy(*widget);
}

void WidgetTree::SetScreenSize(int widthPixels, int heightPixels) {
  // Keeps both sides at least 1, so a 0 by 720 window is stored as 1 by 720.
  m_ScreenWidth = std::max(1, widthPixels);
  m_ScreenHeight = std::max(1, heightPixels);
}

std::optional<glm::vec2> WidgetTree::FindSpriteSize(const std::string& spriteName) const {
  auto it = m_SpriteSizes.find(spriteName);
  if (it == m_SpriteSizes.end()) {
    return std::nullopt;
  }
  return it->second;
}

void WidgetTree::SetSpriteSlice(const std::string& spriteName, const SpriteSlice& slice) {
  m_SpriteSlices[spriteName] = slice;
  m_SpriteSizes[spriteName] = slice.size;
}

// The pointer aims into a map node: adding other sprites leaves it valid, and setting the same
// name again overwrites the slice it points to.
const SpriteSlice* WidgetTree::FindSpriteSlice(std::string_view spriteName) const {
  const auto it = m_SpriteSlices.find(spriteName);
  return it != m_SpriteSlices.end() ? &it->second : nullptr;
}

void WidgetTree::BeginFrame(const FrameContext& frame) {
  m_Frame = frame;
  ++m_Tick;
}

void WidgetTree::Update() {
  // Kept buffers: the walk runs every frame (a local set should an update run an update).
  std::vector<WidgetHandle> nestedOrder;
  std::vector<Component*> nestedComponents;
  std::vector<WidgetHandle>& order = m_Updating ? nestedOrder : m_UpdateOrder;
  std::vector<Component*>& components = m_Updating ? nestedComponents : m_UpdateComponents;
  const bool outer = !m_Updating;
  m_Updating = true;
  order.clear();
  for (std::size_t r = 0; r < m_Roots.size(); ++r) {
    m_Roots[r]->VisitSubtree(false, [&order](const Widget& w) { order.push_back(w.Handle()); });
  }
  // Every widget walked was active then; until something is switched off, moved or destroyed
  // (the stamp) that still holds, and the walks up the tree to check it can be skipped.
  const std::uint64_t stamp = m_ActivationStamp;
  // Handles rather than pointers, since an update may destroy widgets further down the list; those
  // resolve to null and are skipped. Widgets created during the walk are not in the list and wait
  // for the next Update.
  for (const WidgetHandle handle : order) {
    Widget* w = Get(handle);
    if (w == nullptr || (m_ActivationStamp != stamp && !w->IsActiveInHierarchy())) {
      continue;
    }
    components.clear();
    // Copied because OnUpdate may add components and so reallocate m_Components under the loop.
    for (auto& c : w->m_Components) {
      components.push_back(c.get());
    }
    for (Component* c : components) {
      const bool live = m_ActivationStamp == stamp ? c->m_Enabled && !c->m_Removed : c->IsActiveAndEnabled();
      if (live) {
        c->OnUpdate(m_Frame);
      }
    }
  }
  // A second pass, so routines see the results of all component updates of this frame.
  for (const WidgetHandle handle : order) {
    Widget* w = Get(handle);
    if (w != nullptr && (m_ActivationStamp == stamp || w->IsActiveInHierarchy())) {
      w->StepRoutines(m_Frame, m_Tick);
    }
  }
  if (outer) {
    m_Updating = false;
  }
  FreeDestroyed();
}

void WidgetTree::FreeDestroyed() {
  // Freeing may not destroy more widgets, but be safe against it.
  while (!m_Graveyard.empty() || !m_RemovedComponents.empty()) {
    // Moved into locals that die at the end of each pass. Anything a destructor queues lands in
    // the emptied members and is picked up by the next pass.
    auto graveyard = std::move(m_Graveyard);
    auto removed = std::move(m_RemovedComponents);
    m_Graveyard.clear();
    m_RemovedComponents.clear();
  }
}

void WidgetTree::NotifyApplicationFocus(bool focused) {
  // Collected before any callback runs, so a handler may change the tree; each component's state
  // is then checked again just before its call.
  std::vector<Component*> all;
  for (Widget* root : m_Roots) {
    root->VisitSubtree(false, [&all](const Widget& w) {
      for (const auto& c : w.m_Components) {
        all.push_back(c.get());
      }
    });
  }
  for (Component* c : all) {
    if (c->IsActiveAndEnabled()) {
      c->OnApplicationFocus(focused);
    }
  }
}

namespace {

bool UnderRaycaster(const Widget& w) {
  for (const Widget* p = &w; p != nullptr; p = p->Parent()) {
    if (const auto* r = p->GetComponent<GraphicRaycaster>(); r != nullptr && r->IsEnabled()) {
      return true;
    }
  }
  return false;
}

// Starts at the parent: a mask clips what lies below it, not its own widget.
bool InsideMasks(const Widget& w, glm::vec2 point) {
  for (const Widget* p = w.Parent(); p != nullptr; p = p->Parent()) {
    if (const auto* m = p->GetComponent<Mask>(); m != nullptr && m->IsEnabled()) {
      if (!p->Rect().ContainsScreenPoint(point)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

std::vector<RaycastHit> WidgetTree::RaycastAll(glm::vec2 screenPoint) const {
  std::vector<RaycastHit> hits;
  int drawIndex = 0;
  for (Widget* root : m_Roots) {
    root->VisitSubtree(false, [&](const Widget& w) {
      // Counts every visited widget, with or without a graphic, and runs on across roots, so a
      // later root ranks above an earlier one.
      const int index = drawIndex++;
      for (const auto& c : w.AllComponents()) {
        Graphic* graphic = c->AsGraphic();
        if (graphic == nullptr || !graphic->IsEnabled() || !graphic->GetRaycastTarget()) {
          continue;
        }
        // The point test first: it turns most graphics away before the walks up the tree.
        if (!w.Rect().ContainsScreenPoint(screenPoint)) {
          continue;
        }
        const Canvas* canvas = graphic->GetCanvas();
        if (canvas == nullptr || !UnderRaycaster(w) ||
            !CanvasGroup::AllowsRaycasts(w) || !InsideMasks(w, screenPoint) ||
            !graphic->IsRaycastLocationValid(screenPoint)) {
          continue;
        }
        hits.push_back(RaycastHit{graphic, const_cast<Widget*>(&w), canvas->EffectiveSortingOrder(), index});
      }
    });
  }
  // Higher sorting order first, then the later drawn. Hits of (order 0, index 7), (5, 2) and (0,
  // 9) come out as (5, 2), (0, 9), (0, 7). Graphics on one widget tie and keep their component
  // order.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.sortingOrder != b.sortingOrder) {
      return a.sortingOrder > b.sortingOrder;
    }
    return a.drawIndex > b.drawIndex;
  });
  return hits;
}

std::optional<RaycastHit> WidgetTree::Raycast(glm::vec2 screenPoint) const {
  auto hits = RaycastAll(screenPoint);
  if (hits.empty()) {
    return std::nullopt;
  }
  return hits.front();
}

}  // namespace sniper::engine::ui
