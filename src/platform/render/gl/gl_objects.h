#pragma once

// This folder is private to platform/render: nothing outside it includes these headers.

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/render/image.h"

namespace morvane {

/// Owns one OpenGL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Generate(1, &name_); }
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlObject() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Each sampler of the shaders has a unit of its own.
enum class TextureUnit { Picture, Lightmap, Details, Shadows };

void BindTexture(TextureUnit unit, GLuint texture, GLenum kind = GL_TEXTURE_2D);
/// For the bound texture.
void SetSampling(GLenum minFilter, GLenum wrap, GLenum kind = GL_TEXTURE_2D);

struct AttributeFormat {
  GLint count;
  GLenum type;
  bool isNormalized;
};

/// Feeds a shader input from the bound buffer.
void SetAttribute(GLuint location, AttributeFormat format, size_t stride, size_t offset);

/// Everything besides the shader that decides what a draw does.
struct DrawState {
  bool blends = false;
  bool cullsBacks = false;
  GLenum depthTest = GL_ALWAYS;
  bool writesDepth = false;
  /// Counts as a little further away than it is.
  bool isPushedBack = false;

  /// Blending takes colours that are premultiplied by their alpha.
  void Apply() const;
};

/// A linked pair of shaders. Their sources follow the version line and the `View` block.
class GlProgram {
 public:
  /// Throws FatalError when the driver refuses them.
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
            const std::string& defines = {});
  GlProgram(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_;
};

enum class Depth { None, WithStencil };

/// A picture to draw into and then to sample.
class Canvas {
 public:
  Canvas(Size2 size, Depth depth);

  Size2 Size() const { return size_; }
  GLuint ColorTexture() const { return color_; }
  GLuint DepthTexture() const { return depth_; }

  void Bind() const;
  /// Leaves the depth free to be sampled.
  void BindColorOnly() const;

 private:
  Size2 size_;
  GlTexture color_;
  GlTexture depth_;
  GlFramebuffer whole_;
  GlFramebuffer colorOnly_;
};

/// The bound framebuffer, its first row first.
Image ReadPixels(Size2 size);

}  // namespace morvane
