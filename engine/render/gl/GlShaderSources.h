#pragma once

// Private to engine/render/gl: the built-in shaders.
namespace sniper::engine::gl::shaders {

inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform mat3 u_NormalMatrix;
out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec2 v_Uv;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  v_WorldPosition = world.xyz;
  v_Normal = u_NormalMatrix * a_Normal;
  v_Uv = a_Uv;
  gl_Position = u_ViewProjection * world;
}
)";

// The mesh fragment shader's body; the renderer builds one program per set of features, with
// TEXTURED, DETAIL, LIT (0 or 1) and FOG_MODE (0 none, 1 linear, 2 exponential, 3 exponential
// squared) defined after the version line: a software rasteriser runs both sides of a branch.
inline constexpr const char* kMeshFragmentBody = R"(
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
uniform vec4 u_Color;
uniform sampler2D u_MainTex;
uniform vec3 u_Ambient;
uniform vec3 u_SunDirection;
uniform vec3 u_SunColor;
uniform vec3 u_FogColor;
uniform vec3 u_FogParams;
uniform vec3 u_CameraPosition;
uniform sampler2D u_DetailTex;
uniform vec2 u_Detail;  // world units per tile inverted, strength
uniform float u_DetailTexels;  // texels per tile over the pixels per unit of distance
out vec4 o_Color;
void main() {
#if TEXTURED
  vec4 base = texture(u_MainTex, v_Uv) * u_Color;
#else
  vec4 base = u_Color;
#endif
#if DETAIL || FOG_MODE != 0
  float distance = length(v_WorldPosition - u_CameraPosition);
#endif
#if DETAIL
  // A tiling surface texture in world space, projected along the face's main axis, so large
  // boxes and the ground get grain at one scale whatever their size. Its level of detail comes
  // from the distance (one fetch, no derivatives), and far away, where it would average out to
  // grey, it is not fetched at all.
  float detailLod = log2(max(distance * u_Detail.x * u_DetailTexels, 1.0));
  if (detailLod < 5.0) {
    vec3 n = abs(v_Normal);
    vec2 uv = n.y >= max(n.x, n.z) ? v_WorldPosition.xz : (n.x >= n.z ? v_WorldPosition.zy : v_WorldPosition.xy);
    vec3 detail = textureLod(u_DetailTex, uv * u_Detail.x, detailLod).rgb;
    base.rgb *= mix(vec3(1.0), detail * 2.0, u_Detail.y * (1.0 - smoothstep(3.5, 5.0, detailLod)));
  }
#endif
  vec3 rgb = base.rgb;
#if LIT
  float len = length(v_Normal);
  float diffuse = len > 1e-6 ? max(dot(v_Normal / len, -u_SunDirection), 0.0) : 0.5;
  rgb = base.rgb * (u_Ambient + u_SunColor * diffuse);
#endif
#if FOG_MODE == 1
  float visible = clamp((u_FogParams.y - distance) / max(u_FogParams.y - u_FogParams.x, 1e-4), 0.0, 1.0);
#elif FOG_MODE == 2
  float visible = exp(-u_FogParams.z * distance);
#elif FOG_MODE == 3
  float d = u_FogParams.z * distance;
  float visible = exp(-d * d);
#endif
#if FOG_MODE != 0
  rgb = mix(u_FogColor, rgb, visible);
#endif
  o_Color = vec4(rgb, base.a);
}
)";

inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec4 a_Color;
layout(location = 2) in vec2 a_Corner;
uniform mat4 u_ViewProjection;
out vec4 v_Color;
out vec2 v_Corner;
void main() {
  v_Color = a_Color;
  v_Corner = a_Corner;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec4 v_Color;
in vec2 v_Corner;
out vec4 o_Color;
void main() {
  float r = length(v_Corner);
  float alpha = 1.0 - smoothstep(0.6, 1.0, r);
  if (alpha <= 0.0) discard;
  o_Color = vec4(v_Color.rgb, v_Color.a * alpha);
}
)";

// Screen pixels in, bottom-left origin.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec4 a_Color;
layout(location = 2) in vec2 a_Uv;
uniform vec2 u_ScreenSize;
out vec4 v_Color;
out vec2 v_Uv;
void main() {
  v_Color = a_Color;
  v_Uv = a_Uv;
  gl_Position = vec4(a_Position / u_ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// u_AlphaOnly: the texture is a glyph coverage atlas (red channel).
inline constexpr const char* kUiFragment = R"(#version 330 core
in vec4 v_Color;
in vec2 v_Uv;
uniform sampler2D u_Texture;
uniform int u_AlphaOnly;
out vec4 o_Color;
void main() {
  vec4 t = texture(u_Texture, v_Uv);
  o_Color = u_AlphaOnly == 1 ? vec4(v_Color.rgb, v_Color.a * t.r) : v_Color * t;
}
)";

inline constexpr const char* kUiFlatFragment = R"(#version 330 core
in vec4 v_Color;
in vec2 v_Uv;
out vec4 o_Color;
void main() {
  o_Color = v_Color;
}
)";

// The sky behind a camera that clears to it: a gradient from the horizon haze up to the sky
// colour, and the sun's disc with its glow. Drawn on the far plane before the scene.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 u_InvViewProj;
out vec3 v_Direction;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vec4 near = u_InvViewProj * vec4(p, -1.0, 1.0);
  vec4 far = u_InvViewProj * vec4(p, 1.0, 1.0);
  v_Direction = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 v_Direction;
uniform vec3 u_Zenith;
uniform vec3 u_Horizon;
uniform vec3 u_ToSun;
uniform vec3 u_SunColor;
out vec4 o_Color;
void main() {
  vec3 d = normalize(v_Direction);
  vec3 rgb = mix(u_Horizon, u_Zenith, sqrt(clamp(d.y, 0.0, 1.0)));
  // The sun's glow and disc, only near it (most of the sky skips the powers).
  float toSun = dot(d, u_ToSun);
  if (toSun > 0.8) {
    float t8 = toSun * toSun;
    t8 *= t8;
    t8 *= t8;
    float glow = t8 * t8 * t8;  // toSun^24
    rgb += u_SunColor * (glow * 0.25 + pow(toSun, 400.0) * 0.6);
    rgb = mix(rgb, vec3(1.0, 0.98, 0.92), smoothstep(0.99935, 0.9996, toSun));
  }
  o_Color = vec4(rgb, 1.0);
}
)";

// The scope's lens: u_Lens is its centre and radius in pixels. The ring (u_Rim 0) is the black
// between the circle and the square around it, drawn first at the near plane so the scene is
// not shaded there; the rim (u_Rim 1) is the soft dark edge inside the circle, blended over the
// scene. Each is a strip of kLensSegments quads around the centre.
inline constexpr int kLensSegments = 64;
inline constexpr float kLensRimStart = 0.88f;  // share of the radius where the rim starts to darken
inline constexpr const char* kLensRingVertex = R"(#version 330 core
uniform vec3 u_Lens;
uniform vec2 u_ViewSize;
uniform int u_Rim;
uniform float u_RimStart;
void main() {
  float angle = float(gl_VertexID >> 1) * (6.28318530718 / 64.0);  // 64: kLensSegments
  vec2 direction = vec2(cos(angle), sin(angle));
  vec2 p;
  if (u_Rim == 1) {
    // Out past the circle by a little: the chords of the strip stay outside it.
    p = direction * ((gl_VertexID & 1) == 0 ? u_RimStart : 1.01);
  } else {
    p = (gl_VertexID & 1) == 0 ? direction : direction / max(abs(direction.x), abs(direction.y));
  }
  gl_Position = vec4((u_Lens.xy + p * u_Lens.z) / u_ViewSize * 2.0 - 1.0, u_Rim == 1 ? 0.0 : -1.0, 1.0);
}
)";

inline constexpr const char* kLensRingFragment = R"(#version 330 core
uniform vec3 u_Lens;
uniform int u_Rim;
uniform float u_RimStart;
out vec4 o_Color;
void main() {
  float alpha = 1.0;
  if (u_Rim == 1) {
    float d = length(gl_FragCoord.xy - u_Lens.xy) / u_Lens.z;
    alpha = smoothstep(u_RimStart, 1.0, d);
    alpha = alpha * (0.35 + 0.65 * alpha);
  }
  o_Color = vec4(0.0, 0.0, 0.0, alpha);
}
)";

// A triangle over the whole target, uv 0..1.
inline constexpr const char* kBlitVertex = R"(#version 330 core
out vec2 v_Uv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  v_Uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kBlitPrelude = "#version 330 core\nin vec2 v_Uv;\nuniform sampler2D _MainTex;\nout vec4 o_Color;\n";

inline constexpr const char* kCopyFragment = "void main() { o_Color = texture(_MainTex, v_Uv); }\n";

}  // namespace sniper::engine::gl::shaders
