#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/screens/UIFormLogic.h"

namespace sniper::framework {

// Makes the logic object of a screen: by the screen's asset path first, else by the logic type
// name that the screen file names.
class ScreenLogicRegistry {
 public:
  using Factory = std::function<std::unique_ptr<UIFormLogic>()>;

  void Register(const std::string& assetPathOrLogicType, Factory factory);
  template <typename T>
  void Register(const std::string& assetPathOrLogicType) {
    Register(assetPathOrLogicType, [] { return std::make_unique<T>(); });
  }
  bool Has(const std::string& key) const { return m_Factories.contains(key); }
  // Null when neither key is registered.
  std::unique_ptr<UIFormLogic> Create(const std::string& assetPath, const std::string& logicType) const;

 private:
  std::map<std::string, Factory> m_Factories;
};

}  // namespace sniper::framework
