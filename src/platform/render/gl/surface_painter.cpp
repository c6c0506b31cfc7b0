#include "platform/render/gl/surface_painter.h"

#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/detail_patterns.h"
#include "platform/render/gl/surface_shaders.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace morvane {
namespace {

constexpr int kOutlineCopies = 8;
/// In half heights of the picture, for each unit of Material::outlineWidth.
constexpr float kOutlineShift = 0.6f / 360;
/// A glow is a translucent halo round its object, in units of Material::outlineWidth. It leaves
/// the object's own colours alone: tinting the whole object turned dark loot into flat slabs.
constexpr float kGlowWidth = 18;
/// How opaque the halo is at the top of the pulse.
constexpr float kGlowOpacity = 0.7f;
/// The stencil bit that each kind of ring marks its pixels with, so that each is drawn once.
constexpr GLuint kOutlineBit = 1;
constexpr GLuint kGlowBit = 2;
/// How far light creeps round to the shaded side of people and leaves.
constexpr float kSoftWrap = 0.2f;
/// A software rasteriser fills pixels only for what has been flushed. Handing its threads work
/// every few thousand triangles lets them fill while this thread sets up the rest of the frame.
constexpr int kTrianglesPerFlush = 4000;

GLenum ToGl(DepthTest test) {
  if (test == DepthTest::Always) return GL_ALWAYS;
  return test == DepthTest::HiddenParts ? GL_GREATER : GL_LEQUAL;
}

DrawState StateOf(const DrawItem& item) {
  const Shading shading = item.material->shading;
  const bool isTwoSided = shading == Shading::Leaves || shading == Shading::Glass ||
                          shading == Shading::Sprite || shading == Shading::Additive;
  return {.blends = item.IsBlended(),
          .cullsBacks = !isTwoSided,
          .depthTest = ToGl(item.material->depthTest),
          .writesDepth = shading <= Shading::Unlit,
          .isPushedBack = item.givesWay};
}

/// The shaders' `style`; each family reads it in its own way.
Vec4 StyleOf(const Material& material) {
  switch (material.shading) {
    case Shading::Person:
      return {0, kSoftWrap, 1, 0};
    case Shading::Leaves:
      return {0, kSoftWrap, 0, 0};
    case Shading::Indoor:
      return {1, 0, 0, 0};
    case Shading::Decal:
    case Shading::Glass:
    case Shading::Sprite:
      return {0, 0, 0, 1};
    case Shading::Additive:
      return {1, 0, 0, 1};
    case Shading::Glow:
      // The halo widens a little as it brightens.
      return {kGlowWidth * kOutlineShift * (0.6f + 0.4f * material.emissionColor.a), 1, 0, 0};
    case Shading::OutlineFill:
      return {material.outlineWidth * kOutlineShift, 0, 0, 0};
    default:
      return Vec4(0);
  }
}

Vec4 RoomOf(const DrawItem& item) {
  const Shading shading = item.material->shading;
  if (!StaysPut(shading)) return {item.indoorLight.color, item.indoorLight.share};
  return {Vec3(1), shading == Shading::Indoor || shading == Shading::Lightmapped ? 1 : 0};
}

Color TintOf(const DrawItem& item) {
  const Material& material = *item.material;
  if (material.shading == Shading::OutlineMask) return kClear;
  if (material.shading == Shading::Glow) {
    const float strength = material.emissionColor.a * kGlowOpacity * item.opacity;
    return {glm::mix(Vec3(material.color), Vec3(material.emissionColor), 0.7f), strength};
  }
  Color tint = material.shading == Shading::OutlineFill ? material.outlineColor : material.color;
  if (material.shading <= Shading::Unlit) tint.a = 1;
  return {Vec3(tint), tint.a * item.opacity};
}

MeshPtr MakeSpeck() {
  MeshData speck{
      .vertices = {{.position{0, 0, 0}}, {.position{0, 0.02f, 0}}, {.position{0.02f, 0, 0}}},
      .indices = {0, 1, 2},
      .lightmapUvs = std::vector<Vec2>(3),
      .skin = std::vector<SkinWeight>(3)};
  return Mesh::Create(std::move(speck));
}

}  // namespace

SurfacePainter::Shader::Shader(const Variant& variant) : program(Compile(variant)) {}

SurfacePainter::SurfacePainter(Uploads& uploads) : uploads_(uploads) {
  glBindVertexArray(looseVertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, looseVertices_);
  SetVertexAttributes();

  BindTexture(TextureUnit::Details, details_, GL_TEXTURE_2D_ARRAY);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_R8, kDetailResolution, kDetailResolution,
               static_cast<int>(Detail::Count), 0, GL_RED, GL_UNSIGNED_BYTE,
               PaintDetailPatterns().data());
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
  SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT, GL_TEXTURE_2D_ARRAY);
}

void SurfacePainter::SetView(const ViewBlock& view) {
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

void SurfacePainter::SetLooseVertices(std::span<const Vertex> vertices) {
  if (vertices.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, looseVertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
}

void SurfacePainter::Draw(std::span<const DrawItem> items) {
  for (const DrawItem& item : items) {
    const Variant variant = VariantOf(item);
    const Shader& shader = Use(variant);
    StateOf(item).Apply();
    SetMaterial(shader, item);
    if (variant.family == Family::Outline) {
      DrawOutlinePass(shader, item);
    } else {
      DrawTriangles(shader, item);
    }
  }
}

void SurfacePainter::DrawShadows(std::span<const DrawItem> items) {
  DrawState{.depthTest = GL_LEQUAL, .writesDepth = true, .isPushedBack = true}.Apply();
  for (const DrawItem& item : items) {
    const bool hasCards = item.material->shading == Shading::Leaves;
    DrawTriangles(Use({.family = Family::Shadow, .hasCards = hasCards}), item);
  }
}

void SurfacePainter::WarmUp() {
  const MeshPtr speck = MakeSpeck();
  const TexturePtr texture = Texture::Create(Image(2, 2));
  const Mat4 bone(1);
  SetView({});
  for (int index = 0; index <= static_cast<int>(Shading::OutlineFill); ++index) {
    Material material{.shading = static_cast<Shading>(index), .lightmap = texture};
    DrawItem item{.mesh = speck.get(), .indexCount = 3, .material = &material};
    if (material.shading == Shading::Person) item.bones = {&bone, 1};
    if (material.shading >= Shading::OutlineMask) material.depthTest = DepthTest::Always;
    Draw({&item, 1});
    // Once more as a dissolving level of detail, or as a textured sprite.
    item.opacity = 0.5f;
    if (material.shading >= Shading::Sprite) material.texture = texture;
    Draw({&item, 1});
  }
}

SurfacePainter::Variant SurfacePainter::VariantOf(const DrawItem& item) {
  const Material& material = *item.material;
  Variant variant{.isSkinned = !item.bones.empty(), .isTextured = material.texture != nullptr};
  switch (material.shading) {
    case Shading::Leaves:
      return {.hasCards = true, .isDetailed = true};
    case Shading::Lightmapped:
      variant.isLightmapped = material.lightmap != nullptr;
      [[fallthrough]];
    case Shading::Outdoor:
      variant.isDetailed = !variant.isTextured;
      break;
    case Shading::CarPaint:
    case Shading::Glass:
      variant.isShiny = true;
      break;
    case Shading::Unlit:
    case Shading::Sprite:
    case Shading::Additive:
      variant.family = Family::Unlit;
      break;
    case Shading::Glow:
    case Shading::OutlineMask:
    case Shading::OutlineFill:
      return {.family = Family::Outline, .isSkinned = variant.isSkinned};
    default:
      break;
  }
  return variant;
}

GlProgram SurfacePainter::Compile(const Variant& variant) {
  std::string defines =
      fmt::format("#define MAX_BONES {}\n#define OUTLINE_COPIES {}\n", kMaxBones, kOutlineCopies);
  if (variant.isSkinned) defines += "#define SKINNED\n";
  if (variant.hasCards) defines += "#define CARDS\n";
  if (variant.isDetailed) defines += "#define DETAILED\n";
  if (variant.isTextured) defines += "#define TEXTURED\n";
  if (variant.isLightmapped) defines += "#define LIGHTMAPPED\n";
  if (variant.isShiny) defines += "#define SHINY\n";

  using namespace shaders;
  constexpr std::array kVertexSources{kLitVertex, kUnlitVertex, kOutlineVertex, kShadowVertex};
  constexpr std::array kFragmentSources{kLitFragment, kUnlitFragment, kOutlineFragment,
                                        kShadowFragment};
  const int family = static_cast<int>(variant.family);
  return {std::string(kPlacement).append(kVertexSources[family]), kFragmentSources[family],
          defines};
}

const SurfacePainter::Shader& SurfacePainter::Use(const Variant& variant) {
  const Shader& shader = shaders_.try_emplace(variant, variant).first->second;
  shader.program.Use();
  return shader;
}

void SurfacePainter::SetMaterial(const Shader& shader, const DrawItem& item) {
  const Material& material = *item.material;
  const Color emission =
      material.emits ? material.emissionColor * material.emissionColor.a : kClear;
  glUniform4fv(shader.tint, 1, glm::value_ptr(TintOf(item)));
  glUniform4fv(shader.emission, 1, glm::value_ptr(emission));
  glUniform2fv(shader.uvOffset, 1, glm::value_ptr(material.textureOffset));
  glUniform4fv(shader.room, 1, glm::value_ptr(RoomOf(item)));
  glUniform4fv(shader.style, 1, glm::value_ptr(StyleOf(material)));
  if (material.texture) uploads_.Bind(*material.texture, TextureUnit::Picture);
  if (material.lightmap) uploads_.Bind(*material.lightmap, TextureUnit::Lightmap);
}

void SurfacePainter::DrawTriangles(const Shader& shader, const DrawItem& item, int copies) {
  const Mat4 world = item.world ? *item.world : Mat4(1);
  glUniformMatrix4fv(shader.model, 1, GL_FALSE, glm::value_ptr(world));
  if (!item.bones.empty()) {
    glUniformMatrix4fv(shader.bones, item.bones.size(), GL_FALSE, glm::value_ptr(item.bones[0]));
  }
  glFrontFace(glm::determinant(glm::mat3(world)) < 0 ? GL_CCW : GL_CW);

  if (item.mesh) {
    const Uploads::MeshCopy& copy = uploads_.Get(*item.mesh);
    const size_t indexSize = copy.hasShortIndices ? sizeof(uint16_t) : sizeof(uint32_t);
    glBindVertexArray(copy.vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, item.indexCount,
                            copy.hasShortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(item.firstIndex * indexSize), copies);
  } else {
    glBindVertexArray(looseVertexArray_);
    glDrawArrays(GL_TRIANGLES, item.firstIndex, item.indexCount);
  }
  const int triangles = item.indexCount / 3 * copies;
  tally_.triangles += triangles;
  ++tally_.drawCalls;
  unflushedTriangles_ += triangles;
  if (unflushedTriangles_ >= kTrianglesPerFlush) {
    glFlush();
    unflushedTriangles_ = 0;
  }
}

// Each pass marks the pixels that it covers and leaves marked ones alone. So the outline's fill,
// which comes after every mask, shows only around the object, and each pixel of it is drawn once.
// A glow marks its own object first, on a stencil bit of its own, so that an outline still rings
// the halo.
void SurfacePainter::DrawOutlinePass(const Shader& shader, const DrawItem& item) {
  const Shading shading = item.material->shading;
  const GLuint bit = shading == Shading::Glow ? kGlowBit : kOutlineBit;
  glEnable(GL_STENCIL_TEST);
  glStencilMask(bit);
  glStencilFunc(GL_NOTEQUAL, bit, bit);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  if (shading == Shading::Glow) {
    glUniform4fv(shader.tint, 1, glm::value_ptr(kClear));
    glUniform4fv(shader.style, 1, glm::value_ptr(Vec4(0)));
    DrawTriangles(shader, item);
    SetMaterial(shader, item);
  }
  DrawTriangles(shader, item, shading == Shading::OutlineMask ? 1 : kOutlineCopies);
  glStencilMask(0xFF);
  glDisable(GL_STENCIL_TEST);
}

}  // namespace morvane
