#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "story/typing.h"

namespace morvane {

/// A pose, with Euler angles.
struct BasicTransformData {
  Vec3 position;
  Vec3 rotation;
};

/// Types a talk between the thief, who has the odd lines, and someone else, and cuts the camera to
/// whoever speaks. Time stops after each line until the continue button is pressed. "|money|" in a
/// line stands for the player's money. It shares its object with the ThiefKidnapCutScene.
class SelfTypeWriter : public Component {
 public:
  /// The two speakers' labels.
  std::string donName;
  std::string ThiefName;
  /// Before the thief has spoken, and after.
  std::array<Handle<Object>, 2> cameras;
  bool isWriterWorking = false;
  /// The line, two levels below the box. Its parent's child 2 is the continue button.
  Handle<UiText> textForwwriting;
  Handle<UiText> textForwName;
  Handle<AudioSource> audio;
  float timeBtweenTexts = kUsualTypingInterval;
  float timeBtweenTalk = 2;
  /// It takes these local poses.
  Handle<Object> virtualCamera;
  BasicTransformData ThiefView;
  BasicTransformData donView;

  /// Runs a whole talk, and then the throw scene.
  void StartTalking(std::vector<std::string> talking);
  /// Gets ready for a talk whose lines playOndemond speaks one by one.
  void CallOnDemond(std::vector<std::string> talking);
  void playOndemond();
  /// The continue button.
  void StartAgian();

  Object& Box() const;
  /// A line is being typed, or waits for the button.
  bool IsBusy() const;

  void OnDisable() override;

 private:
  Routine StartTyping();
  Routine TypeTextReal(std::string dialog, std::string name);
  void Speak(std::size_t line);
  Object& ContinueButton() const;

  std::vector<std::string> Talk;
  std::size_t countDemondInstruction = 0;
};

}  // namespace morvane
