#pragma once

#include <any>
#include <string>
#include <string_view>

namespace sniper::framework {

class DataTableManager;
class EventBus;
class LocalizationManager;

// Connects the framework's callback-style loaders to the event bus.
class LoadEventBridge {
 public:
  LoadEventBridge() = delete;

  // Sets the table manager's two callbacks to fire LoadDataTableSuccess/FailureEventArgs
  // (queued). The manager keeps one callback of each kind, so this replaces any set before.
  static void ConnectDataTables(DataTableManager& tables, EventBus& events);

  // Asks the localization component to parse its dictionary, then fires
  // LoadDictionarySuccessEventArgs or LoadDictionaryFailureEventArgs (queued) naming the asset.
  static bool ParseDictionary(LocalizationManager& localization, EventBus& events,
                              std::string dictionaryAssetName, std::string_view dictionaryText,
                              std::any userData);
};

}  // namespace sniper::framework
