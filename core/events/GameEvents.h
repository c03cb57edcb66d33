#pragma once

// Every game event in one include.
#include "core/events/EconomyEvents.h"
#include "core/events/EntityEvents.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ShootingEvents.h"
#include "core/events/ShowroomEvents.h"
