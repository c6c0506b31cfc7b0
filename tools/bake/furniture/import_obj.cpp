/*
 * Reads an OBJ model and its materials from an archive and returns a soup of the size the recipe
 * asks for. FinishReader first turns the materials into finishes, because faces refer to them by
 * number. The triangles are then copied, fitted to size on the origin, and stripped of glass if
 * there is little of it. A model that cannot be parsed or has no shapes ends in a FatalError,
 * while a missing material file or texture merely leaves plainer finishes.
 */
#include "import_obj.h"

#include <fmt/format.h>
#include <tiny_obj_loader.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "platform/log.h"
#include "platform/render/image.h"

namespace morvane {
namespace {

constexpr float kLeastOpacityOfSolids = 0.7f;
// A model with more glass than this is made of it, and keeps it as a solid.
constexpr float kMostGlassDropped = 0.25f;
constexpr float kSameColour = 0.02f;

std::string MaterialFileOf(const std::string& obj) {
  constexpr std::string_view kKeyword = "mtllib ";
  const size_t found = obj.find(kKeyword);
  if (found == std::string::npos) return {};
  const size_t start = found + kKeyword.size();
  // Without a line break after the name, the count becomes huge and substr simply takes the rest
  // of the text.
  return obj.substr(start, obj.find_first_of("\r\n", start) - start);
}

/// Turns an OBJ file's materials into a soup's finishes. Materials that look alike become one.
class FinishReader {
 public:
  FinishReader(const Archive& archive, std::string folder, const Recipe& recipe, Soup& soup)
      : archive_(archive), folder_(std::move(folder)), recipe_(recipe), soup_(soup) {}

  int Add(const tinyobj::material_t& material) {
    const Finish finish = Read(material);
    // Returns the first finish that is close enough, so several materials can share a number.
    // Textured ones merge only if they use the same skin.
    const auto alike = std::ranges::find_if(soup_.finishes, [&](const Finish& other) {
      return glm::distance(finish.colour, other.colour) < kSameColour &&
             finish.skin == other.skin && finish.isGlass == other.isGlass;
    });
    if (alike != soup_.finishes.end()) return static_cast<int>(alike - soup_.finishes.begin());
    soup_.finishes.push_back(finish);
    return static_cast<int>(soup_.finishes.size()) - 1;
  }

 private:
  Finish Read(const tinyobj::material_t& material) {
    // A recolour goes before everything else: the material's texture and opacity are not looked
    // at.
    if (recipe_.recolour.contains(material.name)) {
      return {.colour = recipe_.recolour.at(material.name)};
    }
    const Finish plain{.colour = glm::make_vec3(material.diffuse),
                       .isGlass = material.dissolve < kLeastOpacityOfSolids};
    if (material.diffuse_texname.empty()) return plain;
    // A texture is decoded once; later materials that name it get the finish made for the first.
    const auto [known, isNew] = byTexture_.try_emplace(material.diffuse_texname, plain);
    if (isNew) ApplyTexture(known->second, material.diffuse_texname);
    return known->second;
  }

  void ApplyTexture(Finish& finish, const std::string& file) {
    const std::string bytes = archive_.Read(folder_ + file).value_or("");
    const Image image = Image::Decode(std::as_bytes(std::span(bytes)));
    // A missing or unreadable texture leaves the finish with the material's plain colour.
    if (image.IsEmpty()) return;
    const Image small = image.Resized(kSkinSize, kSkinSize);
    Skin skin;
    for (const Pixel& pixel : small.Pixels()) {
      skin.push_back(Vec3(pixel.r, pixel.g, pixel.b) / 255.0f);
    }
    // The mean colour is set even when the skin is kept too, and Add compares finishes by it.
    finish.colour = std::reduce(skin.begin(), skin.end(), Vec3(0)) / float(skin.size());
    if (recipe_.textures == TextureUse::Mean) return;
    // Taken before the push, so it is the number the new skin is about to get.
    finish.skin = static_cast<int>(soup_.skins.size());
    soup_.skins.push_back(std::move(skin));
  }

  const Archive& archive_;
  std::string folder_;
  const Recipe& recipe_;
  Soup& soup_;
  std::map<std::string, Finish> byTexture_;
};

FaceCorner ReadCorner(const tinyobj::attrib_t& attributes, const tinyobj::index_t& index) {
  FaceCorner corner{.position = glm::make_vec3(&attributes.vertices[3 * index.vertex_index])};
  if (index.texcoord_index >= 0) {
    const Vec2 uv = glm::make_vec2(&attributes.texcoords[2 * index.texcoord_index]);
    // OBJ counts v from the bottom of the image, while skins are stored from the top row down.
    corner.uv = {uv.x, 1 - uv.y};
  }
  return corner;
}

// Works in two passes, since the bounds are known only after each corner has been rotated. Each
// axis is stretched to its own size, so the source's proportions are not kept. With x from 2 to 6
// and a size of 2, a corner at 6 becomes (4 / 4 - 0.5) * 2 * -1 = -1.
void StandOnOrigin(Soup& soup, const glm::mat3& rotation, Vec3 size) {
  Vec3 low(kInfinity);
  Vec3 high = -low;
  for (Face& face : soup.faces) {
    for (FaceCorner& corner : face.corners) {
      corner.position = rotation * corner.position;
      low = glm::min(low, corner.position);
      high = glm::max(high, corner.position);
    }
  }
  constexpr Vec3 kBottomCentre(0.5f, 0, 0.5f);
  constexpr Vec3 kToLeftHanded(-1, 1, 1);
  // A model that is flat along an axis would otherwise divide by zero.
  const Vec3 extent = glm::max(high - low, 1e-9f);
  for (Face& face : soup.faces) {
    for (FaceCorner& corner : face.corners) {
      corner.position = ((corner.position - low) / extent - kBottomCentre) * size * kToLeftHanded;
    }
    // Mirroring x reverses the order in which corners go round, so each face is flipped back to
    // keep its front outside.
    face.Flip();
  }
  soup.diagonal = glm::length(size);
}

void DropPanes(Soup& soup) {
  const auto isGlass = [&](const Face& face) { return soup.finishes[face.finish].isGlass; };
  float area = 0;
  float glassArea = 0;
  for (const Face& face : soup.faces) {
    area += face.Area();
    if (isGlass(face)) glassArea += face.Area();
  }
  // Glass that makes up 20 % of the area is removed, at 30 % it stays. The finishes are left in
  // place, so the numbers in the remaining faces still hold.
  if (glassArea < kMostGlassDropped * area) std::erase_if(soup.faces, isGlass);
}

}  // namespace

Soup ImportObj(const Archive& archive, const LibraryEntry& entry, const Recipe& recipe) {
  // With no slash in the path, rfind gives npos, adding 1 wraps to 0, and the folder is empty.
  const std::string folder = entry.objFile.substr(0, entry.objFile.rfind('/') + 1);
  // A file that is not in the archive reads as empty text, has no shapes, and so reaches the error
  // below.
  const std::string obj = archive.Read(entry.objFile).value_or("");
  tinyobj::ObjReaderConfig config;
  config.vertex_color = false;
  tinyobj::ObjReader reader;
  reader.ParseFromString(obj, archive.Read(folder + MaterialFileOf(obj)).value_or(""), config);
  if (!reader.Valid() || reader.GetShapes().empty()) {
    throw FatalError("cannot read {}: {}", entry.objFile, reader.Error());
  }

  // Finish 0 is for faces that name no material.
  Soup soup{.faces = {}, .finishes = {Finish{}}, .skins = {}};
  FinishReader finishReader(archive, folder, recipe, soup);
  // Maps the OBJ's material numbers to finishes, which differ because of finish 0 and the merging.
  std::vector<int> finishes;
  for (const auto& material : reader.GetMaterials()) finishes.push_back(finishReader.Add(material));

  for (const tinyobj::shape_t& shape : reader.GetShapes()) {
    // The reader triangulates by default, so there is one material number for each three indices.
    for (size_t number = 0; number < shape.mesh.material_ids.size(); ++number) {
      const int material = shape.mesh.material_ids[number];
      Face& face = soup.faces.emplace_back();
      face.finish = material < 0 ? 0 : finishes[material];
      for (size_t corner = 0; corner < 3; ++corner) {
        face.corners[corner] =
            ReadCorner(reader.GetAttrib(), shape.mesh.indices[3 * number + corner]);
      }
    }
  }
  StandOnOrigin(soup, entry.rotation, recipe.size);
  // Comes after the scaling, so that dropped glass still counts towards the model's bounds.
  DropPanes(soup);
  return soup;
}

}  // namespace morvane
