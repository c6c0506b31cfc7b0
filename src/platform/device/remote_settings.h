#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace morvane {

/// Texts by key that the game's makers can change without a new release.
class RemoteSettings : public Component {
 public:
  /// Fetches the values afresh and activates them. After a failure the earlier ones still hold.
  virtual Routine Fetch() = 0;
  /// Why the last fetch failed; empty when it succeeded.
  virtual std::string FetchError() const = 0;
  /// Empty for a key that is not set.
  virtual std::string Text(std::string_view key) const = 0;
};

/// Remote settings from one flat JSON object: at a web address, or without one in a data file.
class SettingsDocument final : public RemoteSettings {
 public:
  SettingsDocument(std::string address, std::string dataFile)
      : address_(std::move(address)), dataFile_(std::move(dataFile)) {}

  Routine Fetch() override;
  std::string FetchError() const override { return error_; }
  std::string Text(std::string_view key) const override;

 private:
  void Activate(const std::string& document);

  std::string address_;
  std::string dataFile_;
  std::string error_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace morvane
