#pragma once

#include "engine/scene/Component.h"

namespace sniper::targets {

class DataEntityLogic;

// Put on an entity's root object when its logic initialises, so a hit collider can be traced back
// to the logic that owns the object. The logic clears the link when it is destroyed.
class EntityLogicLink final : public engine::Component {
 public:
  EntityLogicLink() = default;
  // A copy of the object is not shown as this entity.
  EntityLogicLink(const EntityLogicLink& other) : engine::Component(other) {}

  DataEntityLogic* GetLogic() const { return m_Logic; }
  void SetLogic(DataEntityLogic* logic) { m_Logic = logic; }

 private:
  DataEntityLogic* m_Logic = nullptr;
};

}  // namespace sniper::targets
