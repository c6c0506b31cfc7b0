/*
 * Plays a talk line by line: DiaLogs picks the line, typeWiter types it, and time then stands
 * still until NextBtnClick. ShowDialog chooses between the wife's line and the player's answer,
 * and Show_Dialog waits for the writer to be free before it hands the line over. The button sets
 * the time scale back to 1 and asks for the next line, unless the step leaves that to the scene.
 */
#include "story/dialog_box.h"

#include "core/level_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/clock.h"
#include "platform/ui/ui_text.h"

namespace morvane {
namespace {

constexpr const char* kWifeLabel = "Wife";
constexpr const char* kPlayerLabel = "You";

void Gesture(const Handle<Object>& speaker, bool isTalking, std::string_view state) {
  if (!speaker) return;
  Animator& animator = speaker->Get<Animator>();
  animator.SetBool("Talking", isTalking);
  animator.Play(state);
}

}  // namespace

void typeWiter::WriteDialog(std::string text, UiText& field, bool isReply, std::string name,
                            Handle<Object> animationGameobjet, bool isConnected) {
  isWriterWorking = true;
  StartRoutine(TypeTextReal(std::move(text), field, std::move(name),
                            isReply ? nullptr : animationGameobjet, isConnected));
}

Routine typeWiter::TypeTextReal(std::string text, Handle<UiText> field, std::string name,
                                Handle<Object> speaker, bool isConnected) {
  // Two connected lines share one gesture: the first starts it and leaves it running, and the
  // second does not start it again but ends it.
  if (!isConected) Gesture(speaker, true, TalkingName);
  co_await TypeOut(std::move(text), field, timeBtweenTexts, audio);
  if (!isConnected) Gesture(speaker, false, name.empty() ? idle : name);
  isConected = isConnected;
  okBtn->SetActive(true);
  isWriterWorking = false;
  Clock::Get().SetScale(0);
}

void typeWiter::OnDisable() {
  if (audio) audio->Stop();
}

void DiaLogs::SetDialogeNumber(int i) {
  dialogCount = i;
  isReplyShown = isActualShown = false;
}

void DiaLogs::ShowDialog(std::string animationName) {
  Writer().okBtn->SetActive(false);
  if (isActualShown && isReplyShown) SetDialogeNumber(dialogCount + 1);
  if (dialogCount >= std::ssize(Dialogs)) return;

  const morvane::Dialog& step = Dialogs.at(dialogCount);
  // A step with both lines takes two calls: the first shows hers, the second the answer, and a
  // third moves on to the next step. If her line is blank, the answer comes on the first call.
  const bool isReply = step.haveReplay && (isActualShown || IsBlank(step.wife));
  nextLine_ = StartRoutine(Show_Dialog(dialogCount, std::move(animationName), isReply));
}

Routine DiaLogs::Show_Dialog(int index, std::string animationName, bool isReplay) {
  co_await Until([this] { return !Writer().isWriterWorking; });
  // Looked up after the wait, since the set may have been replaced while an earlier line was being
  // typed.
  const morvane::Dialog& step = Dialogs.at(index);
  Name->text = isReplay ? kPlayerLabel : kWifeLabel;
  Box().SetActive(true);
  Writer().WriteDialog(isReplay ? step.You : step.wife, *Dialog, isReplay, std::move(animationName),
                       anim, step.isConnected);
  isActualShown = true;
  isReplyShown = isReplay || !step.haveReplay;
}

void DiaLogs::NextBtnClick() {
  Clock::Get().SetScale(1);
  Level().PlayClick();
  if (dialogCount > std::ssize(Dialogs)) return HideBox();
  if (dialogCount == std::ssize(Dialogs)) return;
  const morvane::Dialog& step = Dialogs.at(dialogCount);
  // A step that stops still gives its answer on the button; the stop counts once that has been
  // shown.
  if ((step.haveReplay && !isReplyShown) || !step.stop) ShowDialog("");
}

void DiaLogs::HideBox() {
  Box().SetActive(false);
}

bool DiaLogs::IsBusy() const {
  return IsRoutineRunning(nextLine_) || Writer().isWriterWorking || Writer().okBtn->IsActive();
}

bool DiaLogs::IsTypingReply() const {
  return Writer().isWriterWorking && Name->text == kPlayerLabel;
}

typeWiter& DiaLogs::Writer() const {
  return Owner().Get<typeWiter>();
}

Object& DiaLogs::Box() const {
  return *Name->Owner().Parent()->Parent();
}

}  // namespace morvane
