#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "playtest/script.h"
#include "playtest/session.h"

namespace morvane::playtest {

/// Takes its arguments from the words and acts; throws Failure when it cannot.
using Command = std::function<void(Session&, Words&)>;
/// A question about the running game, which may be asked every frame.
using Check = std::function<bool()>;
using CheckParser = std::function<Check(Words&)>;

/// The words that a script may use.
struct Vocabulary {
  std::map<std::string, Command> commands;
  /// What may follow `stage`.
  std::map<std::string, Command> stagings;
  /// What may follow `expect`, `until` and `not`.
  std::map<std::string, CheckParser> checks;

  /// Every word there is.
  static const Vocabulary& Whole();

  /// Carries out a command or a staging.
  void Run(Session& session, Words& words) const;
  /// Checks joined by `and` and `or`, which group from the right.
  Check ParseCheck(Words& words) const;
  Check ParseOneCheck(Words& words) const;
};

/// Takes `= N`, `< N` or `>= N`.
Check ParseComparison(Words& words, std::function<int()> value);

// Each adds the words of one file.
void AddFlowWords(Vocabulary& vocabulary);
void AddLevelWords(Vocabulary& vocabulary);
void AddMonkeyWords(Vocabulary& vocabulary);
void AddLootWords(Vocabulary& vocabulary);
void AddTravelWords(Vocabulary& vocabulary);
void AddServiceWords(Vocabulary& vocabulary);
void AddUiWords(Vocabulary& vocabulary);
void AddPictureWords(Vocabulary& vocabulary);

/// Plays the lines. At the first that does not hold, says which and why, and returns false.
bool Play(Session& session, const std::vector<Line>& lines, std::ostream& report);

}  // namespace morvane::playtest
