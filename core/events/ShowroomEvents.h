#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/events/types/GunConfigKey.h"
#include "core/events/types/ItemKind.h"
#include "core/events/types/PayloadRefs.h"
#include "framework/event/GameEventArgs.h"

// The gun showroom's assembly requests and results.
// Create takes an object from the reference pool and sets every field; Clear, called when the
// bus returns it to the pool, restores only the fields listed for it.
namespace sniper::core {

// Asks for (or reports) the assembly of a gun model, by gun id or by configuration. GetKey matches
// a finished assembly with its request.
class GunAssembleEventArgs final : public framework::EventArgsOf<GunAssembleEventArgs> {
 public:
  static GunAssembleEventArgs* Create(bool byId, std::shared_ptr<const GunConfigKey> config, bool ready,
                                      std::optional<std::map<int, ItemKind>> missingResources, int gunId,
                                      EventAction onDone) {
    auto* e = framework::ReferencePool::Acquire<GunAssembleEventArgs>();
    e->m_ById = byId;
    e->m_Config = std::move(config);
    e->m_Ready = ready;
    e->m_MissingResources = std::move(missingResources);
    e->m_GunId = gunId;
    e->m_OnDone = std::move(onDone);
    return e;
  }

  bool GetById() const { return m_ById; }
  int GetGunId() const { return m_GunId; }
  const std::shared_ptr<const GunConfigKey>& GetConfig() const { return m_Config; }
  bool GetReady() const { return m_Ready; }
  const std::optional<std::map<int, ItemKind>>& GetMissingResources() const { return m_MissingResources; }
  const EventAction& GetOnDone() const { return m_OnDone; }

  // The configuration's key text, the separator and the gun id; without a configuration the
  // separator and the gun id.
  std::string GetKey() const;
  static constexpr std::string_view kKeySeparator = "#";

  void Clear() override {}

 private:
  bool m_ById = false;
  int m_GunId = 0;
  std::shared_ptr<const GunConfigKey> m_Config;
  bool m_Ready = false;
  std::optional<std::map<int, ItemKind>> m_MissingResources;
  EventAction m_OnDone = nullptr;
};

}  // namespace sniper::core
