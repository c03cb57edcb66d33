#include "engine/render/gl/GlMeshPrograms.h"

#include <string>

#include "engine/render/gl/GlShaderSources.h"

namespace sniper::engine::gl {

void GlMeshPrograms::BeginCamera(const CameraUniforms& uniforms) {
  m_Camera = uniforms;
  ++m_CameraSerial;
  m_Current = nullptr;
}

GlProgram* GlMeshPrograms::Use(bool textured, bool detail, bool lit) {
  const int fog = m_Camera.fogMode >= 0 && m_Camera.fogMode <= 3 ? m_Camera.fogMode : 0;
  const std::size_t key = (textured ? 1u : 0u) | (detail ? 2u : 0u) | (lit ? 4u : 0u) | (static_cast<unsigned>(fog) << 3);
  Variant& variant = m_Variants[key];
  if (variant.program == nullptr && !variant.failed) {
    const std::string fragment = std::string("#version 330 core\n#define TEXTURED ") + (textured ? "1" : "0") +
                                 "\n#define DETAIL " + (detail ? "1" : "0") + "\n#define LIT " + (lit ? "1" : "0") +
                                 "\n#define FOG_MODE " + std::to_string(fog) + "\n" + shaders::kMeshFragmentBody;
    BuildOnce(variant.program, variant.failed, "mesh", shaders::kMeshVertex, fragment);
  }
  GlProgram* program = variant.program.get();
  if (program == nullptr) {
    return nullptr;
  }
  if (program != m_Current) {
    program->Use();
    m_Current = program;
  }
  if (variant.camera != m_CameraSerial) {
    variant.camera = m_CameraSerial;
    program->Set("u_ViewProjection", m_Camera.viewProjection);
    program->Set("u_CameraPosition", m_Camera.eye);
    program->Set("u_Ambient", m_Camera.ambient);
    program->Set("u_SunDirection", m_Camera.sunDirection);
    program->Set("u_SunColor", m_Camera.sunColor);
    program->Set("u_FogColor", m_Camera.fogColor);
    program->Set("u_FogParams", m_Camera.fogParams);
    program->Set("u_DetailTexels", m_Camera.detailTexels);
    program->Set("u_MainTex", 0);
    program->Set("u_DetailTex", 1);
  }
  return program;
}

}  // namespace sniper::engine::gl
