#pragma once

namespace sniper::engine {
class ComponentRegistry;
}
namespace sniper::framework {
class EntityLogicFactory;
}

namespace sniper::targets {

// Registers the effect logics with the factory, each under its class name and with its base
// class ("ParticleEntity", "AutoHideParticleEntity", "HitTipEntity", and the base chain if it is
// not there yet), and the components the effect entity files use with the scene-file registry:
// "ParticleSystem", "AutoHideParticleSettings" and "HitTipSettings". Whatever is registered
// already is left as it is, so this may be called more than once.
//
// "ParticleSystem" fields: "duration", "loop", "startLifetime", "startSpeed", "startSize" (each
// [min, max]), "startColor", "gravityModifier", "maxParticles", "useUnscaledTime", "playOnAwake",
// "randomSeed", "emission" {"enabled", "rateOverTime", "bursts": [{"time", "count"}]} and
// "shape" {"kind": "Point" | "Sphere" | "Cone", "radius", "angle"}.
void RegisterEffectEntities(framework::EntityLogicFactory& factory, engine::ComponentRegistry& components);
// The same with the default scene-file registry.
void RegisterEffectEntities(framework::EntityLogicFactory& factory);

}  // namespace sniper::targets
