/*
 * Gives a renderer a mesh outline, left disabled, and a highlight component with day and night
 * copies of its first material. AddOutline does the work in one pass: it attaches the effect,
 * hands it the two shared outline templates, derives the two tints and links the highlight to the
 * effect. The templates are shared by all renderers, while the tinted copies are made per call.
 */
#include "level/camera/TargetOutlineDresser.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "level/camera/OutlineTarget.h"
#include "level/camera/TargetOutlineEffect.h"

namespace sniper::level {

namespace {

// Works on a new instance, so the tint doesn't reach other renderers that use the base material.
std::shared_ptr<engine::Material> Tinted(const engine::Material& base, const std::string& suffix,
                                         const glm::vec4& color) {
  auto material = engine::Material::CreateInstance(base);
  material->SetName(base.GetName() + suffix);
  material->SetColor("_Color", color);
  return material;
}

// Both templates are built on the first call, whichever is asked for, and live until the process
// ends. Each effect makes its own instances from them in OnEnable, so settings such as width don't
// spread between targets.
const std::shared_ptr<engine::Material>& SharedOutlineMaterial(bool fill) {
  static const std::shared_ptr<engine::Material> mask =
      std::make_shared<engine::Material>(OutlineMaterialParams::kMaskShader, "TargetOutlineMask");
  static const std::shared_ptr<engine::Material> fillMaterial =
      std::make_shared<engine::Material>(OutlineMaterialParams::kFillShader, "TargetOutlineFill");
  return fill ? fillMaterial : mask;
}

}  // namespace

TargetOutlineDresser& TargetOutlineDresser::Instance() {
  static TargetOutlineDresser dresser;
  return dresser;
}

void TargetOutlineDresser::AddOutline(engine::MeshRenderer& renderer, bool human) {
  // The first material is the source of both tints, so a renderer without one gets no components
  // at all.
  if (renderer.GetMaterialCount() == 0 || renderer.GetSharedMaterials().front() == nullptr) {
    return;
  }
  engine::GameObject& object = renderer.GetGameObject();
  auto& effect = object.AddComponent<TargetOutlineEffect>();
  effect.m_MaskMaterial = SharedOutlineMaterial(false);
  effect.m_FillMaterial = SharedOutlineMaterial(true);
  // Through walls the outline would give away who hides behind them.
  effect.SetMode(TargetOutlineEffect::OutlineMode::OutlineVisible);
  effect.SetEnabled(false);

  const std::shared_ptr<engine::Material>& normal = renderer.GetSharedMaterials().front();
  const glm::vec4 color = normal->GetColor("_Color", glm::vec4(1.0f));
  // Brighter, in its own hues: skin still reads as skin and cloth as cloth, so the head stays
  // where the player sees it under the reticle.
  const glm::vec4 day = glm::vec4(glm::min(glm::vec3(color) * kDayLift, glm::vec3(1.0f)), color.a);
  // The added 0.08 lifts even black, which scaling alone would leave at 0; a channel of 0.5
  // becomes 0.85 + 0.08 = 0.93.
  const glm::vec4 night = glm::vec4(glm::min(glm::vec3(color) * kNightLift + glm::vec3(0.08f), glm::vec3(1.0f)), color.a);
  // The casts give both branches one type; only the chosen branch runs, so one highlight component
  // is added.
  OutlineTarget& target =
      human ? static_cast<OutlineTarget&>(object.AddComponent<HumanOutlineTarget>())
            : static_cast<OutlineTarget&>(object.AddComponent<PropOutlineTarget>());
  target.m_NormalMaterial = normal;
  target.m_DayMaterial = Tinted(*normal, "Aimed", day);
  target.m_NightMaterial = Tinted(*normal, "Night", night);
  target.m_MeshOutline = &effect;
}

}  // namespace sniper::level
