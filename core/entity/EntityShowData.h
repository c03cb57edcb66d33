#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "framework/reference/ReferencePool.h"

namespace sniper::core {

// The show parameters of an entity: where it appears. Taken from the reference pool by a Create
// function, handed to a show request as user data (always as EntityShowData*, whatever the
// subclass) and kept by the receiving entity while it is shown. The entity show tracker that
// shows it owns it and gives it back to the pool when the entity is hidden or the show fails.
class EntityShowData : public framework::IReference {
 public:
  static EntityShowData* Create(const glm::vec3& position);

  const glm::vec3& GetPosition() const { return m_Position; }
  void SetPosition(const glm::vec3& position) { m_Position = position; }
  const glm::quat& GetRotation() const { return m_Rotation; }
  void SetRotation(const glm::quat& rotation) { m_Rotation = rotation; }

  void Clear() override;

 protected:
  void SetPlacement(const glm::vec3& position, const glm::quat& rotation) {
    m_Position = position;
    m_Rotation = rotation;
  }

 private:
  glm::vec3 m_Position{0.0f};
  glm::quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace sniper::core
