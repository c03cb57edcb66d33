/*
 * Hands one outside object to thirteen daily data modules in a single call. DailyDataModule keeps
 * the raw pointer without owning it, so the object must stay alive until another one, or null, has
 * been set.
 */
#include "data/daily/DailyModules.h"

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
#include "data/modules/DataComponent.h"

namespace sniper::data {
namespace {

// The comma fold runs the lambda once per listed type, from left to right. A module that
// TryGetData does not find is skipped.
template <typename... Modules>
void SetOn(DataComponent& modules, IDailyOutside* outside) {
  (
      [&] {
        if (Modules* module = modules.TryGetData<Modules>()) {
          module->SetOutside(outside);
        }
      }(),
      ...);
}

}  // namespace

void SetDailyOutside(DataComponent& modules, IDailyOutside* outside) {
  // A module missing from this list keeps whatever outside it already had.
  SetOn<TaskDataModule, GuidanceDataModule, NoticeDataModule, AddCoinDataModule, RemarkDataModule, PopupDataModule,
        BattleCoinDataModule, CareDataModule, GmDataModule, SignInDataModule, OnlineBoxDataModule, AirdropDataModule,
        ClockUpdateTaskDataModule>(modules, outside);
}

}  // namespace sniper::data
