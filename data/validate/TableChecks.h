#pragma once

#include "data/validate/ContentValidator.h"

namespace sniper::data {

// The cross-references of the twenty tables: every level's scene, reward row and name text; every
// gun's shop row; every part, trial offer, hero, target and obstacle reference; a row for every
// entity type, screen, sound, screen sound, music and text id; tasks 1..6, sign-in days 1..7 and
// both online box types.
void AddTableChecks(ContentValidator& validator);

}  // namespace sniper::data
