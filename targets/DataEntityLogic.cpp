/*
 * Ties an entity's logic to its scene object so that each can reach the other. Init caches the
 * animation and stores a back pointer in a link component, show places the object from its show
 * data, and hide drops that data.
 */
#include "targets/DataEntityLogic.h"

#include <fmt/format.h>

#include "core/entity/EntityShowData.h"
#include "core/utility/GameLog.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/scene/GameObject.h"
#include "targets/EntityLogicLink.h"

namespace sniper::targets {

DataEntityLogic::~DataEntityLogic() {
  // The link may already be gone, hence the check; if it remains, clearing it keeps FromObject
  // from returning a destroyed logic.
  if (EntityLogicLink* link = m_Link.Get()) {
    link->SetLogic(nullptr);
  }
}

DataEntityLogic* DataEntityLogic::FromObject(const engine::GameObject& object) {
  const EntityLogicLink* link = object.GetComponent<EntityLogicLink>();
  return link != nullptr ? link->GetLogic() : nullptr;
}

engine::LegacyAnimation* DataEntityLogic::GetAnimation() const { return m_Animation.Get(); }

std::string DataEntityLogic::ObjectNameFor(int entityId) { return fmt::format("Entity_{}", entityId); }

void DataEntityLogic::OnInit(const std::any& userData) {
  framework::EntityLogic::OnInit(userData);
  engine::GameObject* object = GetGameObject();
  if (object == nullptr) {
    return;
  }
  m_Animation = object->GetComponent<engine::LegacyAnimation>();
  EntityLogicLink* link = object->GetComponent<EntityLogicLink>();
  // An existing link is reused, so a repeated init on one object adds no second link.
  if (link == nullptr) {
    link = &object->AddComponent<EntityLogicLink>();
  }
  link->SetLogic(this);
  m_Link = link;
}

void DataEntityLogic::OnShow(const std::any& userData) {
  framework::EntityLogic::OnShow(userData);
  // The cast matches only an any holding exactly a core::EntityShowData*; an empty any or another
  // type gives null and ends in the error below.
  const auto* data = std::any_cast<core::EntityShowData*>(&userData);
  m_ShowData = data != nullptr ? *data : nullptr;
  if (m_ShowData == nullptr) {
    core::GameLog::Error("DataEntityLogic: an entity was shown without its show data");
    return;
  }
  engine::GameObject* object = GetGameObject();
  if (object == nullptr) {
    return;
  }
  object->SetName(ObjectNameFor(GetEntityId()));
  engine::Transform& transform = object->GetTransform();
  transform.SetLocalPosition(m_ShowData->GetPosition());
  transform.SetLocalRotation(m_ShowData->GetRotation());
  transform.SetLocalScale(glm::vec3(1.0f));
}

void DataEntityLogic::OnHide(bool isShutdown, const std::any& userData) {
  framework::EntityLogic::OnHide(isShutdown, userData);
  m_ShowData = nullptr;
}

}  // namespace sniper::targets
