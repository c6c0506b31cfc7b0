/*
 * Plays the game with the script's monkey command, from the opening and from a far advanced state,
 * to find places where play gets stuck. The tests state no expectations of their own and rely on
 * Play to fail.
 */
#include "loot/devices.h"
#include "support/city_test.h"
#include "support/mutation.h"

namespace morvane {
namespace {

using NoDeadEnds = CityTest;

TEST_F(NoDeadEnds, EarlyInTheGame) {
  Play("include parts/first_heist.play\nbegin_first_game");
  for (int round = Rounds(2); round > 0; --round) Play("monkey 60");
}

TEST_F(NoDeadEnds, LateInTheGame) {
  constexpr std::array kStarts{"roger/entrance", "pawn_shop/counter", "jewellery/entrance", "bank"};
  EnterCity();
  Play("stage money 90000");
  for (int device = 1; device <= devices::kBankMap; ++device)
    Play(fmt::format("stage device {}", device));
  for (int round = Rounds(kStarts.size()); round > 0; --round) {
    // The remainder stays within the list for any number of rounds; four rounds give 0, 3, 2 and
    // 1. The start is staged only while the joystick can be tapped, otherwise the monkey goes on
    // from where it is.
    Play(fmt::format(R"(if tappable Play
                          include parts/continue.play
                        end
                        if tappable joyStic
                          stage at {}
                        end
                        monkey 45)",
                     kStarts[round % kStarts.size()]));
  }
}

}  // namespace
}  // namespace morvane
