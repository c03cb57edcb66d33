/*
 * Translates load results into events on the bus. For data tables it installs callbacks that fire
 * whenever the table manager reports a load, whereas for the dictionary it runs the parse itself
 * and fires one event before returning the result.
 */
#include "framework/resource/LoadEventBridge.h"

#include "framework/datatable/DataTableManager.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/resource/AssetLoadEvents.h"

namespace sniper::framework {

void LoadEventBridge::ConnectDataTables(DataTableManager& tables, EventBus& events) {
  // The callbacks keep this pointer after the function returns, so the bus must live as long as
  // they can be called.
  EventBus* bus = &events;
  tables.SetLoadSuccessCallback([bus](const DataTableLoadResult& result) {
    // The result is only a const reference, so its fields are copied into the event. Table events
    // carry a null sender, unlike the dictionary events.
    bus->Fire(nullptr,
              LoadDataTableSuccessEventArgs::Create(result.tableName, result.assetPath, result.userData));
  });
  tables.SetLoadFailureCallback([bus](const DataTableLoadResult& result) {
    bus->Fire(nullptr, LoadDataTableFailureEventArgs::Create(result.tableName, result.assetPath,
                                                             result.errorMessage, result.userData));
  });
}

bool LoadEventBridge::ParseDictionary(LocalizationManager& localization, EventBus& events,
                                      std::string dictionaryAssetName, std::string_view dictionaryText,
                                      std::any userData) {
  // userData is passed by const reference here and moved only afterwards, so the parser and the
  // event both see it.
  const bool ok = localization.ParseData(dictionaryText, userData);
  if (ok) {
    events.Fire(&localization,
                LoadDictionarySuccessEventArgs::Create(std::move(dictionaryAssetName), std::move(userData)));
  } else {
    events.Fire(&localization, LoadDictionaryFailureEventArgs::Create(std::move(dictionaryAssetName),
                                                                      "the dictionary could not be parsed",
                                                                      std::move(userData)));
  }
  return ok;
}

}  // namespace sniper::framework
