#include "playtest/commands.h"

#include "playtest/ui_words.h"

namespace morvane::playtest {
namespace {

template <class Meaning>
const Meaning& LookUp(const std::map<std::string, Meaning>& meanings, Words& words) {
  const std::string word = words.Take();
  const auto entry = meanings.find(word);
  if (entry == meanings.end()) throw Failure("unknown word '{}'", word);
  return entry->second;
}

void PlayLine(Session& session, const std::string& text) {
  const Vocabulary& vocabulary = Vocabulary::Whole();
  Words words(text);
  const bool stages = words.TakeIf("stage");
  // Preferences staged at the top of a script must be in place before the game starts.
  if (!stages || !Words(words).TakeIf("pref")) session.Launch();
  LookUp(stages ? vocabulary.stagings : vocabulary.commands, words)(session, words);
  words.ExpectEnd();
}

}  // namespace

const Vocabulary& Vocabulary::Whole() {
  static const Vocabulary whole = [] {
    Vocabulary vocabulary;
    AddFlowWords(vocabulary);
    AddLevelWords(vocabulary);
    AddTravelWords(vocabulary);
    AddServiceWords(vocabulary);
    AddUiWords(vocabulary);
    AddPictureWords(vocabulary);
    return vocabulary;
  }();
  return whole;
}

Check Vocabulary::ParseCheck(Words& words) const {
  return LookUp(checks, words)(words);
}

bool Play(Session& session, const std::vector<Line>& lines, std::ostream& report) {
  for (const Line& line : lines) {
    try {
      PlayLine(session, line.text);
    } catch (const Failure& failure) {
      report << line.place << ": " << line.text << "\n  " << failure.what() << "\n";
      if (session.IsLaunched()) DescribeScreen(report);
      return false;
    }
  }
  return true;
}

}  // namespace morvane::playtest
