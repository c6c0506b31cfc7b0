#pragma once

// The prompts that ask the player to update the game and to rate it.

#include <string>

#include "platform/net/web_record.h"
#include "platform/scene/component.h"

namespace morvane {

class UiText;

/// Asks a small document on the web whether there is a newer version, and if so offers it.
class AppReview : public Component {
 public:
  void OnStart() override;

  void OnUpdateButtonClick();
  void OnCancleButtonClick();

  Handle<Object> updatePanel;
  Handle<UiText> updatePanelTitle;
  Handle<UiText> updatepanelMsg;
  /// The store page.
  std::string andridAppLink;
  /// Empty for no check.
  std::string jsonFileUrl;

 private:
  Routine FetchDocument();
  void CheckUpdateIsAvilabal(WebRecord data);
};

/// Asks for a rating, with its first child, until the player has said yes or never.
class RateUs : public Component {
 public:
  static bool IsAnswered();

  /// Only while online.
  void ShowRateUs();
  void yes();
  void Never();

  std::string storePage;
};

/// Asks the store for its own review dialog, where the store has one. A desktop has none.
class Reviews : public Component {
 public:
  void ReviewRequest();
};

}  // namespace morvane
