#pragma once

#include <cstdint>
#include <string>

#include "core/ids/TextId.h"
#include "framework/localization/LocalizationManager.h"

namespace sniper::data {

// The localized text of a numeric text id: the dictionary key is the id in decimal, and the
// manager's missing-key rule applies ("<NoKey>" and the key, with one error logged).
class LocalizationHelper {
 public:
  LocalizationHelper() = delete;

  static std::string GetText(const framework::LocalizationManager& manager, std::int32_t textId);
  static std::string GetText(const framework::LocalizationManager& manager, core::TextId textId) {
    return GetText(manager, static_cast<std::int32_t>(textId));
  }
};

}  // namespace sniper::data
