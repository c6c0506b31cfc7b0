/*
 * Wraps the OpenGL calls that the painters share: building programs, setting draw state, and
 * making and reading canvases. The helpers change global state and leave it changed: a texture
 * stays bound, a program in use, a framebuffer current. A caller therefore has to bind what it
 * needs before it draws.
 */
#include "platform/render/gl/gl_objects.h"

#include <algorithm>
#include <array>

#include "platform/log.h"
#include "platform/render/gl/view_block.h"

namespace morvane {
namespace {

// The version line must be the very first of the source, hence no line break after the opening
// bracket.
constexpr std::string_view kShaderPreamble = R"(#version 300 es
precision highp float;
precision highp sampler2D;
precision highp sampler2DArray;
precision highp sampler2DShadow;
)";

// In the order of TextureUnit: the index of a name is the unit that its sampler reads, so the two
// change together.
constexpr std::array kSamplerNames{"picture", "lightmap", "details", "shadows"};

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) {
    std::array<char, 300> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    std::ranges::replace(log, '\n', ' ');
    throw FatalError("cannot draw: the graphics driver refused a shader ({})", log.data());
  }
  glAttachShader(program, shader);
  // Only marks the shader, which goes once the program it is attached to is deleted.
  glDeleteShader(shader);
}

void SetEnabled(GLenum capability, bool isEnabled) {
  (isEnabled ? glEnable : glDisable)(capability);
}

void Allocate(GLuint texture, GLenum format, Size2 size, GLenum filter) {
  BindTexture(TextureUnit::Picture, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  SetSampling(filter, GL_CLAMP_TO_EDGE);
}

}  // namespace

void BindTexture(TextureUnit unit, GLuint texture, GLenum kind) {
  glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
  glBindTexture(kind, texture);
}

void SetSampling(GLenum minFilter, GLenum wrap, GLenum kind) {
  glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, minFilter);
  // Magnifying knows no mipmaps, so a minFilter of GL_LINEAR_MIPMAP_LINEAR gives GL_LINEAR here.
  glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, minFilter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(kind, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(kind, GL_TEXTURE_WRAP_T, wrap);
}

void SetAttribute(GLuint location, AttributeFormat format, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, format.count, format.type, format.isNormalized, stride,
                        reinterpret_cast<const void*>(offset));
}

void DrawState::Apply() const {
  SetEnabled(GL_BLEND, blends);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  SetEnabled(GL_CULL_FACE, cullsBacks);
  // OpenGL writes no depth while the test is off, so a state that writes but lets everything pass
  // still turns it on.
  SetEnabled(GL_DEPTH_TEST, depthTest != GL_ALWAYS || writesDepth);
  glDepthFunc(depthTest);
  glDepthMask(writesDepth);
  SetEnabled(GL_POLYGON_OFFSET_FILL, isPushedBack);
  glPolygonOffset(1.6f, 2);
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
                     const std::string& defines)
    : name_(glCreateProgram()) {
  const std::string head = std::string(kShaderPreamble) + defines + SharedShaderSource();
  AttachShader(name_, GL_VERTEX_SHADER, head + std::string(vertexSource));
  AttachShader(name_, GL_FRAGMENT_SHADER, head + std::string(fragmentSource));
  glLinkProgram(name_);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw FatalError("cannot draw: the graphics driver could not link a shader");

  // glUniform1i acts on the program in use. A sampler that the shaders lack has location -1, which
  // OpenGL ignores.
  Use();
  for (size_t unit = 0; unit < kSamplerNames.size(); ++unit) {
    glUniform1i(Uniform(kSamplerNames[unit]), unit);
  }
}

Canvas::Canvas(Size2 size, Depth depth) : size_(size) {
  Allocate(color_, GL_RGBA8, size, GL_LINEAR);
  // whole_ comes last so that it is still bound when the depth is attached below; colorOnly_ never
  // gets one.
  for (const GlFramebuffer* framebuffer : {&colorOnly_, &whole_}) {
    glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  }
  if (depth == Depth::None) return;
  // Depth that is sampled as plain values must not be filtered: with GL_LINEAR the texture would
  // count as incomplete.
  Allocate(depth_, GL_DEPTH24_STENCIL8, size, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

void Canvas::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, whole_);
  glViewport(0, 0, size_.x, size_.y);
}

void Canvas::BindColorOnly() const {
  // The viewport stays as it was, so Bind has to have set it for this canvas before.
  glBindFramebuffer(GL_FRAMEBUFFER, colorOnly_);
}

Image ReadPixels(Size2 size) {
  Image image(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  return image;
}

}  // namespace morvane
