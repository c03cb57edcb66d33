/*
 * Teaches the component registry to build target components from asset fields. Each registration
 * pairs a type name with a function that copies fields into a new component, and the two body
 * scripts share ReadBodyFields for what they have in common.
 */
#include "targets/TargetComponents.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/FieldReader.h"
#include "targets/BodyColliderScript.h"
#include "targets/TargetBodyPart.h"
#include "targets/effects/TargetMuzzleFlashSet.h"

namespace sniper::targets {

namespace {

void ReadBodyFields(BodyColliderScript& script, engine::FieldReader& fields) {
  script.ParentObject = fields.GetObject("ParentObject");
  script.index = fields.GetInt("index", -1);
  script.critical = fields.GetBool("critical", false);
  const std::string name = fields.GetString("bodyPart", "None");
  // A missing field is read as the name None; a name that FromName rejects becomes an error on the
  // field, and reading goes on.
  if (!FromName(name, script.bodyPart)) {
    fields.AddError("bodyPart", "unknown body part '" + name + "'");
  }
}

}  // namespace

void RegisterTargetComponents(engine::ComponentRegistry& registry) {
  if (registry.Find("TargetMuzzleFlashSet") == nullptr) {
    registry.Register<TargetMuzzleFlashSet>("TargetMuzzleFlashSet", [](TargetMuzzleFlashSet& flash, engine::FieldReader& f) {
      flash.m_FlashTime = f.GetFloat("m_FlashTime", flash.m_FlashTime);
      flash.m_FlashObject = f.GetObject("m_FlashObject");
      flash.m_UseUnscaledTime = f.GetBool("m_UseUnscaledTime", flash.m_UseUnscaledTime);
    });
  }
  if (registry.Find("BodyColliderScript") == nullptr) {
    registry.Register<BodyColliderScript>("BodyColliderScript", [](BodyColliderScript& script, engine::FieldReader& f) {
      ReadBodyFields(script, f);
    });
  }
  if (registry.Find("TargetBodyPart") == nullptr) {
    registry.Register<TargetBodyPart>("TargetBodyPart", [](TargetBodyPart& part, engine::FieldReader& f) {
      ReadBodyFields(part, f);
      engine::ObjectHandle colliderObject = f.GetObject("m_HitCollider");
      const engine::GameObject* owner = colliderObject.Get();
      // With no object named, or one that does not resolve, the part looks for the collider on its
      // own object.
      if (owner == nullptr) {
        owner = &part.GetGameObject();
      }
      // Without a collider on that object both references stay as they were, and the remaining
      // fields are still read.
      if (engine::Collider* collider = owner->GetComponent<engine::Collider>()) {
        part.m_HitCollider = collider;
        // The inherited script holds its own reference to the collider, so both are set together.
        part.SetCollider(collider);
      }
      part.m_FireEffectPoint = f.GetObject("m_FireEffectPoint");
      part.m_FireEffectScale = f.GetFloat("m_FireEffectScale", 1.0f);
      part.m_HitTipAnchor = f.GetObject("m_HitTipAnchor");
    });
  }
}

}  // namespace sniper::targets
