/*
 * Builds the engine from the caller's options with the game's own title and version written over
 * them, then creates the services, registers the scene loaders and brings up the home scene.
 */
#include "app/game.h"

#include "core/scene_index.h"
#include "scenes/city/city_scene.h"
#include "scenes/home/home_scene.h"
#include "scenes/services/services.h"
#include "services/service_settings.h"

namespace morvane {
namespace {

EngineOptions Branded(EngineOptions options) {
  options.title = "Morvane";
  options.version = GameVersion();
  return options;
}

}  // namespace

std::string GameVersion() {
  return MORVANE_VERSION;
}

// gameManager_ is declared before engine_, so it is built first and destroyed last, and both stand
// by the time this body runs.
Game::Game(EngineOptions options) : engine_(Branded(std::move(options))) {
  CreateServices(ServiceSettings::Load());
  Scenes& scenes = Scenes::Get();
  scenes.Add(LoadHomeScene);
  scenes.Add(LoadCityScene);
  scenes.Load(kHomeScene);
  scenes.ActivateIfReady();
}

}  // namespace morvane
