#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "story/typing.h"

namespace morvane {

/// One step of a talk with the wife.
struct Dialog {
  /// May be blank.
  std::string wife;
  bool haveReplay = false;
  std::string You;
  /// After this step the next button does not move on: the scene does.
  bool stop = false;
  /// She talks on into the next line.
  bool isConnected = false;

  bool operator==(const Dialog&) const = default;
};

/// Types one line while its speaker gestures, and then stops time until the next button is pressed.
class typeWiter : public Component {
 public:
  Handle<Object> okBtn;
  /// The speaker's animation states.
  std::string TalkingName;
  std::string idle;
  bool isWriterWorking = false;
  Handle<AudioSource> audio;
  float timeBtweenTexts = kUsualTypingInterval;

  /// `name` is the state that the speaker ends in, if not `idle`.
  void WriteDialog(std::string text, UiText& field, bool isReply, std::string name,
                   Handle<Object> animationGameobjet, bool isConnected);

  void OnDisable() override;

 private:
  Routine TypeTextReal(std::string text, Handle<UiText> field, std::string name,
                       Handle<Object> speaker, bool isConnected);

  /// The line before was connected.
  bool isConected = false;
};

/// The box in which the wife and the player talk, step by step. Its object has the typeWiter too.
class DiaLogs : public Component {
 public:
  std::vector<morvane::Dialog> Dialogs;
  /// The speaker's label, two levels below the box.
  Handle<UiText> Name;
  Handle<UiText> Dialog;
  /// The wife's model.
  Handle<Object> anim;

  void SetDialogeNumber(int i);
  /// Shows the next line that is due, if the set has any left.
  void ShowDialog(std::string animationName);
  void NextBtnClick();
  void HideBox();

  /// A line is on its way, being typed or waiting for the button.
  bool IsBusy() const;
  bool IsTypingReply() const;

 private:
  Routine Show_Dialog(int index, std::string animationName, bool isReplay);
  typeWiter& Writer() const;
  Object& Box() const;

  int dialogCount = 0;
  /// The current step's answer, and its wife's line, have been shown or do not exist.
  bool isReplyShown = false;
  bool isActualShown = false;
  RoutineId nextLine_{};
};

}  // namespace morvane
