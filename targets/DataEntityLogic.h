#pragma once

#include <any>
#include <string>

#include "engine/scene/Handle.h"
#include "framework/entity/EntityLogic.h"

namespace sniper::engine {
class LegacyAnimation;
}
namespace sniper::core {
class EntityShowData;
}

namespace sniper::targets {

class EntityLogicLink;

// The first level of the game's entity logic: keeps the show data of the current show, places
// the object from it and names it after the entity id.
class DataEntityLogic : public framework::EntityLogic {
 public:
  DataEntityLogic() = default;
  ~DataEntityLogic() override;

  // The serial id of the current show.
  int GetEntityId() const { return framework::EntityLogic::GetEntityId(); }
  // Null when the latest show carried no EntityShowData, and after a hide: the record goes back
  // to the reference pool when the entity is hidden, so it is not kept past it.
  core::EntityShowData* GetEntityShowData() const { return m_ShowData; }
  // The legacy animation of the entity's own object, or none.
  engine::LegacyAnimation* GetAnimation() const;

  // The logic whose root object is this one, or null.
  static DataEntityLogic* FromObject(const engine::GameObject& object);
  static std::string ObjectNameFor(int entityId);

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  core::EntityShowData* m_ShowData = nullptr;
  engine::ComponentHandle<engine::LegacyAnimation> m_Animation;
  engine::ComponentHandle<EntityLogicLink> m_Link;
};

}  // namespace sniper::targets
