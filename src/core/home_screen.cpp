/*
 * Runs the main menu, its panels and its messages, and starts the city in one of several modes.
 * The ways to play end in onPlayBtnClick, which writes the mode into the preferences and then
 * loads the city behind a bar. That write can reset progress flags, so callers that continue a
 * game set some of them afterwards. A message found before the menu is visible waits in toTell_
 * until the menu opens. A swinging door and the back button of an information view are handled at
 * the end.
 */
#include "core/home_screen.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/money.h"
#include "core/scene_index.h"
#include "core/scene_loading.h"
#include "core/slot_index.h"
#include "platform/audio/audio_source.h"
#include "platform/device/links.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/control.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/ads.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr const char* kReplaySlot = "Morvane";
constexpr int kChallengeBadge = 2;

/// All 0 begin a slot with its tutorials; all 1 continue it past them.
void SetProgressFlags(int value) {
  for (const char* key :
       {"isloadGame", "isTotorialViewed", "totorialBPart", "BlackMarkeet", "UiTotorial"}) {
    Preferences::Get().Set(key, value);
  }
}

/// A player who has not finished the tutorial is spared.
void OfferInterstitial(const std::string& placement) {
  if (Preferences::Get().Int("isTotorialViewed") == 1) ads::RequestInterstitial(placement);
}

void WritePlayMode(PlayMode mode) {
  Preferences& preferences = Preferences::Get();
  preferences.Set("TotorialPlay", mode == PlayMode::ReplayTutorial ? 1 : 0);
  if (mode == PlayMode::ReplayTutorial) {
    // Switched before the slot's flag is read below, so the replay is judged by its own slot.
    preferences.Set("FileName", kReplaySlot);
  } else {
    // Stored as the enum's number, so renumbering PlayMode changes what is written.
    preferences.Set("isloadGame", static_cast<int>(mode));
  }
  if (mode == PlayMode::NewGame) preferences.Set("isShownProgress", 0);
  if (preferences.Int(CurrentSlot()) == 0) SetProgressFlags(0);
  // Runs after the reset to 0, so a challenge ends with all five flags at 1 whatever the slot's
  // own flag says.
  if (mode == PlayMode::FamilyChallenge) SetProgressFlags(1);
  if (preferences.Int("UnSaved_Data") == 1) preferences.Set("UnSaved_Data", 0);
  // Written for every mode, so an ordinary start also clears what a challenge left behind.
  GameManager::Instance().isGameLoadByChalangeInApp = mode == PlayMode::FamilyChallenge;
}

}  // namespace

void HomeScreen::OnCreate() {
  bool& isFakeLoading = GameManager::Instance().isFakeLoading;
  Log("QX--isFakeLoading :{}", isFakeLoading);
  // The reference leads to the GameManager's own flag, so the exchange clears it there: the bar
  // runs once per launch, and later visits go straight to the menu.
  if (std::exchange(isFakeLoading, false)) {
    StartRoutine(FakeLoading());
  } else {
    ShowMenuInsteadOf(*loadingPanel);
  }
}

void HomeScreen::OnEnable() {
  Engine::Get().targetFrameRate = 60;
  Clock::Get().SetScale(1);
  ads::HideBanner();
  ads::HideRectangle();

  const Preferences& preferences = Preferences::Get();
  // Either sign is enough, so a game in the slot still counts when the preferences have lost the
  // flag.
  const bool hasSavedGame = preferences.Int("isGameSave") != 0 || HoldsGame(CurrentSlot());
  GameManager::Instance().loadBtnSate = hasSavedGame;
  challengeButton->Owner().SetActive(hasSavedGame);
  if (preferences.Int("isChallangeViewed") == 1) HideChallengeBadge();
  // Until then they are hidden: grey, they would look broken beside the cross, which always works.
  const bool wasSlotLoaded = preferences.Int("FirstTutorialComplete") != 0;
  for (const Handle<Button> button : {backBtn, inputCloseBtn}) {
    button->interactable = wasSlotLoaded;
    button->Owner().SetActive(wasSlotLoaded);
  }
}

void HomeScreen::OnStart() {
  UpDateCredits();
  CallRepeatedly("UnloadAUnusedAssets", 0.1f, 10, [] { Ui::Get().ReleaseUnusedPictures(); });
}

Routine HomeScreen::FakeLoading() {
  loadingBarFiller->fillAmount = 0;
  loadingPanel->SetActive(true);
  co_await Seconds(1);
  // The bar follows the clock and no loading: with a loadingTime of 4, it stands at a quarter
  // after 1 second. A loadingTime of 0 skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < loadingTime; elapsed += Clock::Get().Delta()) {
    loadingBarFiller->fillAmount = elapsed / loadingTime;
    co_await NextFrame();
  }
  loadingBarFiller->fillAmount = 1;
  // Comes before the menu is shown, because that is when a waiting message is told.
  TellIfPreferencesLost();
  ShowMenuInsteadOf(*loadingPanel);
  playBtntutPanel->SetActive(!GameManager::Instance().loadBtnSate);
}

void HomeScreen::ShowMenuInsteadOf(Object& panel) {
  panel.SetActive(false);
  mainMenuPanel->SetActive(true);
  // The exchange empties toTell_, so the message is not repeated at the next return to the menu.
  if (!toTell_.empty()) Tell(std::exchange(toTell_, ""));
}

void HomeScreen::Tell(std::string message) {
  alertMessage->text = std::move(message);
  alertPanel->SetActive(true);
}

void HomeScreen::TellOnMenu(std::string message) {
  // Only one message can wait; a second one replaces the first.
  toTell_ = std::move(message);
}

// Only a game that was saved before says that they were lost, rather than never written.
void HomeScreen::TellIfPreferencesLost() {
  if (!Preferences::Get().StartedEmpty()) return;
  const std::optional<SaveDataOfSavedFiles> index = LoadFilesData();
  // Empty preferences with no game in the slot and nothing listed are taken for a first launch,
  // and nothing is said.
  if (!HoldsGame(CurrentSlot()) && (!index || index->fileData.empty())) return;
  TellOnMenu(
      "Your progress could not be read. Your saved games are whole, but your level, your "
      "experience and your bags start afresh.");
}

void HomeScreen::HideChallengeBadge() {
  challengeButton->Owner().Child(kChallengeBadge).SetActive(false);
}

void HomeScreen::OnPlayGameButtonClick() {
  PlayClickSound();
  events::Send("MM_PlayGame_Tapped");
  playBtntutPanel->SetActive(false);

  if (AskIfUnreadable(CurrentSlot(), [this] { OnPlayGameButtonClick(); })) return;
  Preferences& preferences = Preferences::Get();
  // A slot that holds a game is continued, even when the preferences have lost track of it.
  if (HoldsGame(CurrentSlot())) preferences.Set(CurrentSlot(), 1);
  if (preferences.Int("isGameSave") != 1 && !HoldsGame(CurrentSlot())) {
    return onPlayBtnClick(PlayMode::NewGame);
  }
  onPlayBtnClick(PlayMode::Continue);
  // Set after the call, because WritePlayMode zeroes the tutorial flags for a slot whose own flag
  // is 0.
  for (const char* key : {kReplaySlot, "isTotorialViewed", "UiTotorial"}) preferences.Set(key, 1);
}

void HomeScreen::onPlayBtnClick(PlayMode mode) {
  // Settled before the load begins, so the next scene finds the mode and the flags in place.
  WritePlayMode(mode);
  loadingBarFiller->fillAmount = 0;
  mainMenuPanel->SetActive(false);
  loadingPanel->SetActive(true);
  challengeButton->interactable = false;
  ads::ShowRectangle();

  AddText();
  for (const float delay : {5, 10}) CallLater("AddText", delay, [this] { AddText(); });
  OfferInterstitial("HomeGameplayLoading");
  StartRoutine(LoadSceneBehindBar(kCityScene, loadingBarFiller));
}

void HomeScreen::AddText() {
  constexpr std::array kMessages{"Loading Resources", "Unpacking Assets",
                                 "Getting your environment ready"};
  // The counter keeps rising while the index stops at 2, so a fourth call repeats the last
  // message.
  loadingText->text = kMessages[std::min(loadingMessagesShown_++, kMessages.size() - 1)];
}

void HomeScreen::OnChallengeButtonClick() {
  PlayClickSound();
  ads::HideBanner();
  // Written before the run starts, so it belongs to the state that is restored afterwards. Set
  // later, it would be undone with the run's other changes.
  Preferences::Get().Set("isChallangeViewed", 1);
  if (!GameManager::Instance().StartChallengeRun()) {
    return Tell(
        "The challenge cannot start: it is played on a copy of your game, and that copy could "
        "not be written. Is the disk full? Your game is unharmed.");
  }
  onPlayBtnClick(PlayMode::FamilyChallenge);
  HideChallengeBadge();
}

void HomeScreen::OnReplayTutorialButtonClick() {
  PlayClickSound();
  tutorialReplayAlertPanel->SetActive(true);
}

void HomeScreen::StartReplayTutorialButtonClick() {
  PlayClickSound();
  // Both removals come before onPlayBtnClick, which writes the replay's slot and flags; the other
  // way round they would be wiped.
  Preferences::Get().RemoveAll();
  DeleteAllSlots();
  onPlayBtnClick(PlayMode::ReplayTutorial);
  tutorialReplayAlertPanel->SetActive(false);
  events::Send("MM_Reply_Tutorial_Tapped");
}

bool HomeScreen::AskIfUnreadable(const std::string& slot, std::function<void()> then) {
  // False lets the caller go on. True means that the panel is up and the caller must stop; its
  // continuation is kept for StartUnreadableSlotAnew, and a later question replaces it.
  if (!IsUnreadable(slot)) return false;
  unreadableSlot_ = slot;
  afterUnreadable_ = std::move(then);
  unreadableSlotMessage->text = fmt::format(
      "The saved game '{}' cannot be read. A copy of it is kept beside it, for rescue. Nothing is "
      "saved over it unless you start it anew.",
      slot);
  unreadableSlotPanel->SetActive(true);
  return true;
}

void HomeScreen::StartUnreadableSlotAnew() {
  PlayClickSound();
  unreadableSlotPanel->SetActive(false);
  SetAsideSlot(unreadableSlot_);
  // The member is emptied before the call, because the continuation may pass through
  // AskIfUnreadable again and store a new one.
  if (afterUnreadable_) std::exchange(afterUnreadable_, {})();
}

void HomeScreen::OnInformationButtonClick() {
  PlayClickSound();
  ads::HideBanner();
  informationPanel->SetActive(true);
  mainMenuPanel->SetActive(false);
  events::Send("MM_Info_Panel_Open");
}

void HomeScreen::OnBackOfInformationPanel() {
  PlayClickSound();
  ads::ShowBanner();
  OfferInterstitial("HomeInfoPanelClose");
  ShowMenuInsteadOf(*informationPanel);
  events::Send("MM_Info_Exit_Tapped");
}

void HomeScreen::OnRewardedVideoButtonClick() {
  PlayClickSound();
  rewardedVideosPanel->SetActive(true);
  mainMenuPanel->SetActive(false);
  events::RVSeen("HomeRVPanel", "Cash");
  events::Send("MM_RVvideos_Panel_Open");
}

void HomeScreen::OnBackOfRewardedVideosPanel() {
  PlayClickSound();
  OfferInterstitial("HomeRADPanelClose");
  ShowMenuInsteadOf(*rewardedVideosPanel);
  events::Send("MM_RVvideos_Panel_Back_Tapped");
}

void HomeScreen::MoreGamesBtnClick() {
  PlayClickSound();
  Links::Get().Open(developerPage);
  events::Send("MM_MoreGame_Tapped");
}

void HomeScreen::OnShareBtnClick() {
  PlayClickSound();
  Links::Get().Share(storePage.empty() ? "Have you played Morvane?" : storePage);
  events::Send("MM_Share_Btn_Tapped");
}

void HomeScreen::AddMoney(int amount) {
  Preferences& preferences = Preferences::Get();
  for (const char* purse : {"TotalPlayerMoney", "LocalMoney"}) preferences.Add(purse, amount);
}

void HomeScreen::PayAndCountUp(int amount) {
  // CountMoney adds the amount itself only when this argument is 1. The money is already in the
  // purses here, so a 1 would pay it twice.
  constexpr int kPaidAlready = 2;
  AddMoney(amount);
  callCorotineOfMoneyAnimation(amount, kPaidAlready);
}

// What Play gives: the saved game that it continues, and what no save holds yet.
void HomeScreen::UpDateCredits() {
  // Held as long long so that the sum is not cut off before ClampMoney sees it: 2,000,000,000 and
  // 500,000,000 together exceed an int. A slot without readable cash counts as 0.
  const long long saved = SavedCash(CurrentSlot()).value_or(0);
  const int money = ClampMoney(saved + UncollectedHomeMoney());
  Credits->text = reVCredits->text = dailyRevCredits->text = FormatMoney(money);
}

void HomeScreen::callCorotineOfMoneyAnimation(int amountToAdd, int indexCount) {
  // A count still running is stopped first, or both would write to the same text.
  StopRoutine(moneyTxtCoroutine_);
  moneyTxtCoroutine_ = StartRoutine(CountMoney(amountToAdd, indexCount == 1));
}

Routine HomeScreen::CountMoney(int amount, bool addsIt) {
  setAnimatiionText(0);
  moneyTextAnimation2->SetActive(true);
  co_await Seconds(0.3f);
  if (IsCounted(amount)) moneyCountingSound->Play();
  co_await CountUp(amount, [this](int shown) { setAnimatiionText(shown); });
  moneyCountingSound->Stop();
  co_await Seconds(1.2f);
  moneyTextAnimation2->SetActive(false);
  if (addsIt) AddMoney(amount);
  UpDateCredits();
}

void HomeScreen::setAnimatiionText(int amount) {
  moneyTextAnimation2->Child(1).Get<UiText>().text = FormatMoney(amount);
}

void HomeScreenTheif::OpenDoor() {
  AudioManager::IfPresent(&AudioManager::PlayCarDoorOpenSound);
  CloseDoor();
}

// The door swings the other way each time, whichever call started it.
void HomeScreenTheif::CloseDoor() {
  startDooRanimation_ = true;
  // The swing lasts one second, after which OffAnimation stops it and flips the state.
  CallLater("OffAnimation", 1, [this] { OffAnimation(); });
}

void HomeScreenTheif::OffAnimation() {
  // The flag still tells how the door stood before the swing, so true means that it has just shut.
  if (isDoorOpen_) AudioManager::IfPresent(&AudioManager::PlayCarDoorCloseSound);
  isDoorOpen_ = !isDoorOpen_;
  startDooRanimation_ = false;
}

void HomeScreenTheif::OnFrame() {
  constexpr float kOpenDegrees = 50;
  constexpr float kShutDegrees = -2;
  if (!startDooRanimation_) return;
  // The flag keeps its old value during the swing, so an open door heads for -2 degrees and a shut
  // one for 50.
  const Quat target = FromYaw(isDoorOpen_ ? kShutDegrees : kOpenDegrees);
  // Each frame covers a share of the angle that is left, so the door slows as it nears the target.
  // At a speed of 3, a frame of 0.02 seconds covers 6 percent; the cap at 1 keeps a long frame
  // from overshooting.
  const float share = std::min(Clock::Get().Delta() * (isDoorOpen_ ? Offspeed : speed), 1.0f);
  door->SetLocalRotation(glm::slerp(door->LocalRotation(), target, share));
}

void InfoViewBack::InfoViewBackBtn() {
  OfferInterstitial("InfoPanelClose");
  infoViewPanel->SetActive(false);
}

}  // namespace morvane
