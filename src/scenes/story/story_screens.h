#pragma once

#include <string>

#include "scenes/screens/kit.h"

namespace morvane {

struct City;
class DataNode;
class ThiefKidnapCutScene;

/// A box for typed lines. It starts hidden, and so does its button.
struct SpeechBox {
  UiText& speaker;
  UiText& line;
  Button& next;
};
SpeechBox AddSpeechBox(Object& canvas, std::string name);

/// The family asks for something. Its two buttons close it, and are tagged for their chapter.
Object& AddFamilyPrompt(const City& city, std::string name, const DataNode& words);
Object& AddKidDiedPanel(const City& city, const DataNode& words);
/// The houses to search, with a row for each entry of the chapter's list.
void AddSearchList(const City& city, ThiefKidnapCutScene& chapter);
Object& AddCompletionPanel(const City& city, const DataNode& words);

}  // namespace morvane
