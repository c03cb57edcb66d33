#pragma once

#include <string>

#include "core/ids/TextId.h"

namespace sniper::data::model_text {

// The localized text of the id; empty without a localization component.
std::string Localized(core::TextId textId);
// A float's default text (at most 7 significant digits, "1E+07" from 10^7 on).
std::string PlainFloat(float value);
// The value rounded to two decimals, midpoint to even (0.125 -> 0.12), in the default text.
std::string RoundedToHundredths(float value);

}  // namespace sniper::data::model_text
