/*
 * Supplies the module classes of this layer and the order in which modules run.
 * RegisterDataModuleClasses fills a factory, GameDataItems then arranges what that factory knows
 * by kLoadOrder, and DataComponent takes the resulting list. Classes and order are matched by
 * text, so a new module needs a registration and an entry in kLoadOrder to load at a chosen place.
 */
#include "data/modules/DataModuleCatalog.h"

#include <array>
#include <string>

#include "data/daily/AddCoinDataModule.h"
#include "data/daily/AirdropDataModule.h"
#include "data/daily/BattleCoinDataModule.h"
#include "data/daily/CareDataModule.h"
#include "data/daily/ClockUpdateTaskDataModule.h"
#include "data/daily/GmDataModule.h"
#include "data/daily/GuidanceDataModule.h"
#include "data/daily/NoticeDataModule.h"
#include "data/daily/OnlineBoxDataModule.h"
#include "data/daily/PopupDataModule.h"
#include "data/daily/RemarkDataModule.h"
#include "data/daily/SignInDataModule.h"
#include "data/daily/TaskDataModule.h"
#include "data/entity/EntityDataRegistry.h"
#include "data/level/LevelDataModule.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/PlayerDataModule.h"
#include "data/modules/TryGunData.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/scene/SceneDataModule.h"
#include "data/server/ServerDataModule.h"
#include "engine/log/Log.h"

namespace sniper::data {
namespace {

// The order carries dependencies: GunDataModule, for one, builds nothing unless PlayerDataModule
// has loaded, so that entry must stay ahead of it. The array size is written out and has to be
// raised with a new entry, or the code does not compile.
constexpr std::array<std::string_view, 23> kLoadOrder{
    "GamePrefsDataModule",
    "ServerDataModule",
    "SceneDataModule",
    "LevelDataModule",
    "TargetDataModule",
    "EntityDataRegistry",
    "UnlockDataModule",
    "PlayerDataModule",
    "GunDataModule",
    "TryGunData",
    "TaskDataModule",
    "GuidanceDataModule",
    "NoticeDataModule",
    "AddCoinDataModule",
    "RemarkDataModule",
    "PopupDataModule",
    "BattleCoinDataModule",
    "CareDataModule",
    "GmDataModule",
    "SignInDataModule",
    "OnlineBoxDataModule",
    "AirdropDataModule",
    "ClockUpdateTaskDataModule",
};

// In "sniper::data::TryGunData" the last "::" is at index 12, so the text from index 14,
// "TryGunData", is returned. A name without a namespace comes back whole.
std::string_view ShortName(std::string_view fullName) {
  const size_t colon = fullName.rfind("::");
  return colon == std::string_view::npos ? fullName : fullName.substr(colon + 2);
}

}  // namespace

std::span<const std::string_view> DataModuleLoadOrder() { return kLoadOrder; }

// The order of these calls has no effect on loading, because the factory lists its names sorted.
void RegisterDataModuleClasses(DataClassFactory& factory) {
  factory.Register<GamePrefsDataModule>();
  factory.Register<UnlockDataModule>();
  factory.Register<PlayerDataModule>();
  factory.Register<GunDataModule>();
  factory.Register<TryGunData>();
  factory.Register<EntityDataRegistry>();
  factory.Register<LevelDataModule>();
  factory.Register<TargetDataModule>();
  factory.Register<SceneDataModule>();
  factory.Register<ServerDataModule>();
  factory.Register<TaskDataModule>();
  factory.Register<GuidanceDataModule>();
  factory.Register<NoticeDataModule>();
  factory.Register<AddCoinDataModule>();
  factory.Register<RemarkDataModule>();
  factory.Register<PopupDataModule>();
  factory.Register<BattleCoinDataModule>();
  factory.Register<CareDataModule>();
  factory.Register<GmDataModule>();
  factory.Register<SignInDataModule>();
  factory.Register<OnlineBoxDataModule>();
  factory.Register<AirdropDataModule>();
  factory.Register<ClockUpdateTaskDataModule>();
}

// Call this after the last registration: the names are read once here, and a class added later is
// not in the list.
std::vector<DataItem> GameDataItems(const DataClassFactory& factory) {
  const std::vector<std::string> known = factory.Names();
  std::vector<bool> placed(known.size(), false);
  std::vector<DataItem> items;
  for (std::string_view shortName : kLoadOrder) {
    for (size_t i = 0; i < known.size(); ++i) {
      // Classes of different namespaces with the same short name both match and end up side by
      // side. The placed flags keep a class from being listed twice, which DataComponent::Start
      // would reject.
      if (!placed[i] && ShortName(known[i]) == shortName) {
        items.push_back(DataItem{true, known[i]});
        placed[i] = true;
      }
    }
  }
  for (size_t i = 0; i < known.size(); ++i) {
    if (!placed[i]) {
      engine::log::Warn("DataModuleCatalog: '{}' has no place in the load order; it loads last", known[i]);
      items.push_back(DataItem{true, known[i]});
    }
  }
  return items;
}

}  // namespace sniper::data
