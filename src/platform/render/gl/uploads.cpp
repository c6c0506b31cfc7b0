/*
 * Keeps GPU copies of meshes, textures and render targets in three caches keyed by the address of
 * the original. Get, GetTarget and Bind go through Fetch, which runs the matching upload function
 * when the entry is new, expired or of another revision, and then stamps it with the time of use.
 * That time is `now_`, which moves on only when DropUnused is called, so DropUnused both drives
 * the clock and sweeps the caches. The uploads change OpenGL bindings as they go.
 */
#include "platform/render/gl/uploads.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace morvane {
namespace {

constexpr double kSecondsKeptUnused = 15;

// Leaves `buffer` bound, and UploadMesh relies on this: the attribute set right after a Fill reads
// from that buffer.
template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& values) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, values.size() * sizeof(T), values.data(), GL_STATIC_DRAW);
}

Uploads::MeshCopy UploadMesh(const Mesh& mesh) {
  const MeshData data = mesh.ReadData();
  Uploads::MeshCopy copy;
  // Must be bound before the rest, since the vertex array records both the attributes and the
  // index buffer bound below.
  glBindVertexArray(copy.vertexArray);
  Fill(GL_ARRAY_BUFFER, copy.vertices, data.vertices);
  SetVertexAttributes();
  if (!data.lightmapUvs.empty()) {
    Fill(GL_ARRAY_BUFFER, copy.lightmapUvs, data.lightmapUvs);
    SetAttribute(7, {2, GL_FLOAT, false}, sizeof(Vec2), 0);
  }
  if (!data.skin.empty()) {
    Fill(GL_ARRAY_BUFFER, copy.skin, data.skin);
    SetAttribute(8, {4, GL_UNSIGNED_BYTE, false}, sizeof(SkinWeight), 0);
  }
  // With 65534 vertices the highest index is 65533 and 16 bits do; from 65535 vertices on the
  // indices keep their full width. Draws must choose their index type by this flag.
  copy.hasShortIndices = data.vertices.size() < UINT16_MAX;
  if (copy.hasShortIndices) {
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices,
         std::vector<uint16_t>(data.indices.begin(), data.indices.end()));
  } else {
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, data.indices);
  }
  return copy;
}

GlTexture UploadTexture(const Texture& texture) {
  const Image image = texture.ReadImage();
  const TextureOptions& options = texture.Options();
  GlTexture copy;
  glBindTexture(GL_TEXTURE_2D, copy);
  // With room for the mipmaps from the start, the driver need not move the picture to add them.
  const unsigned longerSide = std::max(image.Width(), image.Height());
  // One level for each halving down to a single pixel: a longer side of 256 gives 9 levels, and so
  // does 300.
  const int levels = options.hasMipmaps ? std::bit_width(longerSide) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, image.Width(), image.Height());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  image.Pixels().data());
  if (options.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(options.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
              options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return copy;
}

/// Making a canvas binds it, and this may happen in the middle of a view.
Uploads::TargetCopy AllocateTarget(const Texture& target) {
  GLint boundFramebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
  const Size2 size(target.Width(), target.Height());
  // `smoothed` is made last and so is the canvas still bound for the clear below. Until a camera
  // has drawn, the target then shows as transparent, not as undefined memory.
  Uploads::TargetCopy copy{.scene{size, Depth::WithStencil}, .smoothed{size, Depth::None}};
  constexpr GLfloat kTransparent[4] = {};
  glClearBufferfv(GL_COLOR, 0, kTransparent);
  glBindFramebuffer(GL_FRAMEBUFFER, boundFramebuffer);
  return copy;
}

}  // namespace

void SetVertexAttributes() {
  constexpr size_t kStride = sizeof(Vertex);
  // Slots 0 to 6 are interleaved in one buffer. UploadMesh fills 7 and 8 from buffers of their
  // own, if the mesh has that data.
  SetAttribute(0, {3, GL_FLOAT, false}, kStride, offsetof(Vertex, position));
  SetAttribute(1, {2, GL_FLOAT, false}, kStride, offsetof(Vertex, uv));
  SetAttribute(2, {4, GL_BYTE, false}, kStride, offsetof(Vertex, packedNormal));
  SetAttribute(3, {4, GL_UNSIGNED_BYTE, true}, kStride, offsetof(Vertex, color));
  SetAttribute(4, {4, GL_UNSIGNED_BYTE, true}, kStride, offsetof(Vertex, light));
  SetAttribute(5, {2, GL_UNSIGNED_BYTE, true}, kStride, offsetof(Vertex, gloss));
  SetAttribute(6, {2, GL_BYTE, true}, kStride, offsetof(Vertex, cardOffset));
}

// The reference returned stays good while other entries are added, but not once DropUnused erases
// its entry.
template <class Original, class Copy>
Copy& Uploads::Fetch(Cache<Original, Copy>& cache, const Original& original,
                     Copy (*upload)(const Original&)) {
  Entry<Original, Copy>& entry = cache[&original];
  // An expired entry is new, or was left by an earlier original at the same address.
  if (entry.original.expired() || entry.revision != original.Revision()) {
    entry = {original.weak_from_this(), original.Revision(), now_, upload(original)};
  }
  entry.lastUse = now_;
  return *entry.copy;
}

const Uploads::MeshCopy& Uploads::Get(const Mesh& mesh) {
  return Fetch(meshes_, mesh, UploadMesh);
}

const Uploads::TargetCopy& Uploads::GetTarget(const Texture& target) {
  return Fetch(targets_, target, AllocateTarget);
}

void Uploads::Bind(const Texture& texture, TextureUnit unit) {
  // UploadTexture binds what it makes to the active unit, so the unit is chosen first: the upload
  // then disturbs only the one about to be bound anew.
  glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
  const GLuint name = texture.IsTarget() ? GetTarget(texture).smoothed.ColorTexture()
                                         : Fetch(textures_, texture, UploadTexture);
  BindTexture(unit, name);
}

void Uploads::DropUnused(double now) {
  now_ = now;
  const auto isUnused = [now](const auto& cached) {
    const auto original = cached.second.original.lock();
    // A streamed original last used at 10 is kept at 25 and dropped just after; one that is not
    // streamed stays as long as it lives.
    return !original ||
           (original->IsStreamed() && now - cached.second.lastUse > kSecondsKeptUnused);
  };
  std::erase_if(meshes_, isUnused);
  std::erase_if(textures_, isUnused);
  std::erase_if(targets_, isUnused);
}

}  // namespace morvane
