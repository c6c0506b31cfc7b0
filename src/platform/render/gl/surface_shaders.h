/*
 * Supplies the GLSL for four families of surface: lit, unlit, outline and shadow.
 * SurfacePainter::Compile puts kPlacement before the family's vertex source, so each vertex main
 * can call Place, which sets gl_Position and returns the world position and normal that the rest
 * works from. Each vertex output must keep the name, type and define of the fragment input it
 * feeds. Colours leave the lit, unlit and outline shaders premultiplied by alpha. The lit pair
 * samples the depth map that the shadow pair fills.
 */
#pragma once

#include <string_view>

// The shaders of everything that a DrawQueue holds. On a software rasteriser each pixel
// instruction and each interpolated value counts, so light and fog are worked out per vertex and
// each optional feature is a define:
//
//   SKINNED      follows bones             CARDS       camera-facing cut-out leaves
//   DETAILED     samples `details`         TEXTURED    samples `picture`
//   LIGHTMAPPED  samples `lightmap`        SHINY       reflects the sky and the sun

namespace morvane::shaders {

/// Every surface's vertex shader begins with this.
inline constexpr std::string_view kPlacement = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 normalAndDetail;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 lightAndOpenness;
layout(location = 5) in vec2 glossAndGlow;
layout(location = 6) in vec2 cardOffset;
layout(location = 7) in vec2 lightmapUv;
layout(location = 8) in vec4 skin;

uniform mat4 model;
uniform vec4 tint;
uniform vec4 emission;
uniform vec2 uvOffset;
#ifdef SKINNED
uniform mat4 bones[MAX_BONES];
#endif

void Place(out vec4 world, out vec3 normal) {
  world = vec4(position, 1.0);
  normal = normalAndDetail.xyz;
#ifdef SKINNED
  float blend = skin.z / 255.0;
  mat4 bend = bones[int(skin.x)] * (1.0 - blend) + bones[int(skin.y)] * blend;
  world = bend * world;
  normal = mat3(bend) * normal;
#endif
  world = model * world;
  normal = normalize(mat3(model) * normal);
#ifdef CARDS
  vec2 corner = cardOffset * 2.0 * length(model[0].xyz);
  world.xyz += viewRight.xyz * corner.x + viewUp.xyz * corner.y;
#endif
  // From the eye: far from the origin, rounding would make close surfaces flicker.
  gl_Position = viewProjection * vec4(world.xyz - eye.xyz, 0.0) + eyeInClip;
}

float FogAt(float range) {
  float depth = max(range - kFogStart, 0.0) * fogRate;
  float squared = depth * depth;
  return min(0.55 * depth + 0.45 * squared * squared, 1.0);
}
)";

inline constexpr std::string_view kLitVertex = R"(
uniform vec4 room;   // Its light, and how far indoors the surface is.
uniform vec4 style;  // Takes baked light; wrap; rim; takes the vertex's alpha.

out vec4 ambientAndFog;
out vec4 sunAndAlpha;
out vec4 shadowPointAndHaze;
#if defined(DETAILED) || defined(TEXTURED)
out vec3 texturePoint;
#endif
#ifdef LIGHTMAPPED
out vec2 lightmapPoint;
#endif
#ifdef SHINY
out vec4 normalAndGloss;
out vec3 toEye;
#endif

vec3 AmbientLight(vec3 normal, float facing) {
  vec3 outdoors = mix(kLightFromGround, kLightFromSky, normal.y * 0.5 + 0.5);
  vec3 inRoom = room.rgb * (0.72 + dot(normal, vec3(-0.1, 0.22, 0.05)) + 0.25 * facing);
  vec3 baked = lightAndOpenness.rgb * lightAndOpenness.rgb * 2.0;
  float edge = 1.0 - facing;
  vec3 rim = style.z * (vec3(0.04, 0.03, 0.0) + edge * edge * edge * vec3(0.35, 0.35, 0.42));
  return mix(outdoors + rim, mix(inRoom, baked, style.x), room.a) * lightAndOpenness.a;
}

void main() {
  vec4 world;
  vec3 normal;
  Place(world, normal);
  vec3 view = eye.xyz - world.xyz;
  float range = length(view);
  vec3 albedo = color.rgb * tint.rgb;
  albedo *= albedo;
  float glow = glossAndGlow.y;

  float sunward = max(dot(normal, kToSun) + style.y, 0.0) / (1.0 + 1.5 * style.y);
  vec3 sun = albedo * mix(kSunlight, kSunlightIndoors, room.a) * sunward * sunlight *
             (0.55 + 0.45 * lightAndOpenness.a) * (1.0 - 0.6 * glow);
#ifdef LIGHTMAPPED
  vec3 ambient = albedo * 2.0;
  lightmapPoint = lightmapUv;
#else
  float facing = max(dot(normal, view) / range, 0.0);
  vec3 ambient = albedo * (AmbientLight(normal, facing) + glow) + emission.rgb * emission.rgb;
#endif

#ifdef CARDS
  vec3 clearance = kToSun * 0.9;  // A card must not lie in its own shadow.
#else
  // A surface that the sun strikes aslant meets a texel's worth of its own depth, or that of a
  // reveal or a frame beside it, unless it looks up the map from further out.
  float facingSun = clamp(dot(normal, kToSun), 0.0, 1.0);
  vec3 clearance = normal * (0.03 + 0.09 * sqrt(1.0 - facingSun * facingSun));
#endif
  vec3 shadowPoint = (worldToShadow * vec4(world.xyz + clearance, 1.0)).xyz;
  vec2 offCentre = abs(shadowPoint.xy - shadowCentre);
  float unshadowed = smoothstep(0.34, 0.43, max(offCentre.x, offCentre.y));

  ambientAndFog = vec4(ambient + sun * unshadowed * (1.0 - room.a), FogAt(range));
  sunAndAlpha = vec4(sun * (1.0 - unshadowed), tint.a * mix(1.0, color.a, style.w));
  shadowPointAndHaze = vec4(shadowPoint, clamp(-view.y / range * 4.0 - 0.2, 0.0, 1.0));
#if defined(DETAILED) || defined(TEXTURED)
  texturePoint = vec3(uv + uvOffset, normalAndDetail.w);
#endif
#ifdef SHINY
  normalAndGloss = vec4(normal, glossAndGlow.x * lightAndOpenness.a * (1.0 + style.w));
  toEye = view;
#endif
}
)";

inline constexpr std::string_view kLitFragment = R"(
uniform vec4 room;
uniform vec4 style;
uniform sampler2DShadow shadows;
uniform sampler2DArray details;
uniform sampler2D picture;
uniform sampler2D lightmap;

in vec4 ambientAndFog;
in vec4 sunAndAlpha;
in vec4 shadowPointAndHaze;
#if defined(DETAILED) || defined(TEXTURED)
in vec3 texturePoint;
#endif
#ifdef LIGHTMAPPED
in vec2 lightmapPoint;
#endif
out vec4 pixel;

#ifdef SHINY
in vec4 normalAndGloss;
in vec3 toEye;

void Reflect(inout vec3 light, inout float alpha, float sunlit) {
  vec3 normal = normalize(normalAndGloss.xyz);
  vec3 view = normalize(toEye);
  vec3 mirrored = reflect(-view, normal);
  float edge = 1.0 - abs(dot(normal, view));
  float fresnel = (0.035 + 0.36 * edge * edge * edge) * normalAndGloss.w;
  vec3 sky = mix(vec3(1.25, 1.1, 0.95), vec3(0.35, 0.55, 1.0), clamp(mirrored.y * 1.5, 0.0, 1.0));
  vec3 surroundings = mix(vec3(0.1, 0.09, 0.1), sky, smoothstep(0.02, 0.14, mirrored.y));
  float glint = max(dot(mirrored, kToSun), 0.0);
  for (int squaring = 0; squaring < 6; ++squaring) glint *= glint;
  light = mix(light, surroundings, fresnel) + glint * sunlit * normalAndGloss.w * vec3(0.8, 0.68, 0.48);
  alpha = min(alpha * (1.0 + fresnel), 1.0);
}
#endif

// Four filtered taps half a texel apart, a tent over three texels by three. One tap left the edge
// of a shadow cast across a wall at a grazing angle in stairs, and speckled a sunlit door.
float Sunlit(vec3 point) {
  vec2 halfTexel = 0.5 / vec2(textureSize(shadows, 0));
  return 0.25 * (texture(shadows, point + vec3(-halfTexel.x, -halfTexel.y, 0.0)) +
                 texture(shadows, point + vec3(halfTexel.x, -halfTexel.y, 0.0)) +
                 texture(shadows, point + vec3(-halfTexel.x, halfTexel.y, 0.0)) +
                 texture(shadows, point + vec3(halfTexel.x, halfTexel.y, 0.0)));
}

// Rolls highlights off, more gently indoors, and leaves linear light.
vec3 Tone(vec3 light) {
  vec3 curve = mix(vec3(1.3, 0.0, 1.45), vec3(1.22, 0.6, 0.09), room.a);
  return sqrt(light * curve.x * inversesqrt(1.0 + light * (curve.y + light * curve.z)));
}

void main() {
  float alpha = sunAndAlpha.a;
  vec3 pattern = vec3(1.0);
#ifdef DETAILED
  pattern = vec3(texture(details, texturePoint).r * 2.0);
#endif
#ifdef CARDS
  if (pattern.r < 0.42) discard;
  pattern = max(pattern, 0.84);
#endif
#ifdef TEXTURED
  vec4 texel = texture(picture, texturePoint.xy);
  pattern = texel.rgb;
  alpha *= mix(1.0, texel.a, style.w);
#endif

  // Where no sun falls, the map need not be asked; beyond the haze's start a texel is too small to
  // show its stairs, and one tap does.
  float sunlit = 1.0;
  if (dot(sunAndAlpha.rgb, vec3(1.0)) > 0.0) {
    sunlit = ambientAndFog.a > 0.0 ? texture(shadows, shadowPointAndHaze.xyz)
                                   : Sunlit(shadowPointAndHaze.xyz);
  }
#ifdef CARDS
  sunlit = 0.25 + 0.75 * sunlit;
#endif
  vec3 ambient = ambientAndFog.rgb;
#ifdef LIGHTMAPPED
  vec3 baked = texture(lightmap, lightmapPoint).rgb;
  ambient *= baked * baked;
#endif
  vec3 light = (ambient + sunAndAlpha.rgb * sunlit) * pattern * pattern;
#ifdef SHINY
  Reflect(light, alpha, sunlit);
#endif
  vec3 haze = mix(kHaze, kMiddleSky, shadowPointAndHaze.w);
  pixel = vec4(mix(Tone(max(light, 0.0)), haze, ambientAndFog.a) * alpha, alpha);
}
)";

// Colours are not squared here, as no tone curve follows. With style.x at 1 the alpha written is 0
// while the colour is still scaled by it, so premultiplied blending adds the colour and hides
// nothing behind it. Such a surface fades to black in fog, which adds nothing; the others fade to
// kHaze. For a tint alpha of 0.5, both kinds halve their colour, but the alpha comes out as 0 and
// 0.5.
inline constexpr std::string_view kUnlitVertex = R"(
uniform vec4 style;  // Adds light; is a glow; unused; takes the vertex's alpha.

out vec4 shade;
out vec2 texturePoint;

void main() {
  vec4 world;
  vec3 normal;
  Place(world, normal);
  vec3 view = eye.xyz - world.xyz;
  float fog = FogAt(length(view));
  vec3 own = mix(color.rgb * tint.rgb + emission.rgb, kHaze * (1.0 - style.x), fog);
  float alpha = tint.a * mix(1.0, color.a, style.w);
  shade = vec4(own * alpha, alpha * (1.0 - style.x));

  float edge = 1.0 - abs(dot(normal, normalize(view)));
  vec4 glow = vec4(tint.rgb * tint.a + emission.rgb * (0.12 + 0.3 * edge), tint.a);
  shade = mix(shade, glow, style.y);
  texturePoint = uv + uvOffset;
}
)";

// The texel's alpha scales all four channels, since shade is already premultiplied: 0.8 under a
// texel of 0.5 becomes 0.4, colour included. With style.w at 0 that alpha is ignored, and the
// picture only colours the surface.
inline constexpr std::string_view kUnlitFragment = R"(
uniform vec4 style;
uniform sampler2D picture;

in vec4 shade;
in vec2 texturePoint;
out vec4 pixel;

void main() {
  pixel = shade;
#ifdef TEXTURED
  vec4 texel = texture(picture, texturePoint);
  pixel *= vec4(texel.rgb, 1.0) * mix(1.0, texel.a, style.w);
#endif
}
)";

/// Each instance is a copy, shifted across the screen in a direction of its own.
inline constexpr std::string_view kOutlineVertex = R"(
uniform vec4 style;  // x is the shift, in half heights of the picture; y marks a glow.

flat out vec4 shade;

void main() {
  vec4 world;
  vec3 normal;
  Place(world, normal);
  float angle = float(gl_InstanceID) * 6.283185 / float(OUTLINE_COPIES);
  float reach = 1.0;
  float strength = 1.0;
  if (style.y > 0.0) {
    // A glow fades outwards: the first half of the copies, drawn first, reach half as far and
    // are stronger; the rest fill the diagonals between them further out.
    int halfCopies = OUTLINE_COPIES / 2;
    bool isNear = gl_InstanceID < halfCopies;
    angle = float(gl_InstanceID % halfCopies) * 6.283185 / float(halfCopies) +
            (isNear ? 0.0 : 3.141593 / float(halfCopies));
    reach = isNear ? 0.5 : 1.0;
    strength = isNear ? 1.0 : 0.45;
  }
  gl_Position.xy += vec2(cos(angle) / aspect, sin(angle)) * style.x * reach * gl_Position.w;
  float alpha = tint.a * strength;
  shade = vec4(tint.rgb * alpha, alpha);
}
)";

// The shade is constant across a copy, hence flat. DrawOutlinePass lets the stencil keep the first
// copy that covers a pixel, so the order of the instances matters: of a glow's eight copies, 0 to
// 3 reach half as far at full strength, and 4 to 7 show at 0.45 only where those left room.
inline constexpr std::string_view kOutlineFragment = R"(
flat in vec4 shade;
out vec4 pixel;

void main() { pixel = shade; }
)";

// DrawShadows never calls SetMaterial, so tint, uvOffset and style hold nothing dependable here;
// that is why uv is passed on without the offset. Place turns the leaf cards by the view's right
// and up, which ShadowMap takes from the sun's rotation, so they face the sun.
inline constexpr std::string_view kShadowVertex = R"(
#ifdef CARDS
out vec3 texturePoint;
#endif

void main() {
  vec4 world;
  vec3 normal;
  Place(world, normal);
#ifdef CARDS
  texturePoint = vec3(uv, normalAndDetail.w);
#endif
}
)";

// No colour is written, because the depth alone fills the map. Only the variant with cards samples
// and discards; solid casters run an empty main and pay for no texture lookup.
inline constexpr std::string_view kShadowFragment = R"(
#ifdef CARDS
uniform sampler2DArray details;
in vec3 texturePoint;
#endif

void main() {
#ifdef CARDS
  if (texture(details, texturePoint).r < 0.21) discard;
#endif
}
)";

}  // namespace morvane::shaders
