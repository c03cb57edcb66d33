#pragma once

#include "data/validate/ContentValidator.h"

namespace sniper::data {

// The level scenes and the per-theme layout rows: every scene row's file loads with its
// SceneLevelStore; every level's SceneAreaId names a layout of its scene; every layout has a start
// area and, after it, areas that each hold at least one required kill; area ids equal their
// positions; every target kind has a target row; camera limits have min <= max; every theme's
// rows file loads and parses; and the required targets each level counts from its theme's rows
// are those its scene's layout holds.
void AddLayoutChecks(ContentValidator& validator);

}  // namespace sniper::data
