/*
 * Looks up a text by its numeric id, written as decimal key.
 */
#include "data/localization/LocalizationHelper.h"

namespace sniper::data {

std::string LocalizationHelper::GetText(const framework::LocalizationManager& manager, std::int32_t textId) {
  return manager.GetString(std::to_string(textId));
}

}  // namespace sniper::data
