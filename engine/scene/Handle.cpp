/*
 * Backs the checked handles with two tables, one for objects and one for components, in which a
 * reference is a slot index plus a generation. Registering fills a slot, releasing empties it and
 * moves its generation on, and resolving gives the pointer only while both generations agree. The
 * tables take no lock.
 */
#include "engine/scene/Handle.h"

#include <vector>

#include "engine/scene/Component.h"

namespace sniper::engine::detail {

namespace {

struct Slot {
  void* pointer = nullptr;
  std::uint32_t generation = 1;
};

struct SlotTable {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;

  SlotRef Register(void* pointer) {
    std::uint32_t index = 0;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
    }
    slots[index].pointer = pointer;
    return SlotRef{index, slots[index].generation};
  }

  // A stale or repeated release fails the generation test and does nothing. If slot 5 is released
  // at generation 3 it moves to 4, so a reference {5, 3} no longer resolves even after the slot is
  // reused.
  void Release(SlotRef ref) {
    if (ref.index >= slots.size() || slots[ref.index].generation != ref.generation) {
      return;
    }
    Slot& slot = slots[ref.index];
    slot.pointer = nullptr;
    // Skips 0 on wrap-around, because generation 0 marks a reference that was never set.
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    free.push_back(ref.index);
  }

  void* Resolve(SlotRef ref) const {
    if (ref.generation == 0 || ref.index >= slots.size() || slots[ref.index].generation != ref.generation) {
      return nullptr;
    }
    return slots[ref.index].pointer;
  }
};

SlotTable& Objects() {
  static SlotTable table;
  return table;
}

SlotTable& Components() {
  static SlotTable table;
  return table;
}

}  // namespace

SlotRef RegisterObject(GameObject* object) { return Objects().Register(object); }
void ReleaseObject(SlotRef ref) { Objects().Release(ref); }
GameObject* ResolveObject(SlotRef ref) { return static_cast<GameObject*>(Objects().Resolve(ref)); }
SlotRef RegisterComponent(Component* component) { return Components().Register(component); }
void ReleaseComponent(SlotRef ref) { Components().Release(ref); }
Component* ResolveComponent(SlotRef ref) { return static_cast<Component*>(Components().Resolve(ref)); }

SlotRef SlotOf(const Component* component) {
  if (component == nullptr || component->IsDestroyed()) {
    return {};
  }
  return component->m_Slot;
}

}  // namespace sniper::engine::detail
