/*
 * Checks the script language that the play tests are written in, both its failures and its blocks.
 */
#include "support/city_test.h"

namespace morvane {
namespace {

using Scripts = CityTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Scripts, ALineThatDoesNotHoldFailsAndSaysWhere) {
  EnterCity();
  for (const char* line : {"expect money = 1", "until shown pausePanel within 1", "tap resumeBtn",
                           "wait soon", "wait 1 2", "dance", "if money = 0"}) {
    EXPECT_THAT([&] { Play(line); }, ThrowsMessage<std::runtime_error>(HasSubstr("test:1")))
        << line;
  }
}

TEST_F(Scripts, BlocksChooseRepeatAndReactToWhatGetsInTheWay) {
  EnterCity();
  // The block after "if" must be skipped, or money would end at 5. No plain line taps the resume
  // button; the "whenever" block has to do so while the walk is under way.
  Play(R"(define fill
            while money < $1
              stage money $1
            end
          end
          fill 70
          if money = 0 or not shown pauseBtn
            stage money 5
          end
          whenever tappable resumeBtn
            tap resumeBtn
          end
          key Esc
          walk -396,0,20
          expect money = 70 and not shown pausePanel)");
}

}  // namespace
}  // namespace morvane
