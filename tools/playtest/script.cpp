/*
 * Turns script text into Lines, and a line into Words. ReadScript loads a file and passes it to
 * ParseScript, which calls ReadScript in turn for an `include`, so the included lines stand in its
 * place and keep their own file and number. Words are split once, on construction; the Take
 * methods then move next_ along and throw Failure when the line runs out or a number does not
 * parse.
 */
#include "playtest/script.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "platform/storage/files.h"

namespace morvane::playtest {
namespace {

template <class Number>
Number ParseNumber(const std::string& word) {
  Number number{};
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, number);
  // The whole word must be a number that fits the type: "12s" is refused, and so is one too large.
  if (result.ec != std::errc{} || result.ptr != end) throw Failure("'{}' is not a number", word);
  return number;
}

}  // namespace

// Splits at blanks, except within double quotes. A # starts a comment only at the beginning of a
// word, so a#b is one word, and `wait 5 # rest` gives two.
Words::Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::string word;
  while ((in >> std::ws).peek() != '#' && in >> std::quoted(word)) words_.push_back(word);
}

std::string Words::Take() {
  if (IsEmpty()) throw Failure("the line ends too soon");
  return words_[next_++];
}

float Words::TakeNumber() {
  return ParseNumber<float>(Take());
}

int Words::TakeWhole() {
  return ParseNumber<int>(Take());
}

// Moves on only if the word matches, so a caller can probe for an optional word and then read the
// same one otherwise.
bool Words::TakeIf(std::string_view word) {
  if (IsEmpty() || words_[next_] != word) return false;
  ++next_;
  return true;
}

void Words::ExpectEnd() const {
  if (!IsEmpty()) throw Failure("unexpected '{}'; quote what holds blanks", words_[next_]);
}

std::vector<Line> ParseScript(std::string_view text, const std::filesystem::path& file) {
  std::vector<Line> lines;
  std::istringstream in{std::string(text)};
  std::string line;
  // Counts blank and comment lines too, so that the number matches the line in the file.
  for (int number = 1; std::getline(in, line); ++number) {
    Words words(line);
    if (words.TakeIf("include")) {
      // The path starts from the folder of the file that holds the include, not from the working
      // directory.
      const std::vector<Line> included = ReadScript(file.parent_path() / words.Take());
      lines.insert(lines.end(), included.begin(), included.end());
    } else if (!words.IsEmpty()) {
      lines.push_back({fmt::format("{}:{}", file.string(), number), line});
    }
  }
  return lines;
}

std::vector<Line> ReadScript(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw Failure("cannot read the script {}", file.string());
  return ParseScript(*text, file);
}

}  // namespace morvane::playtest
