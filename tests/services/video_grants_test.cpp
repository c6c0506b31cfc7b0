/*
 * Runs one parameterised test over a table of offers, in which each row opens an offer, names the
 * button that starts its video and measures what the video changes. The test closes a first video
 * early, watches a second to its end, and compares both results with a single baseline. A separate
 * test opens an interstitial while a car is being driven and checks that controls and car are
 * frozen, then drives off again.
 */
#include "core/game_manager.h"
#include "loot/black_market.h"
#include "loot/house_item_scan.h"
#include "loot/steal_manager.h"
#include "platform/input/input.h"
#include "platform/kits/touch/joystick.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/preferences.h"
#include "services/ads_respnse_handle.h"
#include "support/city_test.h"

namespace morvane {
namespace {

/// Something in the city that a rewarded video pays for.
struct Grant {
  const char* name;
  /// Puts the offer before the player.
  void (*offer)();
  const char* button;
  /// What the grant changes, and by how much.
  int (*measure)();
  // Added to the value read just after the first offer, so an offer that runs twice must leave the
  // measure where it was.
  int gain;
};

// PrintToStringParamName turns this output into the test's suffix, so names must be unique and
// hold only letters, digits and underscores.
void PrintTo(const Grant& grant, std::ostream* out) {
  *out << grant.name;
}

int Money() {
  return Level().totalMoney;
}

int HasSaved() {
  return Preferences::Get().Int("isFirstLoadAfterRestock");
}

void ReachLevelTwo() {
  // Fixed at 150 so that the doubled reward is the 300 in the table.
  Level()._levelsReward.at(1) = 150;
  Preferences::Get().Set("currentXP", Level()._levelsRP.at(1));
  Level().UpdateMoney();
}

int CarHealthLeft() {
  return static_cast<int>(Level().currentCarHealth);
}

void WreckCar() {
  // From -10 a gain of 110 ends at 100; a repair that only added 100 would stop at 90 and fail.
  Level().currentCarHealth = -10;
  Refs().RepairPopup->SetActive(true);
}

void OpenAdBreak() {
  AdsRespnseHandle::Instance()->interruptiveADPanel->SetActive(true);
}

void OfferSecondScan() {
  GameManager::Instance().scanCount = 1;
  Level().isplayerInHouse = true;
  Level().playerCurrentHouseIndex = 0;
  HouseItemScan::Instance()->ShowScanExpensiveItemBtn();
}

void ShopWithoutMoney() {
  Level().PlayerEnterInBlackMarket(devices::kCrowbar);
  Refs().BMM->BuyBtnClickFromDiscription();
}

void Capture() {
  Level().ShowPoliceBribePanel();
}

const Grant kGrants[] = {
    {"BlackMarket", ShopWithoutMoney, "marketVideoBtn", Money, 500},
    {"House", [] { Level().BuyBtnPannel(); }, "houseVideoBtn", Money, 500},
    {"Bag", [] { Level().OnOpenNewOfferbtnClick1(); }, "buyBag7",
     [] { return Loot().maxBagWeight; }, 3},
    {"Scan", OfferSecondScan, "scanGamplayBtn", [] { return GameManager::Instance().scanCount; },
     1},
    {"AdBreak", OpenAdBreak, "adOffer", Money, 500},
    {"Bribe", Capture, "bribeVideoBtn", [] { return int{!Level().isPaused}; }, 1},
    {"Level", ReachLevelTwo, "levelDoubleBtn", Money, 300},
    {"Repair", WreckCar, "repairVideoBtn", CarHealthLeft, 110},
    {"Save", [] { Refs().saveFinePannel->SetActive(true); }, "fineVideoBtn", HasSaved, 1},
    {"ShortOfMoney", [] { Refs().InsufitientMoneyGlobal->SetActive(true); }, "shortOfMoneyVideoBtn",
     Money, 500},
};

class VideoGrant : public CityTest, public testing::WithParamInterface<Grant> {};

TEST_P(VideoGrant, PaysNothingWhenAbandonedAndOnceWhenWatched) {
  const Grant& grant = GetParam();
  const std::string tap = fmt::format("wait 0.5\ntap {}\nexpect shown adVideo\n", grant.button);
  EnterCity();
  grant.offer();
  // Read after the offer, because an offer may itself change the value, as WreckCar does.
  const int before = grant.measure();
  Play(tap + "wait 4\ntap adVideoClose\nwait 6");
  EXPECT_EQ(grant.measure(), before);

  grant.offer();
  Play(tap + "wait 12");
  EXPECT_EQ(grant.measure(), before + grant.gain);
  Play(fmt::format("expect not shown {}", grant.button));

  // Somebody else's video does not pay it again.
  AdsRespnseHandle::Instance()->ShowRewardedAd({});
  // The event is required too, since an ad that never ran would also leave the measure unchanged.
  Play("wait 12\nexpect event RAD_2_AfterAd");
  EXPECT_EQ(grant.measure(), before + grant.gain);
}

INSTANTIATE_TEST_SUITE_P(City, VideoGrant, testing::ValuesIn(kGrants),
                         testing::PrintToStringParamName());

using Interstitial = CityTest;

TEST_F(Interstitial, LetsGoOfTheControlsAndLeavesTheCarThatItFrozeDrivable) {
  Play("stage pref firstSave 1\nstage pref isTotorialViewed 1\ninclude parts/continue.play");
  Object& car = *Refs().newCarok;
  Level().CurrentDrivenCar = car.Get<VehicleController>();
  Input::Get().Push(KeyEvent{.key = Key::S});
  Play("wait 0.2");
  AdsRespnseHandle::Instance()->OnClickIADClosePanel();
  Play("wait 0.1\nexpect shown adInterstitial");
  EXPECT_TRUE(car.Get<Rigidbody>().IsKinematic());
  EXPECT_EQ(World::Get().Find<Joystick>()->Value(), Vec2());

  // S is released only now, so the zero joystick value above comes from the ad and not from the
  // key.
  Input::Get().Push(KeyEvent{.key = Key::S, .isDown = false});
  const Vec3 parked = car.Position();
  Play("tap adInterstitialClose\nstage car 0\nkey W 2");
  EXPECT_GT(glm::distance(car.Position(), parked), 3);
}

}  // namespace
}  // namespace morvane
