/*
 * Teaches a scene-file registry to build the outline effect and the three outline target types
 * from their authored fields. RegisterOutlineComponents stores one reader function per type name,
 * and the registry hands a reader the component together with the fields to fill it from. The
 * target types share one reader because their authored fields all sit in the OutlineTarget base.
 */
#include "level/camera/OutlineComponents.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/FieldReader.h"
#include "level/camera/OutlineTarget.h"
#include "level/camera/TargetOutlineDresser.h"
#include "targets/ports/TargetPorts.h"

namespace sniper::level {

namespace {

using Mode = TargetOutlineEffect::OutlineMode;

// Scalar fields pass the effect's present value as the fallback, so a field left out of the scene
// keeps the component's default. The two materials have no such fallback: whatever the read
// returns replaces them.
void ReadEffect(TargetOutlineEffect& effect, engine::FieldReader& f) {
  effect.m_OutlineOn = f.GetBool("m_OutlineOn", effect.m_OutlineOn);
  if (f.Has("m_Mode")) {
    const std::string name = f.GetString("m_Mode");
    bool known = false;
    for (const Mode mode : std::array{Mode::OutlineAll, Mode::OutlineVisible, Mode::OutlineHidden,
                                      Mode::OutlineAndSilhouette, Mode::SilhouetteOnly}) {
      if (name == ToString(mode)) {
        effect.SetMode(mode);
        known = true;
      }
    }
    // An unknown name is reported against the field and the effect keeps the mode it had.
    if (!known) {
      f.AddError("m_Mode", "unknown outline mode '" + name + "'");
    }
  }
  effect.SetColor(f.GetColor("m_Color", effect.GetColor()));
  effect.SetColorEnable(f.GetFloat("m_ColorEnable", effect.GetColorEnable()));
  effect.SetWidth(f.GetFloat("m_Width", effect.GetWidth()));
  effect.m_MaskMaterial = engine::ReadOptionalMaterial(f, "m_MaskMaterial");
  effect.m_FillMaterial = engine::ReadOptionalMaterial(f, "m_FillMaterial");
}

void ReadTarget(OutlineTarget& target, engine::FieldReader& f) {
  target.m_NormalMaterial = engine::ReadOptionalMaterial(f, "m_NormalMaterial");
  target.m_DayMaterial = engine::ReadOptionalMaterial(f, "m_DayMaterial");
  target.m_NightMaterial = engine::ReadOptionalMaterial(f, "m_NightMaterial");
  // Only the object is stored here; OutlineTarget::Setup looks up the effect on it later.
  target.m_MeshOutlineObject = f.GetObject("m_MeshOutline");
}

// The lambda is created per type so that T binds to the base-class reader.
template <typename T>
void RegisterTarget(engine::ComponentRegistry& registry, const char* name) {
  if (registry.Find(name) == nullptr) {
    registry.Register<T>(name, [](T& target, engine::FieldReader& f) { ReadTarget(target, f); });
  }
}

}  // namespace

// A repeated call adds no second registration, but it sets the dresser again.
void RegisterOutlineComponents(engine::ComponentRegistry& registry) {
  if (registry.Find("TargetOutlineEffect") == nullptr) {
    registry.Register<TargetOutlineEffect>("TargetOutlineEffect", &ReadEffect);
  }
  RegisterTarget<OutlineTarget>(registry, "OutlineTarget");
  RegisterTarget<HumanOutlineTarget>(registry, "HumanOutlineTarget");
  RegisterTarget<PropOutlineTarget>(registry, "PropOutlineTarget");
  // The targets built in code carry the same outlines as authored ones.
  targets::ports::TargetPorts::SetOutlineDresser(&TargetOutlineDresser::Instance());
}

}  // namespace sniper::level
