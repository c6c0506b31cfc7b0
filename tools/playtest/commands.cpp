/*
 * Gives the words of a script their meaning. Run carries out one line by looking up its first
 * word, ParseCheck builds a question that can be asked later, and Play runs a whole script and
 * turns a Failure into a report.
 */
#include "playtest/commands.h"

#include "playtest/player.h"
#include "playtest/ui_words.h"

namespace morvane::playtest {
namespace {

// Takes the word off, so that the meaning found is left with its own arguments.
template <class Meaning>
const Meaning& LookUp(const std::map<std::string, Meaning>& meanings, Words& words) {
  const std::string word = words.Take();
  const auto entry = meanings.find(word);
  if (entry == meanings.end()) throw Failure("unknown word '{}'", word);
  return entry->second;
}

}  // namespace

const Vocabulary& Vocabulary::Whole() {
  static const Vocabulary whole = [] {
    Vocabulary vocabulary;
    AddFlowWords(vocabulary);
    AddLevelWords(vocabulary);
    AddLootWords(vocabulary);
    AddMonkeyWords(vocabulary);
    AddTravelWords(vocabulary);
    AddServiceWords(vocabulary);
    AddUiWords(vocabulary);
    AddPictureWords(vocabulary);
    return vocabulary;
  }();
  return whole;
}

void Vocabulary::Run(Session& session, Words& words) const {
  const bool stages = words.TakeIf("stage");
  // Preferences staged at the top of a script must be in place before the game starts.
  if (!stages || !Words(words).TakeIf("pref")) session.Launch();
  // The test for `pref` looked at a copy of the words, so `pref` is still there to be looked up.
  LookUp(stages ? stagings : commands, words)(session, words);
  words.ExpectEnd();
}

Check Vocabulary::ParseCheck(Words& words) const {
  const Check first = ParseOneCheck(words);
  // The rest is parsed whole before it is joined, so `a and b or c` means a and (b or c). The
  // second part is not asked when the first settles the answer.
  if (words.TakeIf("and")) return [first, rest = ParseCheck(words)] { return first() && rest(); };
  if (words.TakeIf("or")) return [first, rest = ParseCheck(words)] { return first() || rest(); };
  return first;
}

Check Vocabulary::ParseOneCheck(Words& words) const {
  return LookUp(checks, words)(words);
}

bool Play(Session& session, const std::vector<Line>& lines, std::ostream& report) {
  try {
    Player(session).Play(lines);
    return true;
  } catch (const Failure& failure) {
    report << failure.what() << "\n";
    // Before the launch there is no screen to describe.
    if (session.IsLaunched()) DescribeScreen(report);
    return false;
  }
}

}  // namespace morvane::playtest
