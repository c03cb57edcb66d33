#pragma once

#include "core/entity/EntityShowData.h"
#include "core/ids/EntityTypeId.h"
#include "core/ids/SoundId.h"
#include "engine/scene/Handle.h"

namespace sniper::core {

// Show data of the particle effects targets show: blood that follows a hit transform, blasts, and
// hit effects of multi-hit targets.
class TargetShowData final : public EntityShowData {
 public:
  static TargetShowData* CreateUnder(engine::ObjectHandle followTransform, SoundId sound, const glm::vec3& position,
                                     const glm::quat& rotation);
  static TargetShowData* CreateByType(EntityTypeId effectType, SoundId sound, const glm::vec3& position,
                                      const glm::quat& rotation);
  static TargetShowData* CreateAt(engine::ObjectHandle followTransform, const glm::vec3& offset,
                                  const glm::vec3& scale, SoundId sound);

  // The object whose position the effect keeps to (plus the offset); none when unset or gone.
  engine::ObjectHandle GetFollowTransform() const { return m_FollowTransform; }
  const glm::vec3& GetOffset() const { return m_Offset; }
  const glm::vec3& GetScale() const { return m_Scale; }
  SoundId GetSound() const { return m_Sound; }
  EntityTypeId GetEffectType() const { return m_EffectType; }

  // Also resets the effect type: a record reused after a blast must not run as an explosion.
  void Clear() override;

 private:
  engine::ObjectHandle m_FollowTransform;
  glm::vec3 m_Offset{0.0f};
  glm::vec3 m_Scale{1.0f};
  SoundId m_Sound = SoundId::None;
  EntityTypeId m_EffectType = EntityTypeId::None;
};

}  // namespace sniper::core
