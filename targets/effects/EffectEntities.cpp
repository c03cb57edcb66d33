/*
 * Makes the effect logics and their components known to the factory and the scene-file registry,
 * and holds the functions that turn file fields into component settings. RegisterEffectEntities
 * checks for each entry before adding it. The readers then run for components found in entity
 * files, using the component's current value as the default for nearly every field. Bad values are
 * reported through the FieldReader and replaced with usable ones, so reading continues after an
 * error.
 */
#include "targets/effects/EffectEntities.h"

#include <algorithm>
#include <string>
#include <typeindex>

#include "engine/particles/ParticleSystem.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/FieldReader.h"
#include "framework/entity/EntityLogicFactory.h"
#include "targets/DataEntityLogic.h"
#include "targets/EntityLogicEx.h"
#include "targets/effects/AutoHideParticleEntity.h"
#include "targets/effects/AutoHideParticleSettings.h"
#include "targets/effects/HitTipEntity.h"
#include "targets/effects/HitTipSettings.h"
#include "targets/effects/ParticleEntity.h"
#include "targets/effects/ViewSizedEffect.h"

namespace sniper::targets {

namespace {

// Skips the registration if either the type or the name is taken, so a type registered under
// another name is not added a second time.
template <typename T, typename Base>
void RegisterOnce(framework::EntityLogicFactory& factory, const char* name) {
  if (factory.Find(std::type_index(typeid(T))) == nullptr && factory.Find(name) == nullptr) {
    factory.Register<T, Base>(name);
  }
}

// The current pair serves as the default, so a missing field changes nothing. A reversed pair such
// as [5, 2] is reported and both old bounds stay; equal bounds are accepted and give a fixed
// value.
void ReadRange(engine::FieldReader& fields, const char* name, float& min, float& max) {
  const glm::vec2 range = fields.GetVec2(name, glm::vec2(min, max));
  if (range.x > range.y) {
    fields.AddError(name, "the minimum is above the maximum");
    return;
  }
  min = range.x;
  max = range.y;
}

// Matches against the engine's own ToString, so the spelling must be exact. On failure out is left
// untouched, which lets the caller keep its previous shape. A new shape kind has to be added to
// this list to be readable.
bool ShapeFromName(const std::string& name, engine::ParticleShapeKind& out) {
  for (engine::ParticleShapeKind kind :
       {engine::ParticleShapeKind::Point, engine::ParticleShapeKind::Sphere, engine::ParticleShapeKind::Cone}) {
    if (name == engine::ToString(kind)) {
      out = kind;
      return true;
    }
  }
  return false;
}

// Each check reports the error first and then replaces the value, so one reading can collect
// several errors and still leave settings within range.
void ReadParticleSystem(engine::ParticleSystem& system, engine::FieldReader& fields) {
  engine::ParticleMainSettings& main = system.GetMain();
  main.durationSeconds = fields.GetFloat("duration", main.durationSeconds);
  if (main.durationSeconds < 0.0f) {
    fields.AddError("duration", "a duration is not negative");
    main.durationSeconds = 0.0f;
  }
  main.loop = fields.GetBool("loop", main.loop);
  ReadRange(fields, "startLifetime", main.startLifetimeMin, main.startLifetimeMax);
  ReadRange(fields, "startSpeed", main.startSpeedMin, main.startSpeedMax);
  ReadRange(fields, "startSize", main.startSizeMin, main.startSizeMax);
  main.startColor = fields.GetColor("startColor", main.startColor);
  main.gravityModifier = fields.GetFloat("gravityModifier", main.gravityModifier);
  main.maxParticles = fields.GetInt("maxParticles", main.maxParticles);
  if (main.maxParticles < 0) {
    fields.AddError("maxParticles", "a particle count is not negative");
    main.maxParticles = 0;
  }
  // A negative value falls back to 1 here, not to 0 as with the duration, particle count and drag.
  main.endSizeScale = fields.GetFloat("endSizeScale", main.endSizeScale);
  if (main.endSizeScale < 0.0f) {
    fields.AddError("endSizeScale", "a size scale is not negative");
    main.endSizeScale = 1.0f;
  }
  main.drag = fields.GetFloat("drag", main.drag);
  if (main.drag < 0.0f) {
    fields.AddError("drag", "a drag is not negative");
    main.drag = 0.0f;
  }
  main.fadeOutShare = fields.GetFloat("fadeOutShare", main.fadeOutShare);
  if (main.fadeOutShare < 0.0f || main.fadeOutShare > 1.0f) {
    fields.AddError("fadeOutShare", "a share of the lifetime lies between 0 and 1");
    // Clamped to the nearer bound: 1.3 becomes 1 and -0.2 becomes 0.
    main.fadeOutShare = std::clamp(main.fadeOutShare, 0.0f, 1.0f);
  }
  main.useUnscaledTime = fields.GetBool("useUnscaledTime", main.useUnscaledTime);
  main.playOnAwake = fields.GetBool("playOnAwake", main.playOnAwake);
  // Systems whose file gives no seed all get 1, not a seed of their own. A negative seed wraps to
  // a very large unsigned one in the cast.
  system.SetRandomSeed(static_cast<std::uint64_t>(fields.GetInt("randomSeed", 1)));

  if (fields.Has("emission")) {
    engine::FieldReader emission = fields.GetChild("emission");
    engine::ParticleEmissionSettings& settings = system.GetEmission();
    settings.enabled = emission.GetBool("enabled", settings.enabled);
    settings.rateOverTime = emission.GetFloat("rateOverTime", settings.rateOverTime);
    // Bursts are replaced, not merged: an emission block without "bursts" leaves none, while a
    // file with no emission block keeps those already set. A burst entry that gives no fields is
    // one of 10 particles at time 0.
    settings.bursts.clear();
    for (engine::FieldReader& burst : emission.GetChildren("bursts")) {
      settings.bursts.push_back(engine::ParticleBurst{burst.GetFloat("time", 0.0f), burst.GetInt("count", 10)});
    }
  }
  if (fields.Has("shape")) {
    engine::FieldReader shape = fields.GetChild("shape");
    engine::ParticleShapeSettings& settings = system.GetShape();
    const std::string kind = shape.GetString("kind", engine::ToString(settings.kind));
    // An unknown name is reported on the shape's own reader and the earlier kind stays; radius and
    // angle are still read.
    if (!ShapeFromName(kind, settings.kind)) {
      shape.AddError("kind", "unknown particle shape '" + kind + "'");
    }
    settings.radius = shape.GetFloat("radius", settings.radius);
    settings.angleDegrees = shape.GetFloat("angle", settings.angleDegrees);
  }
}

}  // namespace

// The logics go in from base to derived, so every effect logic's base has been through
// RegisterOnce before it. Keep that order when adding one.
void RegisterEffectEntities(framework::EntityLogicFactory& factory, engine::ComponentRegistry& components) {
  RegisterOnce<DataEntityLogic, framework::EntityLogic>(factory, "DataEntityLogic");
  RegisterOnce<EntityLogicEx, DataEntityLogic>(factory, "EntityLogicEx");
  RegisterOnce<ParticleEntity, EntityLogicEx>(factory, "ParticleEntity");
  RegisterOnce<AutoHideParticleEntity, ParticleEntity>(factory, "AutoHideParticleEntity");
  RegisterOnce<HitTipEntity, EntityLogicEx>(factory, "HitTipEntity");

  // Components are looked up by name alone, so a reader registered earlier under the same name
  // stays in force.
  if (components.Find("ParticleSystem") == nullptr) {
    components.Register<engine::ParticleSystem>("ParticleSystem", ReadParticleSystem);
  }
  if (components.Find("AutoHideParticleSettings") == nullptr) {
    components.Register<AutoHideParticleSettings>(
        "AutoHideParticleSettings", [](AutoHideParticleSettings& settings, engine::FieldReader& fields) {
          settings.m_HideTime = fields.GetFloat("m_HideTime", settings.m_HideTime);
        });
  }
  if (components.Find("ViewSizedEffect") == nullptr) {
    components.Register<ViewSizedEffect>("ViewSizedEffect", [](ViewSizedEffect& effect, engine::FieldReader& fields) {
      effect.m_ViewShare = fields.GetFloat("m_ViewShare", effect.m_ViewShare);
      effect.m_MaxScale = fields.GetFloat("m_MaxScale", effect.m_MaxScale);
      // Written as a negated >= so that NaN, for which every such comparison is false, is rejected
      // along with negative values.
      if (!(effect.m_ViewShare >= 0.0f)) {
        fields.AddError("m_ViewShare", "a share of the view is not negative");
        effect.m_ViewShare = 0.0f;
      }
    });
  }
  if (components.Find("HitTipSettings") == nullptr) {
    components.Register<HitTipSettings>("HitTipSettings", [](HitTipSettings& settings, engine::FieldReader& fields) {
      settings.m_RotateSpeed = fields.GetFloat("m_RotateSpeed", settings.m_RotateSpeed);
    });
  }
}

// Works on the registry shared through Default(), so the components become available to everything
// that reads scene files with it.
void RegisterEffectEntities(framework::EntityLogicFactory& factory) {
  RegisterEffectEntities(factory, engine::ComponentRegistry::Default());
}

}  // namespace sniper::targets
