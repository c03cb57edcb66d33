#pragma once

// Private to engine/render/gl: the blit shaders of the game's screen effects, registered by
// every GlRenderer when it is made.
namespace sniper::engine::gl {

class GlRenderer;

namespace shaders {

inline constexpr const char* kKillMomentBlurShader = "KillMomentBlur";
inline constexpr const char* kScopeNightVisionShader = "ScopeNightVision";

// Pass 0: a radial blur toward the screen centre, _SampleDist apart, weighted by _SampleStrength.
inline constexpr const char* kKillMomentBlurPass0 = R"(uniform float _SampleDist;
uniform float _SampleStrength;
const float kOffsets[10] = float[](-0.08, -0.05, -0.03, -0.02, -0.01, 0.01, 0.02, 0.03, 0.05, 0.08);
void main() {
  vec2 toCentre = vec2(0.5) - v_Uv;
  float distance = length(toCentre);
  vec2 direction = distance > 0.0 ? toCentre / distance : vec2(0.0);
  vec4 colour = texture(_MainTex, v_Uv);
  vec4 sum = colour;
  for (int i = 0; i < 10; ++i) {
    sum += texture(_MainTex, v_Uv + direction * kOffsets[i] * _SampleDist);
  }
  sum /= 11.0;
  float weight = clamp(distance * _SampleStrength, 0.0, 1.0);
  o_Color = mix(colour, sum, weight);
}
)";

// Pass 1: the full frame combined with the blurred one, more of the blur away from the centre.
inline constexpr const char* kKillMomentBlurPass1 = R"(uniform sampler2D _BlurTex;
uniform float _SampleStrength;
void main() {
  vec4 colour = texture(_MainTex, v_Uv);
  vec4 blurred = texture(_BlurTex, v_Uv);
  float weight = clamp(length(vec2(0.5) - v_Uv) * _SampleStrength, 0.0, 1.0);
  o_Color = mix(colour, blurred, weight);
}
)";

// Green night vision: luminance lifted, tinted, with a soft dark edge.
inline constexpr const char* kScopeNightVisionPass0 = R"(uniform float _Brightness;
void main() {
  vec3 colour = texture(_MainTex, v_Uv).rgb;
  float luminance = dot(colour, vec3(0.299, 0.587, 0.114));
  float lift = _Brightness > 0.0 ? _Brightness : 2.2;
  float edge = smoothstep(0.75, 0.35, length(v_Uv - vec2(0.5)));
  vec3 tint = vec3(0.25, 1.0, 0.3) * clamp(luminance * lift, 0.0, 1.0);
  o_Color = vec4(tint * mix(0.55, 1.0, edge), 1.0);
}
)";

}  // namespace shaders

// Registers the effect shaders with the renderer; false (and the renderer's log) on a failure.
bool RegisterEffectShaders(GlRenderer& renderer);

}  // namespace sniper::engine::gl
