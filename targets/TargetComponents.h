#pragma once

namespace sniper::engine {
class ComponentRegistry;
}

namespace sniper::targets {

// Lets scene and entity asset files carry the target components: "BodyColliderScript" and
// "TargetBodyPart" (fields: "ParentObject" ref, "bodyPart" name, "index", "critical"; the part also
// "m_HitCollider" (ref to the object whose collider it is; default: its own), "m_FireEffectPoint"
// ref, "m_FireEffectScale", "m_HitTipAnchor" ref). A name registered already is left as it is.
void RegisterTargetComponents(engine::ComponentRegistry& registry);

}  // namespace sniper::targets
