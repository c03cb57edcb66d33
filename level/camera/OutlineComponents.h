#pragma once

namespace sniper::engine {
class ComponentRegistry;
}

namespace sniper::level {

// Registers the outline component types with a scene-file registry:
//   "TargetOutlineEffect": m_OutlineOn, m_Mode (an OutlineMode name), m_Color, m_ColorEnable,
//     m_Width, m_MaskMaterial, m_FillMaterial (materials or null);
//   "OutlineTarget", "HumanOutlineTarget", "PropOutlineTarget": m_NormalMaterial, m_DayMaterial,
//     m_NightMaterial (materials or null), m_MeshOutline (the object with the TargetOutlineEffect).
// Types the registry holds already are left alone. Also wires the targets' outline dresser.
void RegisterOutlineComponents(engine::ComponentRegistry& registry);

}  // namespace sniper::level
