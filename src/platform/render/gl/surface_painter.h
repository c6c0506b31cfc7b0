#pragma once

#include <compare>
#include <map>
#include <span>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/uploads.h"
#include "platform/render/gl/view_block.h"

namespace morvane {

/// Draws the items of a DrawQueue into the bound framebuffer, each with the shader that its
/// material calls for.
class SurfacePainter {
 public:
  struct Tally {
    int triangles = 0;
    int drawCalls = 0;
  };

  explicit SurfacePainter(Uploads& uploads);

  /// Also serves the sky and the spot light.
  void SetView(const ViewBlock& view);
  void SetLooseVertices(std::span<const Vertex> vertices);
  void Draw(std::span<const DrawItem> items);
  /// Depth only, from both sides.
  void DrawShadows(std::span<const DrawItem> items);

  /// Drivers compile a shader when it is first drawn with, which stalls that frame. This draws a
  /// speck with each of the usual ones, to get it over with. The view must be cleared afterwards.
  void WarmUp();

  /// What has been drawn since the last call.
  Tally TakeTally() { return std::exchange(tally_, {}); }

 private:
  enum class Family { Lit, Unlit, Outline, Shadow };

  struct Variant {
    Family family = Family::Lit;
    bool isSkinned = false;
    bool hasCards = false;
    bool isDetailed = false;
    bool isTextured = false;
    bool isLightmapped = false;
    bool isShiny = false;

    auto operator<=>(const Variant&) const = default;
  };

  struct Shader {
    explicit Shader(const Variant& variant);

    GlProgram program;
    GLint model = program.Uniform("model");
    GLint bones = program.Uniform("bones");
    GLint tint = program.Uniform("tint");
    GLint emission = program.Uniform("emission");
    GLint uvOffset = program.Uniform("uvOffset");
    GLint room = program.Uniform("room");
    GLint style = program.Uniform("style");
  };

  static Variant VariantOf(const DrawItem& item);
  static GlProgram Compile(const Variant& variant);
  const Shader& Use(const Variant& variant);
  void SetMaterial(const Shader& shader, const DrawItem& item);
  void DrawTriangles(const Shader& shader, const DrawItem& item, int copies = 1);
  void DrawOutlinePass(const Shader& shader, const DrawItem& item);

  Uploads& uploads_;
  std::map<Variant, Shader> shaders_;
  GlBuffer viewBuffer_;
  GlBuffer looseVertices_;
  GlVertexArray looseVertexArray_;
  GlTexture details_;
  Tally tally_;
  int unflushedTriangles_ = 0;
};

}  // namespace morvane
