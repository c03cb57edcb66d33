#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "framework/entity/EntityLogic.h"

namespace sniper::framework {

// Entity logic classes by name and by type, each with the class it derives from, so a show can
// ask "is the asset's logic the requested type or derived from it" at run time. Abstract classes
// are registered without a creator: they can be requested but never made.
class EntityLogicFactory {
 public:
  struct Entry {
    std::string name;
    std::type_index type;
    std::optional<std::type_index> base;
    std::function<std::unique_ptr<EntityLogic>()> create;  // empty for abstract classes
  };

  EntityLogicFactory();

  // Base must be EntityLogic or a class derived from it (registered before or not).
  template <typename T, typename Base = EntityLogic>
  bool Register(std::string name) {
    static_assert(std::is_base_of_v<EntityLogic, T>, "entity logics derive from EntityLogic");
    static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
    std::function<std::unique_ptr<EntityLogic>()> create;
    if constexpr (!std::is_abstract_v<T>) {
      create = [] { return std::make_unique<T>(); };
    }
    std::optional<std::type_index> base;
    if constexpr (!std::is_same_v<T, Base>) {
      base = std::type_index(typeid(Base));
    }
    return Add(Entry{std::move(name), std::type_index(typeid(T)), base, std::move(create)});
  }

  // False, with one error line, for an empty name or a name or type already registered.
  bool Add(Entry entry);

  const Entry* Find(std::string_view name) const;
  const Entry* Find(std::type_index type) const;
  // True when type is base itself or reaches it through the registered base classes.
  bool IsSameOrDerived(std::type_index type, std::type_index base) const;
  int Count() const { return static_cast<int>(m_ByType.size()); }

 private:
  std::unordered_map<std::type_index, Entry> m_ByType;
  std::map<std::string, std::type_index, std::less<>> m_ByName;
};

}  // namespace sniper::framework
