/*
 * Turns text ids and floats into display strings for the model entries.
 */
#include "data/gunmodel/ModelText.h"

#include <cfenv>
#include <cmath>

#include "core/utility/GameUtility.h"
#include "data/localization/LocalizationHelper.h"
#include "data/modules/ModuleLookup.h"

namespace sniper::data::model_text {

std::string Localized(core::TextId textId) {
  // Looked up at each call, so a localization component that appears later is picked up.
  const framework::LocalizationManager* localization = GameLocalization();
  return localization != nullptr ? LocalizationHelper::GetText(*localization, textId) : std::string();
}

std::string PlainFloat(float value) { return core::GameUtility::FloatText(value); }

std::string RoundedToHundredths(float value) {
  // Widened first, as the runtime rounds doubles; nearbyint follows the default to-even mode.
  const double scaled = static_cast<double>(value) * 100.0;
  // Rounds in hundredths and scales back: 0.375 gives 37.5, then 38, then 0.38.
  const double rounded = std::nearbyint(scaled) / 100.0;
  return core::GameUtility::FloatText(static_cast<float>(rounded));
}

}  // namespace sniper::data::model_text
