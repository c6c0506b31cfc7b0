/*
 * Plays a script line by line. Play hands a block to PlayBlock and any other line to
 * PlayPatiently, and both come back to Play for the lines inside a block or a defined command. A
 * plain Failure may be answered by a reaction and the line tried again; once AtLine has added the
 * place it is a PlacedFailure, which only a `retry` block still catches. React plays the
 * reactions, before lines and also during waits through session_.whileWaiting, and isReacting_
 * keeps one from setting off another.
 */
#include "playtest/player.h"

#include <algorithm>
#include <iostream>
#include <regex>

namespace morvane::playtest {
namespace {

/// A failure that already says where it happened, and has been given its second chances.
struct PlacedFailure : Failure {
  using Failure::Failure;
};

template <class Action>
void AtLine(const Line& line, Action action) {
  try {
    action();
  } catch (const Failure& failure) {
    // A failure within a block is wrapped again by each line around it, so the message leads from
    // the outermost line to the one that failed.
    throw PlacedFailure("{}: {}\n  {}", line.place, line.text, failure.what());
  }
}

bool OpensBlock(const Line& line) {
  const std::string word = Words(line.text).Take();
  return word == "if" || word == "while" || word == "define" || word == "whenever" ||
         word == "retry";
}

/// Such a command does not fail when something takes the screen, but it has not done its work.
bool EndsEarlyWhenCovered(const Line& line) {
  const std::string word = Words(line.text).Take();
  return word == "walk" || word == "drive" || word == "look" || word == "hold" || word == "wait";
}

/// The index of the `end` that closes the block opened by the first line.
std::size_t FindEnd(std::span<const Line> lines) {
  int depth = 0;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    // Adds 1 for a line that opens a block and takes 1 off for an `end`. The lines `if`, `walk`,
    // `end` give 1, 1, 0, so the index is 2. The first line must open a block, or the count would
    // be 0 at once.
    depth += OpensBlock(lines[index]) - Words(lines[index].text).TakeIf("end");
    if (depth == 0) return index;
  }
  throw Failure("{}: this block has no end", lines.front().place);
}

// Works on a copy of the block, so the definition keeps its parameters for the next call.
std::vector<Line> WithArguments(std::vector<Line> block, Words& arguments) {
  for (int number = 1; !arguments.IsEmpty(); ++number) {
    // The backslash makes the dollar a plain character; alone it would mean the end of the text.
    const std::regex parameter(fmt::format("\\${}", number));
    const std::string argument = arguments.Take();
    // The argument has lost its quotes by now, and the line is split into words again later. Where
    // blanks may come in, the script must quote the parameter itself.
    for (Line& line : block) line.text = std::regex_replace(line.text, parameter, argument);
  }
  return block;
}

}  // namespace

Player::Player(Session& session) : session_(session) {
  session_.whileWaiting = [this] { React(); };
}

Player::~Player() {
  // The hook holds a pointer to this player, so it must not outlive him.
  session_.whileWaiting = nullptr;
}

void Player::Play(std::span<const Line> lines) {
  while (!lines.empty()) {
    const Line& line = lines.front();
    // Stays 0 for a single line. For `if`, one line and `end` it is 2: the line between is played
    // and all three are dropped.
    const std::size_t last = OpensBlock(line) ? FindEnd(lines) : 0;
    AtLine(line, [&] {
      last > 0 ? PlayBlock(line, {lines.begin() + 1, lines.begin() + last}) : PlayPatiently(line);
    });
    lines = lines.subspan(last + 1);
  }
}

void Player::PlayBlock(const Line& head, Block block) {
  constexpr int kMostRounds = 500;
  Words words(head.text);
  const std::string kind = words.Take();
  if (kind == "define") {
    definitions_[words.Take()] = std::move(block);
    return;
  }
  const Check check = Vocabulary::Whole().ParseCheck(words);
  words.ExpectEnd();
  // Only stored here. Neither `define` nor `whenever` launches the game, so both can stand ahead
  // of the lines that prepare it.
  if (kind == "whenever") return reactions_.push_back({check, std::move(block)});

  session_.Launch();
  if (kind == "retry") return PlayUntilThrough(block, check);
  React();
  for (int round = 0; check(); ++round) {
    // Reached with the check still true, after 500 full rounds. An `if` returns after its first.
    if (round == kMostRounds) throw Failure("this still holds after {} rounds", kMostRounds);
    Play(block);
    if (kind == "if") return;
  }
}

void Player::PlayUntilThrough(const Block& block, const Check& isSetback) {
  constexpr int kMostAttempts = 6;
  for (int attempt = 1;; ++attempt) {
    try {
      return Play(block);
    } catch (const PlacedFailure& failure) {
      // Starts over only for a known setback. On the last attempt, after an error, or when the
      // check does not hold, the failure stands.
      if (attempt == kMostAttempts || session_.HasSeenError() || !isSetback()) throw;
      std::cout << fmt::format("starting over after {}\n", failure.what());
    }
    // A failure thrown out of a reaction skips the line in React that clears this, and no reaction
    // would be played again.
    isReacting_ = false;
    session_.ChangeLuck();
  }
}

// Tries a line up to 12 times. It goes again only after a reaction was played, either because the
// line failed or because it is of a kind that may end early without failing.
void Player::PlayPatiently(const Line& line) {
  constexpr int kMostTries = 12;
  // What takes the controls away, an arrest say, may show its panel only after a while.
  constexpr float kPatience = 8;
  for (int tries = 1;; ++tries) {
    React();
    try {
      PlayCommand(line);
      if (!EndsEarlyWhenCovered(line) || tries == kMostTries || !React()) return;
    } catch (const PlacedFailure&) {
      throw;
    } catch (const Failure&) {
      const bool mayReact = !reactions_.empty() && !isReacting_ && !session_.HasSeenError();
      if (!mayReact || tries == kMostTries) throw;
      // If no reaction falls due in time, the failure of the command itself is thrown on.
      if (!session_.WaitUntil([this] { return React(); }, kPatience)) throw;
    }
  }
}

void Player::PlayCommand(const Line& line) {
  Words words(line.text);
  // Looks at the name on a copy, so words still begins with it for Run. Definitions are searched
  // first and so hide a built-in command of the same name.
  const auto definition = definitions_.find(Words(words).Take());
  if (definition == definitions_.end()) return Vocabulary::Whole().Run(session_, words);
  words.Take();
  Play(WithArguments(definition->second, words));
}

bool Player::React() {
  if (isReacting_ || !session_.IsLaunched()) return false;
  const auto due =
      std::ranges::find_if(reactions_, [](const Reaction& reaction) { return reaction.when(); });
  if (due == reactions_.end()) return false;
  isReacting_ = true;
  // Plays a copy, because a `whenever` inside the block would add to reactions_ and could move the
  // stored block while it is being played.
  Play(Block(due->block));
  isReacting_ = false;
  return true;
}

}  // namespace morvane::playtest
