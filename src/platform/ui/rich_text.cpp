/*
 * Turns text into a list of Letters, each carrying the style in force where it stands. TagReader
 * keeps a pen that tags change and that is copied into each letter written; what is no valid tag
 * stays in the text as it is.
 */
#include "platform/ui/rich_text.h"

#include <charconv>

#include "platform/ui/utf8.h"

namespace morvane {
namespace {

std::optional<unsigned> ReadNumber(std::string_view text, int base = 10) {
  unsigned number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base);
  // Parsing stops at the first character that is no digit, so the end is compared too: "12px" is
  // refused, as is an empty text.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

/// "30", or "60%" of `whole`.
std::optional<float> ReadMeasure(std::string_view text, float whole) {
  const bool isShare = text.ends_with('%');
  const auto number = ReadNumber(text.substr(0, text.size() - isShare));
  if (!number) return std::nullopt;
  // With a whole of 30, "60%" gives 18 and "60" gives 60.
  return isShare ? whole * *number / 100 : *number;
}

std::optional<Color> ReadColor(std::string_view text) {
  if (text.size() != std::string_view("#RRGGBB").size() || text[0] != '#') return std::nullopt;
  const auto hex = ReadNumber(text.substr(1), 16);
  return hex ? std::optional(Rgb(*hex)) : std::nullopt;
}

class TagReader {
 public:
  explicit TagReader(float size) : plain_{.size = size}, pen_(plain_) {}

  void Write(char32_t character) {
    pen_.character = character;
    letters.push_back(pen_);
  }

  /// Takes what stood between angle brackets; false if that is no tag.
  bool Obey(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    if (tag == "b") return pen_.isBold = true;
    const std::size_t equals = tag.find('=');
    return equals != tag.npos && Open(tag.substr(0, equals), tag.substr(equals + 1));
  }

  std::vector<Letter> letters;

 private:
  bool Open(std::string_view name, std::string_view value) {
    const auto measure = ReadMeasure(value, plain_.size);
    if (name == "color" && ReadColor(value)) {
      pen_.color = ReadColor(value);
    } else if (name == "size" && measure) {
      pen_.size = *measure;
    } else if (name == "line-height" && measure) {
      // Stored as a factor: at a plain size of 30, both "45" and "150%" give 1.5.
      pen_.lineHeight = *measure / plain_.size;
    } else if (name == "sprite" && ReadNumber(value)) {
      pen_.sprite = *ReadNumber(value);
      Write(Letter::kSprite);
    } else {
      return false;
    }
    return true;
  }

  // Goes back to the plain style, not to that of an enclosing tag, since no stack is kept: after
  // an inner size is closed, the outer one is gone too.
  bool Close(std::string_view name) {
    if (name == "color") {
      pen_.color = plain_.color;
    } else if (name == "size") {
      pen_.size = plain_.size;
    } else if (name == "line-height") {
      pen_.lineHeight = plain_.lineHeight;
    } else if (name == "b") {
      pen_.isBold = plain_.isBold;
    } else {
      return false;
    }
    return true;
  }

  Letter plain_;
  Letter pen_;
};

}  // namespace

std::vector<Letter> ReadRichText(std::string_view text, float size) {
  const std::u32string characters = FromUtf8(text);
  TagReader reader(size);
  for (std::size_t index = 0; index < characters.size(); ++index) {
    // A bracket that opens no tag is written alone and reading goes on right behind it, so a real
    // tag later in the same stretch is still found.
    const std::size_t end = characters[index] == U'<' ? characters.find(U'>', index) : text.npos;
    if (end != text.npos && reader.Obey(ToUtf8(characters.substr(index + 1, end - index - 1)))) {
      index = end;
    } else {
      reader.Write(characters[index]);
    }
  }
  return std::move(reader.letters);
}

std::vector<Letter> ReadPlainText(std::string_view text, float size) {
  TagReader reader(size);
  for (const char32_t character : FromUtf8(text)) reader.Write(character);
  return std::move(reader.letters);
}

}  // namespace morvane
