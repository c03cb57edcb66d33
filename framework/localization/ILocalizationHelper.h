#pragma once

#include <any>
#include <string_view>

namespace sniper::framework {

class LocalizationManager;

// The game fills the dictionary its own way (from a data table rather than a dictionary file).
class ILocalizationHelper {
 public:
  virtual ~ILocalizationHelper() = default;
  virtual bool ParseData(LocalizationManager& manager, std::string_view dictionaryText, const std::any& userData) = 0;
};

}  // namespace sniper::framework
