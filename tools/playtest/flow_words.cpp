// Waiting, checking, restarting, and the preferences, the wall clock and the network.

#include <charconv>

#include "platform/net/network.h"
#include "playtest/commands.h"

namespace morvane::playtest {
namespace {

constexpr float kDefaultPatience = 30;

// A word counts as a number only if from_chars reads it to its last character: "12" gives the int
// 12, while "12a" and "1.5" stay text.
Preferences::Value ParsePreference(const std::string& word) {
  int number = 0;
  const char* end = word.data() + word.size();
  // The empty word needs its own test. from_chars would stop where it began, which is also the
  // end, and the word would turn into 0.
  if (word.empty() || std::from_chars(word.data(), end, number).ptr != end) return word;
  return number;
}

// The whole line is parsed before the check is run, so a stray word fails the line whether or not
// the check would hold.
void Expect(Session&, Words& words) {
  const Check check = Vocabulary::Whole().ParseCheck(words);
  words.ExpectEnd();
  if (!check()) throw Failure("this does not hold");
}

void WaitUntil(Session& session, Words& words) {
  const Check check = Vocabulary::Whole().ParseCheck(words);
  const float patience = words.TakeIf("within") ? words.TakeNumber() : kDefaultPatience;
  words.ExpectEnd();
  const auto holds = [&] {
    // The hook is called only while the check does not hold. What it plays may change the outcome,
    // so the check is run again afterwards instead of returning the first answer.
    if (!check() && session.whileWaiting) session.whileWaiting();
    return check();
  };
  if (!session.WaitUntil(holds, patience)) throw Failure("not so after {} s", patience);
}

Check ParseNot(Words& words) {
  return std::not_fn(Vocabulary::Whole().ParseOneCheck(words));
}

Check ParsePreferenceCheck(Words& words) {
  const std::string key = words.Take();
  if (!words.TakeIf("=")) throw Failure("expected: pref KEY = VALUE");
  // The expected value is read while the line is parsed, but the preference is looked up on each
  // call, so `until` can poll it. The type of the value picks the getter: 3 is compared through
  // Int, abc through Text.
  return [key, expected = ParsePreference(words.Take())] {
    const Preferences& preferences = Preferences::Get();
    if (const int* number = std::get_if<int>(&expected)) return preferences.Int(key) == *number;
    return preferences.Text(key) == std::get<std::string>(expected);
  };
}

void StagePreference(Session& session, Words& words) {
  const std::string key = words.Take();
  session.StagePreference(key, ParsePreference(words.Take()));
}

void StageClock(Session&, Words& words) {
  // Parts of an hour are allowed: 1.5 moves the clock on by 5400 seconds.
  const std::chrono::duration<float, std::chrono::hours::period> hours(words.TakeNumber());
  WallClock::Get().MoveOn(std::chrono::round<std::chrono::seconds>(hours));
}

}  // namespace

void AddFlowWords(Vocabulary& vocabulary) {
  vocabulary.commands["wait"] = [](Session& session, Words& words) {
    session.Wait(words.TakeNumber());
  };
  vocabulary.commands["restart"] = [](Session& session, Words&) { session.Restart(); };
  vocabulary.commands["expect"] = Expect;
  vocabulary.commands["until"] = WaitUntil;
  vocabulary.checks["not"] = ParseNot;
  vocabulary.checks["pref"] = ParsePreferenceCheck;
  vocabulary.stagings["pref"] = StagePreference;
  vocabulary.stagings["clock"] = StageClock;
  vocabulary.stagings["online"] = [](Session&, Words&) { Network::Get().PretendReachable(true); };
  vocabulary.stagings["offline"] = [](Session&, Words&) { Network::Get().PretendReachable(false); };
}

}  // namespace morvane::playtest
