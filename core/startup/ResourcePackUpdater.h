#pragma once

#include <string>
#include <string_view>

#include "framework/resource/ResourceUpdater.h"

namespace sniper::core {

// The game's optional resource packs on top of the resource component: gun and part models are
// optional in the version list and are fetched only once their names are on the extend update
// list.
class ResourcePackUpdater {
 public:
  ResourcePackUpdater() = delete;

  // The showroom's asset name in the version list's form: backslashes become '/', a leading
  // "Assets/" goes and doubled slashes close up.
  static std::string ToResourceName(std::string_view assetName);
  // Adds the resource name unless it is on the list already; false when it was, or when there is
  // no resource component that can update (logged once per call as an error).
  static bool AddExtendUpdateList(std::string_view assetName);
  // A fresh check of every resource, the optional ones on the list included.
  static void CheckExtendResources(framework::CheckResourcesCompleteCallback done);
};

}  // namespace sniper::core
