#pragma once

#include "data/validate/ContentValidator.h"

namespace sniper::data {

// Every sprite a screen file names, on a widget or in a form's fields, is a texture in the assets
// folder. A missing one would draw as a flat box in play, with only a warning in the log.
void AddSpriteChecks(ContentValidator& validator);

}  // namespace sniper::data
