#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "platform/storage/preferences.h"
#include "scenes/services/services.h"
#include "services/service_settings.h"
#include "support/engine_test.h"

namespace morvane {

/// The services as the game wires them, in an otherwise empty world. Change `settings` first.
class ServicesTest : public EngineTest {
 protected:
  /// Returns once the remote settings are in and the ads are loaded.
  void StartServices() {
    CreateServices(settings);
    RunSeconds(0.5f);
  }

  template <class T>
  static T& The() {
    return *World::Get().Find<T>(Inactive::Include);
  }
  static bool IsShown(std::string_view name) { return World::Get().FindObject(name) != nullptr; }

  /// The parameters of each event of that name in the analytics file.
  std::vector<nlohmann::ordered_json> Sent(std::string_view name) const {
    std::vector<nlohmann::ordered_json> found;
    std::ifstream file(folder.Path() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      const auto event = nlohmann::ordered_json::parse(line);
      if (event["name"] == name) found.push_back(event["params"]);
    }
    return found;
  }

  GameManager gameManager;
  ServiceSettings settings = ServiceSettings::Load();
};

}  // namespace morvane
