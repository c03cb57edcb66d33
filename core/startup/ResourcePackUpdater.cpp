/*
 * Puts asset names into the version list's form and passes them, and requests for a check, to the
 * resource component's updater. The updater is looked up on each call, so nothing is kept here
 * between calls.
 */
#include "core/startup/ResourcePackUpdater.h"

#include "core/GameManager.h"
#include "engine/log/Log.h"
#include "framework/resource/ResourceManager.h"

namespace sniper::core {
namespace {

// Goes on after the inserted text, so a replacement is not scanned again. `from` must not be
// empty: it would match at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

framework::ResourceUpdater* Updater() {
  framework::ResourceManager* resource = GameManager::Resource();
  return resource != nullptr ? resource->GetUpdater() : nullptr;
}

}  // namespace

std::string ResourcePackUpdater::ToResourceName(std::string_view assetName) {
  std::string name(assetName);
  // Done first, so that "Assets\Gun" also matches the prefix test below.
  ReplaceAll(name, "\\", "/");
  if (name.rfind("Assets/", 0) == 0) {
    name.erase(0, 7);
  }
  // One pass is not enough: "a///b" becomes "a//b", and the next pass makes it "a/b".
  while (name.find("//") != std::string::npos) {
    ReplaceAll(name, "//", "/");
  }
  return name;
}

bool ResourcePackUpdater::AddExtendUpdateList(std::string_view assetName) {
  framework::ResourceUpdater* updater = Updater();
  if (updater == nullptr) {
    engine::log::Error("ResourcePackUpdater: the resource component cannot update; '{}' is not listed",
                       assetName);
    return false;
  }
  // Listing the converted name makes different spellings of one asset count as the same entry.
  return updater->AddExtendUpdateName(ToResourceName(assetName));
}

void ResourcePackUpdater::CheckExtendResources(framework::CheckResourcesCompleteCallback done) {
  framework::ResourceUpdater* updater = Updater();
  if (updater == nullptr) {
    engine::log::Error("ResourcePackUpdater: the resource component cannot update; nothing is checked");
    return;
  }
  updater->CheckResources(std::move(done));
}

}  // namespace sniper::core
