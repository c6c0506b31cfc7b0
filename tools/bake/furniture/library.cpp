/*
 * Opens furniture archives and turns the catalogue inside each into a table of models. A Library
 * reads its archive once, in its constructor: Archive::Read unpacks the catalogue, ParseProperties
 * splits it into keys and decoded values, and the numbered keys become entries. After that Find
 * only searches the table, and whoever wants a model itself opens the archive anew.
 */
#include "library.h"

#include <fmt/format.h>
#include <zip.h>

#include <sstream>

#include "platform/log.h"

namespace morvane {
namespace {

using Properties = std::map<std::string, std::string>;

// Writes one to three bytes, enough for code points up to 0xFFFF, the most that four hex digits
// can give. 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& text, unsigned codePoint) {
  const auto continuation = [&](int shift) { return 0x80 | (codePoint >> shift & 0x3F); };
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
    return;
  }
  if (codePoint < 0x800) {
    text += static_cast<char>(0xC0 | codePoint >> 6);
  } else {
    text += static_cast<char>(0xE0 | codePoint >> 12);
    text += static_cast<char>(continuation(6));
  }
  text += static_cast<char>(continuation(0));
}

/// Catalogues are written in Latin-1, with \uXXXX for everything else.
std::string DecodeValue(const std::string& value) {
  constexpr size_t kDigits = 4;
  std::string text;
  for (size_t at = 0; at < value.size(); ++at) {
    if (value.compare(at, 2, "\\u") == 0) {
      AppendUtf8(text, std::stoul(value.substr(at + 2, kDigits), nullptr, 16));
      // The loop's own step adds the sixth character of the escape.
      at += 1 + kDigits;
    } else if (value[at] != '\r') {
      // Without the cast, a signed char above 0x7F would widen to a huge code point.
      AppendUtf8(text, static_cast<unsigned char>(value[at]));
    }
  }
  return text;
}

Properties ParseProperties(const std::string& text) {
  Properties properties;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t equals = line.find('=');
    if (line.starts_with('#') || equals == std::string::npos) continue;
    properties[line.substr(0, equals)] = DecodeValue(line.substr(equals + 1));
  }
  return properties;
}

glm::mat3 ParseRotation(const std::string& rows) {
  glm::mat3 rotation(1);
  if (rows.empty()) return rotation;
  std::istringstream numbers(rows);
  for (int row = 0; row < 3; ++row) {
    // The text runs row by row, while glm indexes by column first.
    for (int column = 0; column < 3; ++column) numbers >> rotation[column][row];
  }
  return rotation;
}

}  // namespace

Archive::Archive(const std::filesystem::path& file)
    : zip_(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
  if (!zip_) throw FatalError("cannot open {}", file.string());
}

std::optional<std::string> Archive::Read(const std::string& entry) const {
  zip_stat_t status;
  if (zip_stat(zip_.get(), entry.c_str(), 0, &status) != 0) return std::nullopt;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(zip_.get(), status.index, 0), zip_fclose);
  std::string contents(status.size, '\0');
  // A missing entry gave nullopt above; one that exists but cannot be opened or unpacked in full
  // throws.
  if (!file || zip_fread(file.get(), contents.data(), contents.size()) != std::ssize(contents)) {
    throw FatalError("cannot unpack {}", entry);
  }
  return contents;
}

Library::Library(std::filesystem::path file) : file_(std::move(file)) {
  const auto catalogue = Archive(file_).Read("PluginFurnitureCatalog.properties");
  if (!catalogue) throw FatalError("{} has no catalogue", file_.string());
  Properties properties = ParseProperties(*catalogue);
  // Numbers run from 1, and the first gap ends the catalogue.
  for (int number = 1; properties.contains(fmt::format("id#{}", number)); ++number) {
    const auto value = [&](const char* key) {
      // A missing key yields an empty string: a blank title or author, or the identity as
      // rotation.
      return properties[fmt::format("{}#{}", key, number)];
    };
    // Ids read "Library#model", and paths start with a slash that the archive's names lack.
    const std::string id = value("id");
    // An id without '#' stays whole, since npos + 1 is 0. A repeated id replaces the earlier
    // entry.
    entries_[id.substr(id.find('#') + 1)] = {.title = value("name"),
                                             .author = value("creator"),
                                             .objFile = value("model").substr(1),
                                             .rotation = ParseRotation(value("modelRotation"))};
  }
}

const LibraryEntry* Library::Find(const std::string& id) const {
  const auto found = entries_.find(id);
  return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace morvane
