/*
 * Saves meshes with their materials and textures to one file, and opens such a file for streaming.
 * Writer gathers each table and the bulk data in a memory stream of its own, because the header
 * needs their final sizes. MeshFile's constructor walks the tables front to back: textures, then
 * materials, then meshes, each referring by index to what was read before. The textures and meshes
 * it makes hold a shared Reader and fetch their blocks when asked.
 */
#include "platform/render/mesh_file.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/log.h"

// A mesh file is a header, a table of contents (textures, materials, meshes) and then the bulk
// data that the table points into. It is written and read on one machine, so records are stored
// as they lie in memory.

namespace morvane {
namespace {

// Adding the vertex size makes files with another Vertex size fail the check when opened. A layout
// change that leaves this size alone needs a new number here.
constexpr uint32_t kSignature = 0x314D564D + sizeof(Vertex);
constexpr int32_t kNoTexture = -1;

struct Header {
  uint32_t signature = kSignature;
  uint32_t textureCount = 0;
  uint32_t materialCount = 0;
  uint32_t meshCount = 0;
  uint64_t bulkStart = 0;
  uint64_t fileSize = 0;
};

/// An array in the bulk data.
struct Block {
  // Offset is in bytes from the start of the bulk data, while count is in elements.
  uint64_t offset = 0;
  uint64_t count = 0;
};

struct TextureRecord {
  Block pixels;
  int32_t width = 0;
  int32_t height = 0;
  // The flags are whole integers, so the record has no padding and any stored bits are a valid
  // value. ReadTexture turns them back into bools.
  uint32_t repeats = 0;
  uint32_t hasMipmaps = 0;
};

struct MaterialRecord {
  uint32_t shading = 0;
  Color color;
  Color emissionColor;
  int32_t texture = kNoTexture;
  int32_t lightmap = kNoTexture;
};

/// Followed by the name and the parts.
struct MeshRecord {
  Block vertices;
  Block indices;
  Block lightmapUvs;
  Block skin;
  Bounds bounds;
  uint32_t nameLength = 0;
  uint32_t partCount = 0;
};

struct PartRecord {
  // Index into the material table. The index range below counts from the start of this mesh's own
  // index block.
  uint32_t material = 0;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// Copies raw bytes, so T must be trivially copyable and must not hold pointers that matter after
// loading.
template <typename T>
void WriteArray(std::ostream& out, const T* values, size_t count) {
  out.write(reinterpret_cast<const char*>(values), count * sizeof(T));
}

template <typename T>
void Write(std::ostream& out, const T& value) {
  WriteArray(out, &value, 1);
}

class Writer {
 public:
  void AddMesh(const NamedMesh& mesh) {
    const MeshData& data = mesh.data;
    Write(meshTable_, MeshRecord{.vertices = AddBlock<Vertex>(data.vertices),
                                 .indices = AddBlock<uint32_t>(data.indices),
                                 .lightmapUvs = AddBlock<Vec2>(data.lightmapUvs),
                                 .skin = AddBlock<SkinWeight>(data.skin),
                                 .bounds = data.MeasureBounds(),
                                 .nameLength = static_cast<uint32_t>(mesh.name.size()),
                                 .partCount = static_cast<uint32_t>(data.parts.size())});
    meshTable_ << mesh.name;
    for (const MeshPart& part : data.parts) {
      // AddMaterial may write a material and its textures at this point. They go to other streams,
      // so the part records stay together behind the name.
      Write(meshTable_, PartRecord{AddMaterial(part.material), part.firstIndex, part.indexCount});
    }
    ++header_.meshCount;
  }

  void WriteTo(std::ostream& out) {
    const std::string tables = textureTable_.str() + materialTable_.str() + meshTable_.str();
    // With 100 bytes of tables after a 32 byte header, the bulk data starts at 132, and a block
    // with offset 40 lies at 172 in the file.
    header_.bulkStart = sizeof(Header) + tables.size();
    header_.fileSize = header_.bulkStart + bulk_.view().size();
    Write(out, header_);
    out << tables << bulk_.view();
  }

 private:
  template <typename T>
  Block AddBlock(std::span<const T> values) {
    // The offset is taken before the values are written. Three indices added after 100 bytes get
    // offset 100 and count 3, and the next block starts at 112. An empty array gets a count of 0.
    const Block block{.offset = bulk_.view().size(), .count = values.size()};
    WriteArray(bulk_, values.data(), values.size());
    return block;
  }

  uint32_t AddMaterial(const MaterialPtr& material) {
    // The count before the increment is the new entry's index. The key is the address, so equal
    // materials in separate objects are stored separately, and the meshes must outlive the writer.
    const auto [entry, isNew] = materials_.try_emplace(material.get(), header_.materialCount);
    if (isNew) {
      ++header_.materialCount;
      Write(materialTable_, MaterialRecord{.shading = static_cast<uint32_t>(material->shading),
                                           .color = material->color,
                                           .emissionColor = material->emissionColor,
                                           .texture = AddTexture(material->texture),
                                           .lightmap = AddTexture(material->lightmap)});
    }
    return entry->second;
  }

  int32_t AddTexture(const TexturePtr& texture) {
    if (!texture) return kNoTexture;
    // Numbered like the materials. The pixels are read from the texture only the first time it is
    // met.
    const auto [entry, isNew] = textures_.try_emplace(texture.get(), header_.textureCount);
    if (isNew) {
      ++header_.textureCount;
      const Image image = texture->ReadImage();
      Write(textureTable_, TextureRecord{.pixels = AddBlock(image.Pixels()),
                                         .width = image.Width(),
                                         .height = image.Height(),
                                         .repeats = texture->Options().repeats,
                                         .hasMipmaps = texture->Options().hasMipmaps});
    }
    return entry->second;
  }

  Header header_;
  std::map<const Texture*, int32_t> textures_;
  std::map<const Material*, uint32_t> materials_;
  std::ostringstream textureTable_;
  std::ostringstream materialTable_;
  std::ostringstream meshTable_;
  std::ostringstream bulk_;
};

/// The open file, shared by everything that streams from it. Keeping it open means that a
/// rebuild can replace the file under a running game.
class Reader {
 public:
  explicit Reader(const std::filesystem::path& path) : path_(path), in_(path, std::ios::binary) {
    // A missing file already fails at this read. Comparing the recorded size with the real one
    // then catches a file that was cut short.
    header_ = Read<Header>();
    Require(header_.signature == kSignature && header_.fileSize == file_size(path));
  }

  const Header& FileHeader() const { return header_; }

  void Require(bool isSound) const {
    if (!isSound) throw FatalError("{} is missing or damaged", path_.string());
  }

  // Takes the next record from where the stream stands, without the lock. It belongs to the pass
  // over the tables, and a ReadBlock in between would move the position.
  template <typename T>
  T Read() {
    T value;
    ReadArray(std::span(&value, 1));
    return value;
  }

  template <typename T>
  void ReadArray(std::span<T> values) {
    // A short read sets the stream's fail bit, which is not cleared here, so later reads through
    // this reader throw too.
    Require(in_.read(reinterpret_cast<char*>(values.data()), values.size_bytes()).good());
  }

  template <typename T>
  std::vector<T> ReadBlock(const Block& block) {
    Require(block.count * sizeof(T) <= header_.fileSize);
    std::vector<T> values(block.count);
    // Seeking and reading share one file position, so both must happen under the same lock when
    // several threads stream.
    const std::scoped_lock lock(mutex_);
    in_.seekg(header_.bulkStart + block.offset);
    ReadArray(std::span(values));
    return values;
  }

 private:
  std::filesystem::path path_;
  std::ifstream in_;
  std::mutex mutex_;
  Header header_;
};

using ReaderPtr = std::shared_ptr<Reader>;

TexturePtr ReadTexture(const ReaderPtr& reader) {
  const auto record = reader->Read<TextureRecord>();
  // The pixels are copied one for one into an image of this size, so the counts must agree.
  // Widening first keeps 65536 by 65536 from wrapping to 0.
  reader->Require(record.pixels.count == static_cast<uint64_t>(record.width) * record.height);
  // The captured reader keeps the file open for as long as the texture may need it.
  auto readImage = [reader, record] {
    Image image(record.width, record.height);
    std::ranges::copy(reader->ReadBlock<Pixel>(record.pixels), image.Pixels().begin());
    return image;
  };
  return Texture::Streamed(record.width, record.height, readImage,
                           {.repeats = record.repeats != 0, .hasMipmaps = record.hasMipmaps != 0});
}

MaterialPtr ReadMaterial(Reader& reader, const std::vector<TexturePtr>& textures) {
  const auto record = reader.Read<MaterialRecord>();
  const auto texture = [&](int32_t index) {
    // With 3 textures, -1 to 2 are accepted, and -1 means none.
    reader.Require(index >= kNoTexture && index < std::ssize(textures));
    return index == kNoTexture ? nullptr : textures[index];
  };
  return MakeMaterial({.shading = static_cast<Shading>(record.shading),
                       .color = record.color,
                       .emissionColor = record.emissionColor,
                       .texture = texture(record.texture),
                       .lightmap = texture(record.lightmap)});
}

MeshPtr ReadMesh(const ReaderPtr& reader, const MeshRecord& record,
                 const std::vector<MaterialPtr>& materials) {
  std::vector<MeshPart> parts;
  // The part records directly follow the name, so the caller must have read the name already.
  for (uint32_t index = 0; index < record.partCount; ++index) {
    const auto part = reader->Read<PartRecord>();
    reader->Require(part.material < materials.size() &&
                    part.firstIndex + part.indexCount <= record.indices.count);
    parts.push_back({materials[part.material], part.firstIndex, part.indexCount});
  }
  // Bounds and parts come from the table, so they are known before any bulk data is read. The
  // function keeps its own copies and a share of the reader.
  return Mesh::Streamed(record.bounds, parts, [reader, record, parts] {
    return MeshData{.vertices = reader->ReadBlock<Vertex>(record.vertices),
                    .indices = reader->ReadBlock<uint32_t>(record.indices),
                    .parts = parts,
                    .lightmapUvs = reader->ReadBlock<Vec2>(record.lightmapUvs),
                    .skin = reader->ReadBlock<SkinWeight>(record.skin)};
  });
}

}  // namespace

void SaveMeshFile(const std::filesystem::path& path, const std::vector<NamedMesh>& meshes) {
  Writer writer;
  // Everything is gathered before the old file is removed, so textures that still stream from that
  // file can be read, and an exception here leaves it in place.
  for (const NamedMesh& mesh : meshes) writer.AddMesh(mesh);

  std::error_code ignored;  // The write below reports what matters.
  // Opening the old file for writing would truncate it for a Reader that still has it open.
  // Removing it first gives the path a new file.
  std::filesystem::remove(path, ignored);
  std::ofstream out(path, std::ios::binary);
  writer.WriteTo(out);
  // Flushing brings out errors that buffering has held back. A failed open shows here too, as the
  // stream stays in its failed state.
  if (!out.flush()) throw FatalError("cannot write {}", path.string());
}

MeshFile::MeshFile(const std::filesystem::path& path) : path_(path) {
  const auto reader = std::make_shared<Reader>(path);
  const Header& header = reader->FileHeader();

  std::vector<TexturePtr> textures;
  while (textures.size() < header.textureCount) textures.push_back(ReadTexture(reader));
  std::vector<MaterialPtr> materials;
  while (materials.size() < header.materialCount) {
    materials.push_back(ReadMaterial(*reader, textures));
  }
  while (names_.size() < header.meshCount) {
    const auto record = reader->Read<MeshRecord>();
    // The string gets its full length first, so that the characters can be read straight into it.
    // The reference is used only until the next emplace_back, which may move the strings.
    std::string& name = names_.emplace_back(record.nameLength, ' ');
    reader->ReadArray(std::span(name));
    // If a name occurs twice, the later mesh replaces the earlier one here, while `names_` lists
    // both.
    meshes_[name] = ReadMesh(reader, record, materials);
  }
}

MeshPtr MeshFile::Get(std::string_view name) const {
  MeshPtr mesh = Find(name);
  if (!mesh) throw FatalError("{} has no mesh \"{}\"", path_.string(), name);
  return mesh;
}

MeshPtr MeshFile::Find(std::string_view name) const {
  // The map's transparent comparison allows a lookup by string_view without building a string.
  const auto entry = meshes_.find(name);
  return entry == meshes_.end() ? nullptr : entry->second;
}

}  // namespace morvane
