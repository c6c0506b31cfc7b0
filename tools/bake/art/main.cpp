// Bakes what the screens are made of: the fonts, the icons of data/art/icons.json and the drawings
// in data/art/drawings.

#include <cstdio>
#include <nlohmann/json.hpp>

#include "bake/art/svg.h"
#include "bake/art/touch_up.h"
#include "platform/log.h"
#include "platform/storage/data_file.h"
#include "platform/storage/files.h"
#include "platform/ui/ui_resources.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

constexpr Color kInk = Rgb(0x1A1240);
constexpr int kEmojiOutline = 8;
constexpr int kEmojiPixels = 192;

constexpr std::string_view kCredits =
    "Lilita One by Juan Montoreano, and Fredoka by the Fredoka Project Authors: "
    "SIL Open Font License 1.1.\n"
    "Fluent Emoji by Microsoft, packaged by LobeHub: MIT License. Outlined for this game.\n"
    "Icons from game-icons.net by Lorc, Delapouite and contributors: CC BY 3.0 "
    "(creativecommons.org/licenses/by/3.0). Coloured and outlined for this game.\n";

// Throws if the file cannot be read, so a missing source stops the bake with its path in the
// message.
std::string ReadSource(const fs::path& file) {
  std::optional<std::string> contents = ReadFile(file);
  if (!contents) throw FatalError("cannot read {}", file.string());
  return std::move(*contents);
}

// Fills the first occurrence of the slot, and leaves the text as it is if there is none. A slot
// used twice would keep its second copy.
void Replace(std::string& text, std::string_view slot, std::string_view value) {
  if (const auto at = text.find(slot); at != text.npos) text.replace(at, slot.size(), value);
}

void Save(Image picture, std::string_view name) {
  BleedEdgeColor(picture);
  picture.SavePng(AssetPath(fmt::format("art/{}.png", name)));
}

void BakeFont(std::string_view name, const fs::path& package, std::string_view file) {
  WriteAsset(fmt::format("art/{}.ttf", name), ReadSource(package / file));
  WriteAsset(fmt::format("art/{}.license.txt", name), ReadSource(package / "LICENSE_FONT"));
  // Lets the SVG rendering that follows use the font, so the fonts have to be baked before the
  // drawings.
  AddSvgFont(package / file);
}

// A drawing x.svg becomes art/x.png, in the folder that the icons go to later, so a drawing and an
// icon must not share a name.
void BakeDrawings() {
  for (const fs::path& file : fs::directory_iterator(AssetPath("data/art/drawings"))) {
    Save(RenderSvg(ReadSource(file), file.string(), PictureCache::kPixelsPerUnit),
         file.stem().string());
  }
}

class IconBaker {
 public:
  explicit IconBaker(const fs::path& packages)
      : emoji_(packages / "@lobehub/fluent-emoji-3d/assets"),
        glyphs_(nlohmann::json::parse(ReadSource(packages / "@iconify-json/game-icons/icons.json"))
                    .at("icons")) {}

  void BakeAll() const {
    for (const auto& [name, icon] : table_["icons"].Members()) {
      icon.AllowOnly({"emoji", "glyph", "colors", "frame"});
      // An entry with both an emoji and a glyph is drawn as the emoji.
      Save(icon.Has("emoji") ? DrawEmoji(icon["emoji"]) : DrawGlyph(icon), name);
    }
  }

 private:
  Image DrawEmoji(const DataNode& code) const {
    const fs::path file = emoji_ / (code.As<std::string>() + ".webp");
    // Checked here so that the error comes from the table's entry, not from the image loader.
    if (!fs::exists(file)) code.Fail("there is no such emoji");
    // The outline is 8 pixels at the source's size and is scaled with it: a picture 256 pixels
    // wide once outlined ends at 192, with an outline of 6.
    return WithOutline(Image::Load(file), kEmojiOutline, kInk).Resized(kEmojiPixels, kEmojiPixels);
  }

  Image DrawGlyph(const DataNode& icon) const {
    const auto frame = icon.Or<std::string>("frame", "outlined");
    const DataNode colors = table_["colors"][icon.Or<std::string>("colors", "white")];
    std::string svg = ReadAsset(fmt::format("data/art/frames/{}.svg", frame));
    Replace(svg, "{top}", colors[0].As<std::string>());
    Replace(svg, "{bottom}", colors[1].As<std::string>());
    // The shape goes in last, so nothing in it can be mistaken for a colour slot.
    Replace(svg, "{glyph}", GlyphShape(icon["glyph"]));
    return RenderSvg(svg, frame, PictureCache::kPixelsPerUnit);
  }

  /// SVG elements with no colour of their own.
  std::string GlyphShape(const DataNode& glyph) const {
    const auto name = glyph.As<std::string>();
    // The table's own paths come first, so one of them can replace a glyph of the package by
    // taking its name.
    if (const DataNode paths = table_["paths"]; paths.Has(name)) {
      return fmt::format(R"(<path d="{}"/>)", paths[name].As<std::string>());
    }
    if (!glyphs_.contains(name)) glyph.Fail("there is no such glyph");
    std::string shape = glyphs_[name].at("body");
    // Without a fill of its own the shape can take its colour from the frame around it. The first
    // such attribute is removed.
    Replace(shape, R"(fill="currentColor")", "");
    return shape;
  }

  DataNode table_ = DataNode::Load("art/icons.json");
  fs::path emoji_;
  nlohmann::json glyphs_;
};

void BakeArt(const fs::path& packages) {
  const fs::path fonts = packages / "@expo-google-fonts";
  BakeFont("title", fonts / "lilita-one", "400Regular/LilitaOne_400Regular.ttf");
  BakeFont("body", fonts / "fredoka", "600SemiBold/Fredoka_600SemiBold.ttf");
  BakeDrawings();
  IconBaker(packages).BakeAll();
  WriteAsset("credits/art.txt", kCredits);
}

}  // namespace
}  // namespace morvane

// The try covers the whole body, so a standard exception from any step of the bake ends as a
// message on stderr and exit code 1.
int main(int argc, char** argv) try {
  if (argc != 3) throw morvane::FatalError("usage: bake_art ASSETS NODE_MODULES");
  morvane::BakeArt(argv[2]);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
