#pragma once

// The gun model: value types of guns, parts, part sets and loadouts. They live in data (not in
// guns/) because the gun data module builds them at load and data lies below guns; guns/ keeps
// the showroom, refit and test-fire screens that work on these objects.
#include "data/gunmodel/AssetPathHelper.h"
#include "data/gunmodel/AttributeEntry.h"
#include "data/gunmodel/GunConfig.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunLoadoutPreview.h"
#include "data/gunmodel/GunModelServices.h"
#include "data/gunmodel/GunPartChoice.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/GunPartMount.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/gunmodel/HeroAttributeEntry.h"
#include "data/gunmodel/PartAttributeEntry.h"
