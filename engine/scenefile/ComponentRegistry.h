#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scenefile/FieldReader.h"

namespace sniper::engine {

class Material;

// Component types by the name scene files use. Each entry creates the component on an object
// and hands it its fields; the writer turns it back into fields. Higher layers register their
// own types (once, at start-up) into Default(), which already holds the engine's:
// BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody, Camera, MeshRenderer,
// Projector, Light.
class ComponentRegistry {
 public:
  using CreateFn = std::function<Component&(GameObject&)>;
  using ReadFn = std::function<void(Component&, FieldReader&)>;
  using WriteFn = std::function<void(const Component&, FieldWriter&)>;

  struct Entry {
    std::string name;
    std::type_index type;
    CreateFn create;
    ReadFn read;
    WriteFn write;  // may be empty: the type's fields are then not written
  };

  // A second registration of a name is refused with one error.
  template <typename T>
  bool Register(std::string name, std::function<void(T&, FieldReader&)> read,
                std::function<void(const T&, FieldWriter&)> write = {});

  const Entry* Find(std::string_view name) const;
  // A registry for a reader that needs only some types (a content check) may let the loader pass
  // over components of types it does not hold; by default they are errors.
  void SetSkipUnknownTypes(bool skip) { m_SkipUnknownTypes = skip; }
  bool SkipsUnknownTypes() const { return m_SkipUnknownTypes; }
  const Entry* FindFor(const Component& component) const;
  std::vector<std::string> GetNames() const;

  static ComponentRegistry& Default();
  static void RegisterEngineTypes(ComponentRegistry& registry);

 private:
  bool Add(Entry entry);
  std::vector<Entry> m_Entries;
  bool m_SkipUnknownTypes = false;
};

// A material as scene files write it ({"name", "shader", "renderQueue", "floats", "ints",
// "colors", "textures"}), for components that hold one.
std::shared_ptr<Material> ReadMaterial(FieldReader& fields);
// The material in the named field, or null when the field is missing or null.
std::shared_ptr<Material> ReadOptionalMaterial(FieldReader& fields, std::string_view name);
nlohmann::json WriteMaterial(const Material& material);

template <typename T>
bool ComponentRegistry::Register(std::string name, std::function<void(T&, FieldReader&)> read,
                                 std::function<void(const T&, FieldWriter&)> write) {
  Entry entry{std::move(name), std::type_index(typeid(T)),
              [](GameObject& object) -> Component& { return object.AddComponent<T>(); },
              [read](Component& c, FieldReader& fields) {
                if (read) {
                  read(static_cast<T&>(c), fields);
                }
              },
              {}};
  if (write) {
    entry.write = [write](const Component& c, FieldWriter& fields) { write(static_cast<const T&>(c), fields); };
  }
  return Add(std::move(entry));
}

}  // namespace sniper::engine
