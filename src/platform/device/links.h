#pragma once

#include <string>

#include "platform/scene/event.h"
#include "platform/scene/service.h"

namespace morvane {

/// The ways out of the game: sharing a text, and opening a web page.
class Links : public Service<Links> {
 public:
  virtual ~Links() = default;

  virtual void Share(const std::string& text) = 0;
  /// False when nothing was opened. Only http and https addresses are.
  virtual bool Open(const std::string& address) = 0;

  /// Raised with a few words for the player, where the device itself shows nothing.
  Event<std::string> notice;
};

/// On a desktop: the clipboard, and the default browser.
class LocalLinks : public Links {
 public:
  /// A headless run leaves the desktop alone.
  explicit LocalLinks(bool isHeadless) : isHeadless_(isHeadless) {}

  void Share(const std::string& text) override;
  bool Open(const std::string& address) override;

 private:
  bool isHeadless_;
};

}  // namespace morvane
