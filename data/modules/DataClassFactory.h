#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/modules/Data.h"

namespace sniper::data {

// Resolves a configured class name to a module class and makes an instance of it. The modules
// of the layers above data register themselves here from the composition root.
class DataClassFactory {
 public:
  using Creator = std::function<std::unique_ptr<IData>()>;

  // Registers T under its full class name (DataClassNameOf<T>), the text Name() gives.
  template <typename T>
  bool Register() {
    static_assert(std::is_base_of_v<IData, T>, "only data modules can be registered");
    return Register(DataClassNameOf<T>(), [] { return std::make_unique<T>(); });
  }
  // False (and one error line) for an empty name or creator, or a name already registered.
  bool Register(std::string className, Creator creator);

  bool Has(std::string_view className) const { return m_Creators.find(className) != m_Creators.end(); }
  // Null when the name is unknown or the creator made nothing; the caller logs.
  std::unique_ptr<IData> Create(std::string_view className) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Creator, std::less<>> m_Creators;
};

}  // namespace sniper::data
