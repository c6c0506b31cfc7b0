/*
 * Adds the command `shot`, which captures the picture and saves it as a PNG under the given name.
 */
#include "platform/render/graphics.h"
#include "playtest/commands.h"

namespace morvane::playtest {

void AddPictureWords(Vocabulary& vocabulary) {
  vocabulary.commands["shot"] = [](Session&, Words& words) {
    Graphics::Get().Capture().SavePng(words.Take());
  };
}

}  // namespace morvane::playtest
