/*
 * Plays dialogue line by line, with the speaker chosen by the line's index. StartTalking runs a
 * whole talk by itself and ends by starting the throw scene; CallOnDemond only stores the lines,
 * and each playOndemond call speaks the next. Both go through Speak and TypeTextReal, which stops
 * the clock until StartAgian is called.
 */
#include "story/self_type_writer.h"

#include "core/level_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/clock.h"
#include "platform/ui/ui_text.h"
#include "story/thief_kidnap_cut_scene.h"

namespace morvane {
namespace {

std::string WithMoney(const std::string& line) {
  constexpr std::string_view kPlaceholder = "|money|";
  const std::size_t bar = line.find('|');
  // Replaces only when the line's first bar opens the placeholder. In "Pay |money| now" the bar is
  // at 4 and the rest starts at 11; that rest ends at the next bar, if there is one.
  if (bar == std::string::npos || bar != line.find(kPlaceholder)) return line;
  const std::string rest = line.substr(bar + kPlaceholder.size());
  return line.substr(0, bar) + std::to_string(Level().totalMoney) + rest.substr(0, rest.find('|'));
}

}  // namespace

void SelfTypeWriter::StartTalking(std::vector<std::string> talking) {
  Talk = std::move(talking);
  StartRoutine(StartTyping());
}

Routine SelfTypeWriter::StartTyping() {
  co_await NextFrame();
  Box().SetActive(true);
  for (std::size_t line = 0; line < Talk.size(); ++line) {
    if (IsBlank(Talk[line])) continue;
    Speak(line);
    co_await Until([this] { return !IsBusy(); });
    co_await Seconds(timeBtweenTalk);
  }
  Box().SetActive(false);
  Owner().Get<ThiefKidnapCutScene>().StartTrowCutScene();
}

void SelfTypeWriter::CallOnDemond(std::vector<std::string> talking) {
  Talk = std::move(talking);
  textForwwriting->text.clear();
  countDemondInstruction = 0;
}

void SelfTypeWriter::playOndemond() {
  while (countDemondInstruction < Talk.size()) {
    // Advances before the blank test, or a blank line would hold the loop forever.
    const std::size_t line = countDemondInstruction++;
    if (IsBlank(Talk[line])) continue;
    Box().SetActive(true);
    return Speak(line);
  }
}

void SelfTypeWriter::Speak(std::size_t line) {
  const bool isThief = line % 2 == 1;
  const BasicTransformData& view = isThief ? ThiefView : donView;
  virtualCamera->SetLocalPosition(view.position);
  virtualCamera->SetLocalEuler(view.rotation);
  // The switch goes one way: later lines of the other speaker only move the virtual camera.
  if (isThief) {
    cameras[0]->SetActive(false);
    cameras[1]->SetActive(true);
  }
  StartRoutine(TypeTextReal(Talk[line], isThief ? ThiefName : donName));
}

// Takes its strings by value, because the routine outlives the call and `Talk` may be replaced
// meanwhile.
Routine SelfTypeWriter::TypeTextReal(std::string dialog, std::string name) {
  isWriterWorking = true;
  textForwName->text = std::move(name);
  ContinueButton().SetActive(false);
  co_await TypeOut(WithMoney(dialog), textForwwriting, timeBtweenTexts, audio);
  // Nothing suspends between lowering the flag and showing the button, so IsBusy has no gap in
  // which StartTyping could move on.
  isWriterWorking = false;
  ContinueButton().SetActive(true);
  Clock::Get().SetScale(0);
}

void SelfTypeWriter::StartAgian() {
  Clock::Get().SetScale(1);
  ContinueButton().SetActive(false);
}

bool SelfTypeWriter::IsBusy() const {
  return isWriterWorking || ContinueButton().IsActive();
}

Object& SelfTypeWriter::Box() const {
  return *textForwwriting->Owner().Parent()->Parent();
}

Object& SelfTypeWriter::ContinueButton() const {
  return textForwwriting->Owner().Parent()->Child(2);
}

void SelfTypeWriter::OnDisable() {
  if (audio) audio->Stop();
}

}  // namespace morvane
