#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"

namespace morvane {

class AudioSource;
class Button;
class UiImage;
class UiText;

/// The numbers are what the preference "isloadGame" holds.
enum class PlayMode { NewGame = 0, Continue = 1, ReplayTutorial = 3, FamilyChallenge = 4 };

/// Runs the home screen: the loading bar at launch, the main menu with the player's money, and the
/// start of play, for which it writes the preferences that the city reads and then loads the city.
class HomeScreen : public Singleton<HomeScreen> {
 public:
  Handle<Object> mainMenuPanel;
  Handle<Object> informationPanel;
  Handle<Object> rewardedVideosPanel;
  Handle<Object> loadingPanel;
  /// Points at the play button until a game has been saved.
  Handle<Object> playBtntutPanel;
  Handle<Object> tutorialReplayAlertPanel;
  /// Asks what to do with a saved game that cannot be read.
  Handle<Object> unreadableSlotPanel;
  Handle<UiText> unreadableSlotMessage;
  /// Tells him of a fault that he has nothing to choose about.
  Handle<Object> alertPanel;
  Handle<UiText> alertMessage;
  Handle<UiImage> loadingBarFiller;
  Handle<UiText> loadingText;
  /// These two work only once a slot has been loaded.
  Handle<Button> backBtn;
  Handle<Button> inputCloseBtn;
  /// Its child 2 is the "new" badge.
  Handle<Button> challengeButton;
  /// The count-up overlay. Its child 1 shows the amount.
  Handle<Object> moneyTextAnimation2;
  Handle<AudioSource> moneyCountingSound;
  /// The money on the menu, the free-cash panel and the daily reward's panel.
  Handle<UiText> Credits;
  Handle<UiText> reVCredits;
  Handle<UiText> dailyRevCredits;
  float loadingTime = 5;
  /// Either may be empty.
  std::string storePage;
  std::string developerPage;

  void OnPlayGameButtonClick();
  void onPlayBtnClick(PlayMode mode);
  void OnChallengeButtonClick();
  void OnReplayTutorialButtonClick();
  /// Deletes every saved game and preference.
  void StartReplayTutorialButtonClick();
  /// Tells that the slot's game cannot be read, and goes on with `then` only once he has chosen
  /// to start it anew. False when it can be read, or there is none.
  bool AskIfUnreadable(const std::string& slot, std::function<void()> then);
  /// The choice: the damaged files are set aside, and the slot is empty.
  void StartUnreadableSlotAnew();
  /// Shows the message at once, or as soon as the main menu is shown.
  void Tell(std::string message);
  void TellOnMenu(std::string message);
  void OnInformationButtonClick();
  void OnBackOfInformationPanel();
  void OnRewardedVideoButtonClick();
  void OnBackOfRewardedVideosPanel();
  void MoreGamesBtnClick();
  void OnShareBtnClick();

  /// Pays money that was earned here. The city collects it when it starts.
  static void AddMoney(int amount);
  void PayAndCountUp(int amount);
  void UpDateCredits();
  /// Counts the amount up on the screen. With `indexCount` 1 it is then added to the player's
  /// money; with any other the caller has done that.
  void callCorotineOfMoneyAnimation(int amountToAdd, int indexCount);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  Routine FakeLoading();
  Routine CountMoney(int amount, bool addsIt);
  void setAnimatiionText(int amount);
  void AddText();
  void ShowMenuInsteadOf(Object& panel);
  void HideChallengeBadge();
  void TellIfPreferencesLost();

  RoutineId moneyTxtCoroutine_{};
  std::string unreadableSlot_;
  std::function<void()> afterUnreadable_;
  std::string toTell_;
  std::size_t loadingMessagesShown_ = 0;
};

/// Swings the door in the thief's scene behind the menu.
class HomeScreenTheif : public Component {
 public:
  Handle<Object> door;
  float speed = 1;
  float Offspeed = 1;

  void OpenDoor();
  void CloseDoor();

  void OnFrame() override;

 private:
  void OffAnimation();

  bool startDooRanimation_ = false;
  bool isDoorOpen_ = false;
};

/// The close button of a view on the information panel.
class InfoViewBack : public Component {
 public:
  Handle<Object> infoViewPanel;

  void InfoViewBackBtn();
};

}  // namespace morvane
