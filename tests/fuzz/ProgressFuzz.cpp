// The enciphered progress record: a settings file whose "PlayerDataCenter" record the progress
// module restores at start, read back through the progress store and the texts the daily modules
// parse, then saved again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/daily/GmDataModule.h"
#include "data/daily/PendingOnlineBox.h"
#include "data/daily/TaskProgressRecord.h"
#include "data/modules/DataClassFactory.h"
#include "data/modules/DataComponent.h"
#include "data/modules/DataModuleCatalog.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/time/WallClock.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"
#include "framework/setting/SettingManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <typename Parse>
void EachPiece(std::string_view text, Parse parse) {
  std::size_t start = 0;
  // The test is <= so that a trailing comma still yields a last, empty piece: "a," has size 2,
  // start becomes 2, and the parser gets "a" and then "". Empty text yields one empty piece.
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    parse(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) {
      break;
    }
    start = comma + 1;
  }
}

}  // namespace

// Plants the input as the settings file, loads it, and starts a component with the one registered
// module, whose store is then read, changed and saved.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sniper;
  // Emptied for each input, so what SavePrefs wrote for the last one cannot be loaded here.
  const std::filesystem::path folder = fuzz::FreshFolder("progress");
  fuzz::WriteFile(folder / framework::SettingManager::kFileName, fuzz::AsText(data, size));

  framework::SettingManager settings;
  framework::DataNodeManager nodes;
  framework::EventBus bus;
  engine::FixedWallClock clock;
  data::DataClassFactory factory;
  settings.Load(folder);
  // Registration comes first because both GameDataItems and Start work from this factory.
  factory.Register<data::GamePrefsDataModule>();
  {
    // The component is handed pointers to the locals above; the inner scope destroys it before the
    // bus shuts down.
    data::DataComponent modules(data::DataServices{&bus, &nodes, &settings, &clock});
    modules.SetDataItems(data::GameDataItems(factory));
    if (modules.Start(factory)) {
      modules.LoadAllData();
      auto& prefs = modules.GetData<data::GamePrefsDataModule>();
      // The store can be null, and then there is nothing to read or save.
      if (data::PlayerDataCenter* store = prefs.Store()) {
        (void)store->GetCoinsOrZero();
        (void)store->GetLevelProgress(false, 1);
        (void)store->GetCurrentGunOrOne();
        (void)store->GetSignInTimeOrOne();
        (void)store->GetEquippedPart(105, core::GunPartKind::GunStock);
        (void)store->GetUnlockFlagAOrFalse(105);
        // The store returns the state as one text, so it is cut at commas and each piece parsed
        // alone, empty ones included.
        EachPiece(store->GetTaskState(), [](std::string_view piece) { (void)data::TaskProgressRecord::Parse(piece); });
        EachPiece(store->GetOnlineBoxState(), [](std::string_view piece) { (void)data::PendingOnlineBox::Parse(piece); });
        (void)data::GmDataModule::ParseLevelTimeRecords(store->GetGmState());
        // Comes after the reads, so they see the restored values, and before the save, so the
        // record written differs from the one loaded.
        store->AddCoins(5);
        prefs.SavePrefs();
      }
    }
    // Stands outside the if, so it also runs when Start refuses.
    modules.Shutdown();
  }
  bus.Shutdown();
  return 0;
}
