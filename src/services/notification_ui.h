#pragma once

#include <string>

#include "platform/scene/component.h"

namespace morvane {

class UiText;

/// The panel that tells how the reminders stand, and starts or cancels them.
class NotificationUI : public Component {
 public:
  void OnEnable() override { RefreshStatus(); }

  void OnStartClick();
  void OnCancelClick();

  Handle<UiText> statusText;

 private:
  void RefreshStatus();
  void SetStatus(const std::string& status);
};

}  // namespace morvane
