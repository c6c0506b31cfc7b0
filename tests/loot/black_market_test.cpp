/*
 * Plays the black market and its tools through scripts in the city: the prices, the tool bar, what
 * he holds in his hands and the alerts at locked places. The fixture enters the city before each
 * test and puts the market's script part in front of every script. Purchases and tool changes run
 * through the scripts or Level(), and the helpers then read the result from the scene. A change of
 * tool takes time, so the tests wait before they look at the hands.
 */
#include "loot/black_market.h"

#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/spot_light.h"
#include "support/city_test.h"

namespace morvane {
namespace {

class BlackMarketTest : public CityTest {
 protected:
  void SetUp() override { EnterCity(); }
  // Hides the base's Play, so every script in these tests gets the included part without naming
  // it.
  void Play(const std::string& script) { CityTest::Play("include parts/market.play\n" + script); }

  void OwnEverything() {
    for (int device = 0; device < devices::kCount; ++device) {
      Play(fmt::format("stage device {}", device));
    }
  }

  /// The names of the arms that are in view.
  static std::vector<std::string> InHands() {
    std::vector<std::string> names;
    // Arm models hang under two parents, and both have to be searched to prove that only one is in
    // view.
    for (const Object* parent : {Refs().playerArms->Parent(), &*Refs().playerWeaponsParent}) {
      for (const Object* arms : parent->Children()) {
        // A first child called Right marks a model as arms; other objects under these parents are
        // passed over.
        const bool isArms = arms->ChildCount() > 0 && arms->Child(0).Name() == "Right";
        if (isArms && arms->IsActive()) names.push_back(arms->Name());
      }
    }
    return names;
  }

  static bool IsLocked(const char* slot) {
    // The first child of a slot is shown while its tool is not owned.
    return Refs().toolParentObj->FindDescendant(slot)->Child(0).IsActive();
  }
};

using testing::ElementsAre;

TEST_F(BlackMarketTest, SellsAtExactlyThePriceAndWhatIsOwnedSurvivesARestart) {
  // 1999 is one short of the price of the gloves, and 2000 pays it to the last credit. The 4500
  // then goes exactly on the knife and three bottles, so a wrong price leaves a rest or stops a
  // purchase.
  Play(R"(
    stage money 1999
    tap marketBtn
    expect text Purchased
    tap Gloves
    tap itemBuyBtn
    expect shown insufficientMoney
    key Esc
    stage money 2000
    buy_device Gloves
    expect money = 0 and event BM_Gloves_Purchased and not shown itemBuyBtn
    stage money 4500
    buy_device Knife
    buy_device "Acid Bottle"
    buy_device "Acid Bottle"
    buy_device "Acid Bottle"
    expect money = 0
    tap BlackMarkeetPannelClose
    tap saveBtn
    until shown GameSavedPanel)");
  RestartCity();

  EXPECT_EQ(Refs().BMM->asidBottlesCount, 3);
  EXPECT_EQ(Refs().handsSkin->texture, Refs().HandsTextures.at(1));
  EXPECT_FALSE(IsLocked("knifeSlot"));
  EXPECT_FALSE(IsLocked("acidBottleSlot"));
  EXPECT_TRUE(IsLocked("crowbarSlot"));
}

TEST_F(BlackMarketTest, AMissingToolOpensTheMarketAtItButAMissingBottleOnlyHints) {
  Play("key Tab\nwait 0.3\ntap acidBottleSlot\nexpect not shown BlackMarkeetPannel");
  Play("tap knifeSlot\nexpect shown BlackMarkeetPannel and text \"Buy Knife\"");
  EXPECT_EQ(Refs().BMM->currentDisplayItem, devices::kKnife);
  EXPECT_FALSE(Level().isWeaponHold);

  // The bar closes by itself, even if its time runs out behind a screen.
  Play("wait 6\nkey Esc\nwait 0.5\nexpect not shown toolBar\nkey Tab\nexpect shown toolBar");
}

TEST_F(BlackMarketTest, EveryToolShowsAloneInTheHandsAndCanBePutAway) {
  const std::pair<int, const char*> models[] = {{tools::kFlashlight, "flashlight"},
                                                {tools::kKnife, "knife"},
                                                {tools::kInfraRed, "LazerHands"},
                                                {tools::kCrowbar, "crowbar"},
                                                {tools::kWireCutter, "WireCutterInHands"},
                                                {tools::kScrewDriver, "screwDriverInHands"},
                                                {tools::kBankMap, "map"},
                                                {tools::kHackingDevice, "handsWithHackingDevice"},
                                                {tools::kDoorKey, "handsWithCard"},
                                                {tools::kStunGun, "stunGun"},
                                                {tools::kRelayHack, "relayingHackingPlayerWeapon"},
                                                {tools::kAcidBottle, "asidBottlePlayerWeapon"}};
  OwnEverything();
  for (const auto& [tool, model] : models) {
    Level().SelectWeapon(tool);
    // Gives the last tool time to go and the new one time to show.
    Play("wait 1.1");
    EXPECT_THAT(InHands(), ElementsAre(model));
    EXPECT_EQ(Level().isPlayerHaveCrowbar, tool == tools::kCrowbar);
    // Searches the whole world, so a light left on after the flashlight is put away is noticed
    // with the next tool.
    EXPECT_EQ(World::Get().Find<SpotLight>() != nullptr, tool == tools::kFlashlight);
  }

  // The hand that threw the last bottle is put away too.
  Refs().BMM->asidBottlesCount = 0;
  Level().SelectWeapon(tools::kAcidBottle);
  Play("wait 0.6\nexpect not shown fIREbTN");
  EXPECT_THAT(InHands(), ElementsAre("playerArms"));

  // A tool that is put away before it has shown stays away.
  Level().SelectWeapon(tools::kWireCutter);
  // Choosing the same tool again puts it away. No time passes between the two calls, so the first
  // change is still under way.
  Level().SelectWeapon(tools::kWireCutter);
  Play("wait 1.1");
  EXPECT_THAT(InHands(), ElementsAre("playerArms"));
}

TEST_F(BlackMarketTest, TheBoxTakesThePlaceOfATool) {
  Play("stage money 2500\nstage device 6\ntake_tool crowbarSlot\nshop_for \"Storage Box\"");
  // The crowbar was in his hands when the box was bought; asking for it again must not push the
  // box out.
  Play("take_tool crowbarSlot");
  EXPECT_THAT(InHands(), ElementsAre("handsWithBox"));
  EXPECT_FALSE(Level().isPlayerHaveCrowbar);
}

TEST_F(BlackMarketTest, LeavingTheShopRemindsHimWhatTheToolsAreForAsOftenAsHeAsks) {
  Play(R"(
    stage at black_market/entrance
    wait 1
    expect not text "Rob secure places"
    walk black_market
    expect text "Rob secure places"
    wait 10.5
    expect not text "Rob secure places"
    tap hintBtn
    expect text "Rob secure places"
  )");
}

TEST_F(BlackMarketTest, EveryLockedPlaceAlertsUntilItsToolsAreOwned) {
  const std::vector<ToolAlert*> alerts = World::Get().All<ToolAlert>();
  ASSERT_EQ(alerts.size(), 6);
  const auto stepInto = [this](const ToolAlert& alert) {
    // The middle of the alert's box is sure to lie inside it, and the short wait lets the game
    // notice him there.
    Refs().FPSplayer->SetPosition(alert.Owner().Get<BoxCollider>().WorldBounds().Center());
    Play("wait 0.2");
  };
  // This pass must come before OwnEverything, as the alerts appear only while tools are lacking.
  // The second pass visits the same places and expects silence.
  for (const ToolAlert* alert : alerts) {
    stepInto(*alert);
    Play(fmt::format("expect text \"{}\"\ntap toolAlertOkBtn\nexpect shown pauseBtn", alert->name));
  }
  OwnEverything();
  for (const ToolAlert* alert : alerts) {
    stepInto(*alert);
    Play("expect not shown ToolAlertPannel");
  }
}

TEST_F(BlackMarketTest, TheKnifeGetsHimThroughAShopWindowToo) {
  Play(R"(
    stage device 5
    stage at dvd_shop
    take_tool knifeSlot
    smash "dvd_shop/shop shop window"
    key W 1)");
  // Being inside after the walk shows that the smashed window really lets him through.
  EXPECT_TRUE(Level().isplayerInHouse);
}

}  // namespace
}  // namespace morvane
