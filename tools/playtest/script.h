#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::playtest {

/// A line of a script did not hold, or makes no sense.
class Failure : public std::runtime_error {
 public:
  template <class... Args>
  explicit Failure(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The words of a line, taken from the front. Asking for one that is not there is a Failure.
class Words {
 public:
  /// Splits at blanks; quotes keep blanks together, and # starts a comment.
  explicit Words(std::string_view line);

  bool IsEmpty() const { return next_ == words_.size(); }
  std::string Take();
  float TakeNumber();
  int TakeWhole();
  /// Takes the next word only if it is this one.
  bool TakeIf(std::string_view word);
  void ExpectEnd() const;

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

struct Line {
  /// "file:number"
  std::string place;
  std::string text;
};

/// The lines that hold a command, with each `include` replaced by its file's lines.
std::vector<Line> ParseScript(std::string_view text, const std::filesystem::path& file);
std::vector<Line> ReadScript(const std::filesystem::path& file);

}  // namespace morvane::playtest
