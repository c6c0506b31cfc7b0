/*
 * Types a text byte by byte as a routine, pausing only where a whole UTF-8 character is complete.
 */
#include "story/typing.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/clock.h"
#include "platform/ui/ui_text.h"

namespace morvane {
namespace {

bool ContinuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

Routine TypeOut(std::string text, Handle<UiText> field, float interval, Handle<AudioSource> voice) {
  if (voice) voice->Play();
  field->text.clear();
  double due = Clock::Get().Time();
  for (std::size_t index = 0; index < text.size(); ++index) {
    field->text += text[index];
    // At the last byte this reads the string's terminating zero, which continues nothing.
    if (ContinuesCharacter(text[index + 1])) continue;
    // Due times add up from the start, so a slow frame is caught up: at 0.048 s a character, a 0.1
    // s frame covers two waits.
    due += interval;
    while (!HasCome(due, Clock::Get().Time())) co_await NextFrame();
  }
  if (voice) voice->Stop();
}

bool IsBlank(const std::string& line) {
  return line.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace morvane
