#pragma once

#include <map>
#include <span>
#include <vector>

#include "playtest/commands.h"

namespace morvane::playtest {

/// Plays a script's lines, and its blocks, each of which is closed by `end`:
///
///   if CHECK, while CHECK
///   define NAME        makes a command of the block, with $1, $2 ... for its arguments
///   whenever CHECK     a reaction to what may happen at any time. It is played before a line,
///   during
///                      an `until`, or after a line that it has made fail, which is then tried
///                      again
class Player {
 public:
  explicit Player(Session& session);
  Player(const Player&) = delete;
  ~Player();

  /// Throws Failure, which names the line, at the first that does not hold.
  void Play(std::span<const Line> lines);

 private:
  using Block = std::vector<Line>;
  struct Reaction {
    Check when;
    Block block;
  };

  void PlayBlock(const Line& head, Block block);
  void PlayUntilThrough(const Block& block, const Check& isSetback);
  void PlayPatiently(const Line& line);
  void PlayCommand(const Line& line);
  /// True if a reaction was played.
  bool React();

  Session& session_;
  std::map<std::string, Block> definitions_;
  std::vector<Reaction> reactions_;
  bool isReacting_ = false;
};

}  // namespace morvane::playtest
