#pragma once

#include <string>
#include <typeinfo>

#include "data/modules/IData.h"

namespace sniper::data {

// The readable full name of a class, e.g. "sniper::data::GamePrefsDataModule".
std::string DataClassName(const std::type_info& type);

template <typename T>
std::string DataClassNameOf() {
  return DataClassName(typeid(T));
}

// Abstract root of every data module. Name is the full name of the instance's own class, the
// same text the module is configured and registered under.
class Data : public IData {
 public:
  std::string Name() const override { return DataClassName(typeid(*this)); }
};

}  // namespace sniper::data
