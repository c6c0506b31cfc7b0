/*
 * Turns short descriptions such as "oak planks" into surfaces, for data files and for code alike.
 * One parser does the work and answers with nothing when it can't; the public readers differ in
 * how they report that, blaming either the data node or the palette. The palette is loaded once,
 * on construction, and stays unchanged after that.
 */
#include "bake/places/swatches.h"

#include <charconv>

#include "platform/log.h"

namespace morvane {
namespace {

// The empty key makes a colour without a pattern plain.
const std::map<std::string, Detail> kPatterns{
    {"", Detail::Plain},          {"siding", Detail::Siding},    {"brick", Detail::Brick},
    {"stucco", Detail::Stucco},   {"slates", Detail::RoofTiles}, {"paving", Detail::Paving},
    {"asphalt", Detail::Asphalt}, {"grass", Detail::Grass},      {"planks", Detail::Planks},
    {"tiles", Detail::WallTiles}, {"carpet", Detail::Carpet}};

std::optional<Color> ParseHex(std::string_view text) {
  if (text.size() != std::string_view("#RRGGBB").size() || text[0] != '#') return std::nullopt;
  std::uint32_t hex = 0;
  // Parsing stops at the first character that is no hex digit, so "#12G456" is refused because the
  // end isn't reached.
  if (std::from_chars(text.begin() + 1, text.end(), hex, 16).ptr != text.end()) return std::nullopt;
  return Rgb(hex);
}

}  // namespace

Swatches::Swatches() {
  for (const auto& [name, colour] : DataNode::Load("plans/palette.json").Members()) {
    colours_[name] = colour.As<Color>();
  }
}

std::optional<Surface> Swatches::Parse(const std::string& description) const {
  // The split is at the first space, and any further space belongs to the pattern, which then
  // matches none. Without a space the whole text is the colour.
  const size_t space = description.find(' ');
  const std::string name = description.substr(0, space);
  const std::string pattern = space == std::string::npos ? "" : description.substr(space + 1);
  // Palette names come first; hex is tried for what the palette lacks.
  const std::optional<Color> colour = colours_.contains(name) ? colours_.at(name) : ParseHex(name);
  if (!colour || !kPatterns.contains(pattern)) return std::nullopt;
  return Surface{.color = *colour, .detail = kPatterns.at(pattern)};
}

Surface Swatches::Read(const DataNode& node) const {
  const std::optional<Surface> surface = Parse(node.As<std::string>());
  // Fail must not return, as the next line dereferences the result.
  if (!surface) node.Fail("expected a colour of the palette or #RRGGBB, and perhaps a pattern");
  return *surface;
}

Surface Swatches::Read(const DataNode& table, std::string_view key,
                       const std::string& fallback) const {
  // The fallback is parsed just when the key is absent, so a bad one goes unnoticed until then.
  return table.Has(key) ? Read(table[key]) : Named(fallback);
}

std::optional<Color> Swatches::ColourIfAny(const DataNode& table, std::string_view key) const {
  // A pattern is dropped here, yet it must still be a known one.
  return table.Has(key) ? std::optional(Read(table[key]).color) : std::nullopt;
}

std::vector<Surface> Swatches::ReadAll(const DataNode& node) const {
  // A single description counts as a list of one, and an empty list is refused, so callers can
  // rely on having at least one surface.
  if (!node.IsList()) return {Read(node)};
  std::vector<Surface> surfaces;
  for (const DataNode& item : node.Items()) surfaces.push_back(Read(item));
  if (surfaces.empty()) node.Fail("expected at least one colour");
  return surfaces;
}

Surface Swatches::Named(const std::string& description) const {
  const std::optional<Surface> surface = Parse(description);
  if (!surface) throw FatalError("data/plans/palette.json has no \"{}\"", description);
  return *surface;
}

}  // namespace morvane
