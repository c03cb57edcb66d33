/*
 * Runs the life of scene objects and their components: creation, cloning, activation, frame steps,
 * lookup and destruction. Destruction has two stages: objects and components are first marked and
 * their handles released, then CollectDestroyed frees the memory at the end of the late frame
 * step, so a walk in progress keeps valid pointers. Two indexes avoid full walks: a list of
 * objects with stepping components sorted by instance id, and per-type component lists sorted by
 * tree order. Version and order stamps tell when a position or a sorting is out of date.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/physics/PhysicsWorld.h"

namespace sniper::engine {

namespace {
// Shared by all scenes and only ever increased, so comparing two ids tells which object was made
// first. WalkSteppedObjects depends on that order.
std::int32_t s_NextInstanceId = 1;
}

Component::~Component() = default;

Transform& Component::GetTransform() const { return m_GameObject->GetTransform(); }
Scene& Component::GetScene() const { return m_GameObject->GetScene(); }

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) {
    return;
  }
  m_Enabled = enabled;
  RefreshLive();
}

// Calls a hook only when the live state changes, so repeated calls are harmless. Before the
// component is awake it does nothing, which keeps OnEnable from running ahead of OnAwake. m_Live
// is stored before the hook runs, so code inside the hook already sees the new state.
void Component::RefreshLive() {
  if (!m_Awake) {
    return;
  }
  const bool live = m_Enabled && !m_Destroyed && m_GameObject != nullptr && m_GameObject->IsActiveInHierarchy() &&
                    !m_GameObject->IsDestroyed();
  if (live == m_Live) {
    return;
  }
  m_Live = live;
  if (live) {
    OnEnable();
  } else {
    OnDisable();
  }
}

GameObject::GameObject(Scene& scene, std::string name)
    : m_Scene(&scene), m_Name(std::move(name)), m_InstanceId(s_NextInstanceId++), m_Transform(*this) {
  m_Slot = detail::RegisterObject(this);
}

// For an object that went through DestroyRecursive the slot has already been released; the
// generation test then turns this second release into a no-op, even if the slot has a new owner.
GameObject::~GameObject() { detail::ReleaseObject(m_Slot); }

GameObject* GameObject::GetParent() const {
  Transform* parent = m_Transform.GetParent();
  return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
  if (m_ActiveSelf == active || m_Destroyed) {
    return;
  }
  m_ActiveSelf = active;
  RefreshActiveInHierarchy();
}

// Stops where the value does not change, since the objects below depend on this value and their
// own flags alone. For example, deactivating a child of an inactive parent changes its own flag
// but calls no hooks. Parents are updated before children because each child reads its parent's
// stored value. The loops use indexes and read the size again each time, as a hook may add
// components or children.
void GameObject::RefreshActiveInHierarchy() {
  const GameObject* parent = GetParent();
  const bool value = m_ActiveSelf && !m_Destroyed && (parent == nullptr || parent->m_ActiveInHierarchy);
  if (value == m_ActiveInHierarchy) {
    return;
  }
  m_ActiveInHierarchy = value;
  for (std::size_t i = 0; i < m_Components.size(); ++i) {
    m_Components[i]->RefreshLive();
  }
  for (std::size_t i = 0; i < m_Transform.GetChildCount(); ++i) {
    m_Transform.GetChild(i).GetGameObject().RefreshActiveInHierarchy();
  }
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    log::Error("GameObject::SetLayer: layer {} of '{}' is outside 0..31", layer, m_Name);
    return;
  }
  if (m_Layer != layer) {
    m_Layer = layer;
    m_Transform.ReportToPhysics();
  }
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (std::size_t i = 0; i < m_Transform.GetChildCount(); ++i) {
    m_Transform.GetChild(i).GetGameObject().SetLayerRecursively(layer);
  }
}

// Makes the component findable before its first hook: owner, slot and lists are in place when
// OnAwake runs, and remembered lookups are dropped because one may hold a null answer for this
// type. RefreshLive comes after OnAwake, so a component that disables itself in OnAwake gets no
// OnEnable.
Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.m_GameObject = this;
  ref.m_Slot = detail::RegisterComponent(&ref);
  m_Components.push_back(std::move(component));
  ForgetLookups();
  m_Scene->AddToLists(ref);
  if (ref.m_TakesFrameSteps) {
    m_Scene->AddToStepped(*this);
  }
  // While awakening is deferred, the component is kept as a handle, so one destroyed before
  // EndDeferredAwake is skipped there.
  if (m_Scene->m_DeferAwake > 0) {
    m_Scene->m_PendingAwake.emplace_back(&ref);
    return ref;
  }
  ref.m_Awake = true;
  ref.OnAwake();
  ref.RefreshLive();
  return ref;
}

Scene::Scene(std::string name) : m_Name(std::move(name)), m_Physics(std::make_unique<PhysicsWorld>()) {}

Scene::~Scene() {
  // Destroying from the back ends only because DetachFromParent takes the object out of m_Roots.
  // Destroy runs the hooks while the scene's members, physics included, still exist.
  while (!m_Roots.empty()) {
    Destroy(m_Roots.back()->GetGameObject());
  }
  CollectDestroyed();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& ref = *object;
  // Appending keeps m_Objects in creation order. The object joins the roots first and is then
  // moved under the parent, if one is given.
  m_Objects.push_back(std::move(object));
  ref.m_Transform.AttachTo(nullptr, m_Roots.size());
  if (parent != nullptr) {
    ref.m_Transform.SetParent(parent, false);
  }
  return ref;
}

namespace {

// Translates references from a cloned subtree to its copy. Whatever has no entry comes back
// unchanged, including a null or a reference to something outside the subtree.
class PairCloneMap : public CloneMap {
 public:
  explicit PairCloneMap(const std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
    for (const auto& [original, copy] : pairs) {
      m_Objects[original] = copy;
    }
  }
  void AddComponent(const Component* original, Component* copy) { m_Components[original] = copy; }

  ObjectHandle Map(ObjectHandle original) const override {
    GameObject* object = original.Get();
    auto it = m_Objects.find(object);
    return it == m_Objects.end() ? original : ObjectHandle(it->second);
  }
  Component* Map(const Component* original) const override {
    auto it = m_Components.find(original);
    return it == m_Components.end() ? const_cast<Component*>(original) : it->second;
  }

 private:
  std::unordered_map<const GameObject*, GameObject*> m_Objects;
  std::unordered_map<const Component*, Component*> m_Components;
};

}  // namespace

// Copies names, tags, layers, active flags and local transforms, but no components; Instantiate
// adds those once the whole tree exists. Pairs are recorded parent first. The file id is not
// copied, so the copy has an empty one like other objects made at run time.
GameObject& Scene::CloneTree(const GameObject& original, Transform* parent,
                             std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, original.m_Name));
  GameObject& copy = *object;
  m_Objects.push_back(std::move(object));
  copy.m_Tag = original.m_Tag;
  copy.m_Layer = original.m_Layer;
  copy.m_ActiveSelf = original.m_ActiveSelf;
  // Built inactive so that no hook runs before the whole copy exists.
  copy.m_ActiveInHierarchy = false;
  copy.m_Transform.m_LocalPosition = original.m_Transform.m_LocalPosition;
  copy.m_Transform.m_LocalRotation = original.m_Transform.m_LocalRotation;
  copy.m_Transform.m_LocalScale = original.m_Transform.m_LocalScale;
  copy.m_Transform.AttachTo(parent, static_cast<std::size_t>(-1));
  copy.m_Transform.MarkDirty();
  pairs.emplace_back(&original, &copy);
  for (std::size_t i = 0; i < original.m_Transform.GetChildCount(); ++i) {
    CloneTree(original.m_Transform.GetChild(i).GetGameObject(), &copy.m_Transform, pairs);
  }
  return copy;
}

// Works in phases over the whole copy: objects, then components, then remapped references, then
// OnAwake, and last activation. Each phase finishes before the next starts, so a hook on one
// copied object can rely on the others being complete.
GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  // A copy made straight under the original's own subtree would be copied into itself without
  // end: it is built at the root and moved under the parent once whole.
  const bool insideOriginal = parent != nullptr && (parent == &original.m_Transform || parent->IsChildOf(original.m_Transform));
  GameObject& root = CloneTree(original, insideOriginal ? nullptr : parent, pairs);
  if (insideOriginal) {
    root.m_Transform.DetachFromParent();
    root.m_Transform.AttachTo(parent, static_cast<std::size_t>(-1));
    root.m_Transform.MarkDirty();
  }
  root.m_Name += "(Clone)";
  PairCloneMap map(pairs);
  std::vector<Component*> added;
  for (const auto& [from, to] : pairs) {
    for (const auto& component : from->m_Components) {
      if (component->IsDestroyed()) {
        continue;
      }
      if (!component->m_Cloner) {
        log::Error("Scene::Instantiate: a component of '{}' cannot be copied and is left out", from->m_Name);
        continue;
      }
      std::unique_ptr<Component> clone = component->m_Cloner(*component);
      // Component's copy constructor carries over only the enabled flag, so the cloner, step flag,
      // owner and slot are set here. The copied cloner lets the copy itself be instantiated later.
      clone->m_Cloner = component->m_Cloner;
      clone->m_TakesFrameSteps = component->m_TakesFrameSteps;
      clone->m_GameObject = to;
      clone->m_Slot = detail::RegisterComponent(clone.get());
      map.AddComponent(component.get(), clone.get());
      added.push_back(clone.get());
      Component& ref = *clone;
      to->m_Components.push_back(std::move(clone));
      to->ForgetLookups();
      AddToLists(ref);
      if (ref.m_TakesFrameSteps) {
        AddToStepped(*to);
      }
    }
  }
  // Waits until all the clones are in the map, because a component may refer to one that was
  // copied after it.
  for (Component* c : added) {
    c->RemapReferences(map);
  }
  for (Component* c : added) {
    c->m_Awake = true;
    c->OnAwake();
  }
  // The copies were built inactive, so this call raises the flags from the root down and triggers
  // OnEnable where it applies. If the root's own flag is off or its parent is inactive, nothing
  // changes and the copy stays dormant.
  root.RefreshActiveInHierarchy();
  return root;
}

// Goes depth first from the last child to the first, so the hooks of the objects below run before
// those of their parent.
void Scene::DestroyRecursive(GameObject& object) {
  for (std::size_t i = object.m_Transform.GetChildCount(); i > 0; --i) {
    DestroyRecursive(object.m_Transform.GetChild(i - 1).GetGameObject());
  }
  // Marks and switches off the components in a pass of their own, so OnDisable has run for this
  // object's live components before the loop below starts on OnDestroy.
  for (auto& component : object.m_Components) {
    if (!component->m_Destroyed) {
      component->m_Destroyed = true;
      // Lookups made by the hooks below must no longer find it.
      object.ForgetLookups();
      component->RefreshLive();
    }
  }
  for (auto& component : object.m_Components) {
    if (component->m_Awake) {
      component->OnDestroy();
    }
    detail::ReleaseComponent(component->m_Slot);
  }
  // Set after the hooks, so an ObjectHandle to this object still resolves inside OnDisable and
  // OnDestroy. From here on such handles read as null, while the memory stays until
  // CollectDestroyed.
  object.m_Destroyed = true;
  object.m_ActiveInHierarchy = false;
  object.ForgetLookups();
  detail::ReleaseObject(object.m_Slot);
  m_ListsHoldDestroyed = true;
  m_HasDestroyedObjects = true;
}

void Scene::Destroy(GameObject& object) {
  if (object.m_Destroyed) {
    return;
  }
  if (object.m_Scene != this) {
    log::Error("Scene::Destroy: '{}' belongs to another scene", object.m_Name);
    return;
  }
  DestroyRecursive(object);
  // Only the top of the subtree is unlinked, and only after the hooks, which can therefore still
  // reach the parent. The objects below stay linked to each other and are freed together.
  object.m_Transform.DetachFromParent();
}

void Scene::DestroyComponent(Component& component) {
  if (component.m_Destroyed) {
    return;
  }
  // Marked before the hooks, so lookups made in them pass over this component, and RefreshLive
  // sees it as no longer live and calls OnDisable if it was. The slot is released last, so
  // existing handles still resolve during the hooks.
  component.m_Destroyed = true;
  component.m_GameObject->ForgetLookups();
  component.RefreshLive();
  if (component.m_Awake) {
    component.OnDestroy();
  }
  detail::ReleaseComponent(component.m_Slot);
  // The memory stays until CollectDestroyed: a frame step may still be walking this list.
  m_HasDestroyedComponents = true;
  m_ListsHoldDestroyed = true;
}

// Clears the raw pointers out of the type lists and the stepped list before freeing what they
// point to. The flags make a call with nothing destroyed cheap. It must not run during a walk of
// the objects or their components.
void Scene::CollectDestroyed() {
  if (m_ListsHoldDestroyed) {
    m_ListsHoldDestroyed = false;
    for (auto& list : m_TypeLists) {
      std::erase_if(list->items, [](const TypedComponent& entry) { return entry.component->m_Destroyed; });
    }
    if (std::erase_if(m_SteppedObjects, [](const GameObject* object) { return object->m_Destroyed; }) > 0) {
      ++m_SteppedVersion;
    }
  }
  if (m_HasDestroyedComponents) {
    m_HasDestroyedComponents = false;
    for (auto& object : m_Objects) {
      if (!object->m_Destroyed) {
        std::erase_if(object->m_Components, [](const auto& c) { return c->m_Destroyed; });
      }
    }
  }
  if (!m_HasDestroyedObjects) {
    return;
  }
  m_HasDestroyedObjects = false;
  // Children of a destroyed object are destroyed too; their Transforms point at each other only.
  std::vector<std::unique_ptr<GameObject>> dead;
  // Moves the dead objects out first, so m_Objects holds no destroyed entry by the time
  // destructors run. Their components are then freed while all the dead objects still exist, so a
  // component's destructor can still reach its owner.
  for (auto& object : m_Objects) {
    if (object->m_Destroyed) {
      dead.push_back(std::move(object));
    }
  }
  std::erase_if(m_Objects, [](const auto& o) { return o == nullptr; });
  for (auto& object : dead) {
    object->m_Components.clear();
  }
  dead.clear();
}

// Visits a parent before its children. Skipping an inactive object skips everything below it too,
// since nothing under it can be active in the hierarchy.
void Scene::ForEachInTree(Transform& root, const std::function<void(GameObject&)>& visit, bool includeInactive) const {
  GameObject& object = root.GetGameObject();
  if (!includeInactive && !object.IsActiveInHierarchy()) {
    return;
  }
  visit(object);
  for (std::size_t i = 0; i < root.GetChildCount(); ++i) {
    ForEachInTree(root.GetChild(i), visit, includeInactive);
  }
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
  for (std::size_t i = 0; i < m_Roots.size(); ++i) {
    ForEachInTree(*m_Roots[i], visit, includeInactive);
  }
}

std::size_t Scene::GetObjectCount() const {
  return static_cast<std::size_t>(std::count_if(m_Objects.begin(), m_Objects.end(),
                                                [](const auto& o) { return !o->IsDestroyed(); }));
}

// With a slash, the part before the first one names a root and the rest is searched from that
// root: "Rig/Arm/Hand" looks for "Arm/Hand" under each root called "Rig" until one gives a result.
// Without a slash, the first match in depth-first order wins; the walk has no early exit, so the
// null test keeps later matches from replacing it.
GameObject* Scene::Find(std::string_view nameOrPath, bool includeInactive) const {
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (Transform* root : m_Roots) {
      if (root->GetGameObject().GetName() != rootName) {
        continue;
      }
      Transform* found = root->Find(nameOrPath.substr(slash + 1));
      if (found != nullptr && (includeInactive || found->GetGameObject().IsActiveInHierarchy())) {
        return &found->GetGameObject();
      }
    }
    return nullptr;
  }
  GameObject* result = nullptr;
  ForEachObject(
      [&](GameObject& object) {
        if (result == nullptr && object.GetName() == nameOrPath) {
          result = &object;
        }
      },
      includeInactive);
  return result;
}

std::vector<GameObject*> Scene::FindAll(std::string_view name, bool includeInactive) const {
  std::vector<GameObject*> result;
  ForEachObject(
      [&](GameObject& object) {
        if (object.GetName() == name) {
          result.push_back(&object);
        }
      },
      includeInactive);
  return result;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  GameObject* result = nullptr;
  ForEachObject(
      [&](GameObject& object) {
        if (result == nullptr && object.CompareTag(tag)) {
          result = &object;
        }
      },
      false);
  return result;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> result;
  ForEachObject(
      [&](GameObject& object) {
        if (object.CompareTag(tag)) {
          result.push_back(&object);
        }
      },
      false);
  return result;
}

// Walks the objects that have a component taking frame steps, in creation order, as a walk of
// every object would: objects made during the walk wait for the next frame, and an older object
// that gains such a component during the walk is still reached if the walk has not passed it.
template <typename Visit>
void Scene::WalkSteppedObjects(const Visit& visit) {
  const std::int32_t lastAtStart = s_NextInstanceId - 1;
  std::int32_t passed = 0;
  std::size_t next = 0;
  std::uint64_t version = m_SteppedVersion;
  while (true) {
    // The list changed during the walk, so the position is found again from the last id passed.
    // With ids 3, 5, 9 and 5 just visited, inserting 4 shifts 9 to index 3; the search for the
    // first id above 5 lands there, and 5 is not visited twice.
    if (version != m_SteppedVersion) {
      version = m_SteppedVersion;
      next = static_cast<std::size_t>(
          std::upper_bound(m_SteppedObjects.begin(), m_SteppedObjects.end(), passed,
                           [](std::int32_t id, const GameObject* object) { return id < object->m_InstanceId; }) -
          m_SteppedObjects.begin());
    }
    if (next >= m_SteppedObjects.size()) {
      return;
    }
    GameObject* object = m_SteppedObjects[next++];
    // The list is sorted by id, so everything from here on was also made after the walk began.
    if (object->m_InstanceId > lastAtStart) {
      return;
    }
    passed = object->m_InstanceId;
    if (object->IsActiveInHierarchy()) {
      visit(*object);
    }
  }
}

void Scene::FrameStep(const FrameContext& frame) {
  WalkSteppedObjects([&frame](GameObject& object) {
    // Counted before any hook runs, so a component added during the step waits for the next frame.
    // Growth of the vector does not move the components themselves, which are held by pointer.
    const std::size_t components = object.m_Components.size();
    for (std::size_t c = 0; c < components && c < object.m_Components.size(); ++c) {
      Component* component = object.m_Components[c].get();
      // A component without a hook of its own (a collider, a renderer) has nothing to run.
      if (!component->m_TakesFrameSteps || !component->IsActiveAndEnabled()) {
        continue;
      }
      if (!component->m_Started) {
        component->m_Started = true;
        component->OnStart();
        // OnStart may disable or destroy its own component or deactivate the object, and then the
        // frame step must not follow.
        if (!component->IsActiveAndEnabled()) {
          continue;
        }
      }
      component->OnFrameStep(frame);
    }
  });
}

void Scene::LateFrameStep(const FrameContext& frame) {
  WalkSteppedObjects([&frame](GameObject& object) {
    const std::size_t components = object.m_Components.size();
    for (std::size_t c = 0; c < components && c < object.m_Components.size(); ++c) {
      Component* component = object.m_Components[c].get();
      // A component that became live after this frame's FrameStep had passed is not started yet;
      // its late steps begin once OnStart has run.
      if (component->m_TakesFrameSteps && component->IsActiveAndEnabled() && component->m_Started) {
        component->OnLateFrameStep(frame);
      }
    }
  });
  // Both walks of the frame are over, so the memory of what was destroyed can go.
  CollectDestroyed();
}

// Keeps one entry per object however many stepping components it has, inserted by id: 5 goes
// between 2 and 8. The entry stays until the object is destroyed. The version bump makes a walk in
// progress find its place again.
void Scene::AddToStepped(GameObject& object) {
  if (object.m_Stepped) {
    return;
  }
  object.m_Stepped = true;
  const auto at = std::upper_bound(m_SteppedObjects.begin(), m_SteppedObjects.end(), object.m_InstanceId,
                                   [](std::int32_t id, const GameObject* other) { return id < other->m_InstanceId; });
  m_SteppedObjects.insert(at, &object);
  ++m_SteppedVersion;
}

// Raising the order stamp makes the tree indexes and the sorted type lists out of date at once;
// they are rebuilt on demand. The shortcut avoids that when objects are appended: with indexes 0
// to 9 in use and current, the new leaf takes 10.
void Scene::NoteAttached(GameObject& object, bool asLastLeaf) {
  // A new last leaf keeps every other object's place: it just takes the next index.
  if (asLastLeaf && m_TreeIndexStamp == m_OrderStamp) {
    object.m_TreeIndex = m_NextTreeIndex++;
    return;
  }
  ++m_OrderStamp;
}

// Numbers the objects parent first, without recursion. Children are pushed in reverse so that the
// first is popped first: roots A (children B, C) and D get A 0, B 1, C 2, D 3. The stack is a
// member, so its storage is reused.
void Scene::RefreshTreeIndex() const {
  if (m_TreeIndexStamp == m_OrderStamp) {
    return;
  }
  std::int64_t index = 0;
  std::vector<Transform*>& stack = m_TreeWalkStack;
  stack.clear();
  for (std::size_t i = m_Roots.size(); i > 0; --i) {
    stack.push_back(m_Roots[i - 1]);
  }
  while (!stack.empty()) {
    Transform* transform = stack.back();
    stack.pop_back();
    transform->GetGameObject().m_TreeIndex = index++;
    for (std::size_t i = transform->GetChildCount(); i > 0; --i) {
      stack.push_back(&transform->GetChild(i - 1));
    }
  }
  m_NextTreeIndex = index;
  m_TreeIndexStamp = m_OrderStamp;
}

void Scene::AddToLists(Component& component) {
  for (auto& list : m_TypeLists) {
    void* typed = list->cast(component);
    if (typed == nullptr) {
      continue;
    }
    const GameObject& object = *component.m_GameObject;
    // Appending keeps a sorted list sorted unless its last entry lies later in the tree. If that
    // entry has index 12 and the new object 7, sortedAt is cleared and ListOf sorts again at the
    // next request.
    if (list->sortedAt == m_OrderStamp && !list->items.empty() &&
        list->items.back().component->m_GameObject->m_TreeIndex > object.m_TreeIndex) {
      list->sortedAt = 0;
    }
    list->items.push_back(TypedComponent{&component, typed});
  }
}

// Builds the list for a type on its first request; later AddToLists extends it and a changed order
// stamp causes a new sort. The result refers to the stored list itself, so attaching a matching
// component while looping over it can invalidate iterators. Destroyed components stay in it until
// CollectDestroyed.
const std::vector<Scene::TypedComponent>& Scene::ListOf(const void* key, CastFn cast) const {
  for (auto& list : m_TypeLists) {
    if (list->key != key) {
      continue;
    }
    if (list->sortedAt != m_OrderStamp) {
      RefreshTreeIndex();
      // Components of one object share a tree index; the stable sort keeps them in the order they
      // were added.
      std::stable_sort(list->items.begin(), list->items.end(), [](const TypedComponent& a, const TypedComponent& b) {
        return a.component->m_GameObject->m_TreeIndex < b.component->m_GameObject->m_TreeIndex;
      });
      list->sortedAt = m_OrderStamp;
    }
    return list->items;
  }
  auto list = std::make_unique<TypeList>();
  list->key = key;
  list->cast = cast;
  RefreshTreeIndex();
  ForEachObject([&](GameObject& object) {
    for (const auto& component : object.m_Components) {
      if (component->m_Destroyed) {
        continue;
      }
      if (void* typed = cast(*component)) {
        list->items.push_back(TypedComponent{component.get(), typed});
      }
    }
  });
  list->sortedAt = m_OrderStamp;
  m_TypeLists.push_back(std::move(list));
  return m_TypeLists.back()->items;
}

// The callbacks capture this scene, so Detach has to be called with the same scheduler before the
// scene goes away. Without a time source, physics falls back to the default fixed step.
void Scene::Attach(FrameScheduler& scheduler) {
  m_SchedulerTokens.push_back(
      scheduler.Add(FrameStage::Entities, "scene frame step", [this](const FrameContext& f) { FrameStep(f); }));
  m_SchedulerTokens.push_back(scheduler.Add(FrameStage::Physics, "physics", [this](const FrameContext& f) {
    m_Physics->Advance(f.gameDeltaSeconds, f.time != nullptr ? f.time->GetFixedDeltaTime() : Time::kDefaultFixedDeltaTime);
  }));
  m_SchedulerTokens.push_back(
      scheduler.Add(FrameStage::LateUpdate, "scene late frame step", [this](const FrameContext& f) { LateFrameStep(f); }));
}

void Scene::BeginDeferredAwake() { ++m_DeferAwake; }

// Deferrals nest, and only the call that ends the outermost one acts; a call without a matching
// begin does nothing. Every pending component gets OnAwake before the first OnEnable, so they can
// find each other awake. With run false the list is dropped and those components stay unawakened,
// so they get neither OnEnable nor OnDestroy.
void Scene::EndDeferredAwake(bool run) {
  if (m_DeferAwake == 0 || --m_DeferAwake > 0) {
    return;
  }
  // Taken into a local list because hooks may add components, or start a new deferral, while the
  // loops below run.
  std::vector<ComponentHandle<Component>> pending = std::move(m_PendingAwake);
  m_PendingAwake.clear();
  if (!run) {
    return;
  }
  for (const auto& handle : pending) {
    if (Component* c = handle.Get()) {
      c->m_Awake = true;
      c->OnAwake();
    }
  }
  for (const auto& handle : pending) {
    if (Component* c = handle.Get()) {
      c->RefreshLive();
    }
  }
}

void Scene::Detach(FrameScheduler& scheduler) {
  for (int token : m_SchedulerTokens) {
    scheduler.Remove(token);
  }
  m_SchedulerTokens.clear();
}

const char* ToString(FogMode mode) {
  switch (mode) {
    case FogMode::Linear: return "Linear";
    case FogMode::Exponential: return "Exponential";
    case FogMode::ExponentialSquared: return "ExponentialSquared";
  }
  // Reached only for a value outside the named modes, such as one cast from an integer.
  return "Unknown";
}

}  // namespace sniper::engine
