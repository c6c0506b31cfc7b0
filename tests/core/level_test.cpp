/*
 * Checks the rules of the running level: hints, level rewards, saving, death and its fee, and
 * challenges. Those tests share a fixture that enters the city first, then set fields of the level
 * or send input by script and read the result from the interface. The money format is tested
 * without a game, and the visual effects on bare objects in a small engine fixture.
 */
#include "core/effects/blinkers.h"
#include "core/effects/highlights.h"
#include "core/money.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/city_test.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

using testing::StartsWith;

class Hub : public CityTest {
 protected:
  void SetUp() override { EnterCity(); }

  // Tells a hidden banner from one with text, so a test can see whether a hint was cleared or
  // merely left as it was.
  static std::string Banner() {
    const Object& banner = *Refs().InstructionPannel;
    return banner.IsActive() ? banner.Child(0).Get<UiText>().PlainText() : "(hidden)";
  }
};

TEST_F(Hub, AHintsTextFollowsTheLevelsState) {
  struct Case {
    int hint;
    std::function<void(LevelState&)> arrange;
    const char* shown;
  };
  const auto asItIs = [](LevelState&) {};
  const Case cases[] = {
      {6, asItIs, "Rob houses"},
      {6, [](LevelState& level) { level.totalMoney = 5000; }, "Go to black market"},
      {56, [](LevelState& level) { level.isBankRobberyStart = true; }, "You cannot save the game"},
      {60, [](LevelState& level) { level.houseRemaningItems = 7; },
       "Find and steal expensive items. 7 items"},
      {15, [](LevelState& level) { level.IshouseBaught = true; }, "(hidden)"},
      {4, asItIs, "(hidden)"},
      {124, asItIs, "Let's do fun stuff!"},
      {13, [](LevelState& level) { level.isPlayerInBlackMarkeet = true; }, "(hidden)"},
      // These leave the earlier hint.
      {200, asItIs, "Get in to your car."},
      {13, [](LevelState& level) { level.isUiTutorialRunning = true; }, "Get in to your car."},
      {13, [](LevelState& level) { level.isTotorialAisRuuning = true; }, "Get in to your car."},
  };
  LevelState& state = Level();
  // A copy, put back after each case, so that what one case arranges does not leak into the next.
  const LevelState usual = state;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.hint);
    // Gives the banner a known text first. A hint that is suppressed then leaves "Get in to your
    // car.", while one that clears the banner gives "(hidden)".
    Level().ShowInstruction(84);
    test.arrange(state);
    Level().ShowInstruction(test.hint);
    EXPECT_THAT(Banner(), StartsWith(test.shown));
    state = usual;
  }
}

TEST_F(Hub, AfterADeathAtTheBankItsAdviceComesFirstAndEachHintLastsTenSeconds) {
  // The key is the slot's name, firstSave, followed by lastDeathByBank.
  Play("stage pref firstSavelastDeathByBank 1");
  Level().ShowInstruction(84);
  EXPECT_THAT(Banner(), StartsWith("For bank robbery"));
  // Just past the ten seconds of the advice. Hint 84 was asked for at the start but has waited,
  // and now gets ten seconds of its own.
  session.Wait(10.1f);
  EXPECT_EQ(Banner(), "Get in to your car.");
  session.Wait(10);
  EXPECT_EQ(Banner(), "(hidden)");
}

TEST_F(Hub, TheHintBannerLiesOverTheMapAndThePointersButUnderAnOpenPanel) {
  // The order is set on the canvas at the root, so any object inside it can be passed.
  const auto layerOf = [](Object& object) { return object.Root().Get<Canvas>().Order(); };
  Object& banner = *Refs().InstructionPannel;
  Play("tap toggleSizeInner");
  Level().ShowInstruction(84);
  Play("wait 0.1");
  EXPECT_GT(layerOf(banner), layerOf(*Refs().mapPanel));
  EXPECT_GT(layerOf(banner), layerOf(*World::Get().FindObject("tutorials")));

  Play("tap toggleSizeOuter\n tap progressBtn\n until shown progressOkBtn");
  // The hint is shown again with the panel already open, because its layer must suit what is open
  // at that time.
  Level().ShowInstruction(84);
  Play("wait 0.1");
  EXPECT_LT(layerOf(banner), layerOf(*Refs().progressPanel));
}

TEST_F(Hub, TwoLevelsGainedAtOnceAreEachPaidAndMilestonesComeOneAtATime) {
  // Enough experience for two levels at once, so the claim button has to come up twice.
  Preferences::Get().Set("currentXP", Level()._levelsRP[2]);
  // Passes both the 10k and the 20k milestone. The higher one is reported at once and the lower
  // one later, which the script checks on either side of the claims.
  Level().AddCash(25000);
  Play(R"(expect event GP_PlayerMoney_20k
          expect not event GP_PlayerMoney_10k
          wait 2
          tap levelClaimBtn
          wait 2
          tap levelClaimBtn
          wait 2
          expect not shown levelUpgradePanel
          expect pref currentLevel = 3
          expect event GP_PlayerMoney_10k)");
  // The rewards at 1 and 2 are those for reaching levels 2 and 3. Paying just one of them would
  // leave the total short.
  const int expected = 25000 + Level()._levelsReward[1] + Level()._levelsReward[2];
  EXPECT_EQ(Refs().creditsTxt.front()->text, FormatMoney(expected));
}

TEST_F(Hub, PauseFreezesThePlayerAndASuspectOrOfflinePlayerCannotSave) {
  const Vec3 start = Refs().FPSplayer->Position();
  Play("key Esc\nkey S 1");
  EXPECT_LT(glm::distance(Flat(Refs().FPSplayer->Position()), Flat(start)), 0.01f);
  // The same key moves the player once the pause is over, which proves that the pause held him
  // before and not a wall.
  Play("key Esc\nkey S 0.5");
  EXPECT_GT(glm::distance(Refs().FPSplayer->Position(), start), 0.5f);

  // Stays set for the offline attempt too, and neither attempt may leave a save file.
  Level().isPlayerDoneSuspecious = true;
  Play("tap saveBtn\nexpect text \"police is chasing you\"\nstage offline");
  Level().saveBtnClick();
  Play(
      "expect text \"Network connection error\"\nstage online\nuntil not shown GameSavingPanel "
      "within 1");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "firstSave.Tavrisk"));
}

TEST_F(Hub, AfterDeathAFeeKeepsWhatNoSaveHoldsAndTheGameGoesOn) {
  Play("stage money 1200");
  Refs().FPSplayer->Get<FirstPersonPlayer>().ApplyDamage(FirstPersonPlayer::kFullHitPoints);
  // Everything is saved, so Continue keeps it all, and there is nothing to pay for.
  Play("until shown gameOverPannel\n expect not shown keepLootBtn");
  // Marks the money as unsaved, which is what brings up the offer to keep it.
  Level().isMoneyChange = true;
  // The fee takes 1,000 of the 1,200, and 200 remain after Continue.
  Play(R"(until shown keepLootBtn
          tap keepLootBtn
          tap fineYesBtn
          until not shown keepLootBtn
          tap continueBtn
          until not shown gameOverPannel
          until shown pauseBtn
          expect money = 200)");
  EXPECT_TRUE(Level().isPlayerAlive);
}

TEST_F(Hub, AChallengeRunThatEndsOffersNoWayToKeepItsLoot) {
  Play(R"(include parts/story.play
          tap saveBtn
          until text "Game saved"
          tap pauseBtn
          tap homeBtn
          until shown challengeButton
          tap challengeButton
          watch_scene)");
  // Gives the run unsaved loot, so the missing button cannot be put down to there being nothing to
  // keep.
  Level().AddCash(50);
  Refs().FPSplayer->Get<FirstPersonPlayer>().ApplyDamage(FirstPersonPlayer::kFullHitPoints);
  // The extra second gives a button that appears late the time to show.
  Play("until shown gameOverPannel\nwait 1\nexpect shown restartBtn\nexpect not shown keepLootBtn");
}

TEST(Money, IsWrittenInThreesWithAtLeastTwoDigits) {
  // Zero is padded to two digits.
  EXPECT_EQ(FormatMoney(0), "00");
  EXPECT_EQ(FormatMoney(999), "999");
  EXPECT_EQ(FormatMoney(-1234567), "-1,234,567");
  // A video's bonus keeps its half credit.
  EXPECT_EQ(FormatMoney(37.5f), "37.5");
  // A whole amount shows no decimals even when it is passed as a float.
  EXPECT_EQ(FormatMoney(2100.0f), "2,100");
  EXPECT_EQ(FormatMoney(2137.5f), "2,137.5");
}

using Effects = EngineTest;

TEST_F(Effects, AHighlightGivesARendererBackAllOfItsOwnMaterials) {
  Object& door = Create();
  auto& renderer = door.Add<MeshRenderer>();
  const std::vector<MaterialPtr> own{MakeMaterial(Shading::Prop), MakeMaterial(Shading::Glass)};
  renderer.materials = own;
  AnimateOutline::AddTo(door);
  door.Add<AnimateOutline>();
  RunSeconds(1);
  // The two own materials and three that the outline adds.
  ASSERT_EQ(renderer.materials.size(), 5u);
  EXPECT_GT(renderer.materials.back()->outlineWidth, 4);

  AnimateOutline::RemoveFrom(door);
  // Compares pointers, so the very same materials must be back in the same order, not equal
  // copies.
  EXPECT_EQ(renderer.materials, own);
}

TEST_F(Effects, ABlinkerKeepsBlinking) {
  Object& light = Create();
  light.Add<Bilck>();
  std::string seen;
  // A quarter second of offset puts each look, half a second apart, well inside a phase and not on
  // the moment of a change.
  RunSeconds(0.25f);
  for (int look = 0; look < 6; ++look) {
    seen += light.IsActive() ? '*' : '.';
    RunSeconds(0.5f);
  }
  EXPECT_EQ(seen, "*.*.*.");
}

}  // namespace
}  // namespace morvane
