/*
 * Owns all the engine's systems and drives them through one frame in a fixed order: clock and
 * posted jobs, input, fixed physics steps, components and routines, animation, late hooks, sound
 * and drawing, and finally deletions and scene changes. Systems are built in order of declaration
 * and destroyed in reverse, so the order of the members matters as much as the order of the calls.
 * Focus and pause changes reach the components by broadcast.
 */
#include "platform/engine.h"

#include "platform/animation/animations.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio.h"
#include "platform/device/analytics_file.h"
#include "platform/device/links.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/net/network.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/window.h"
#include "platform/scene/jobs.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_resources.h"

namespace morvane {

// Each may use those above it.
struct Engine::Systems {
  // Refers to the engine's own options_, which must therefore be initialized before the systems
  // and outlive them.
  const EngineOptions& options;

  DataFolder dataFolder{options.dataFolder};
  Preferences preferences{options.dataFolder};
  Clock clock{};
  WallClock wallClock{options.launchTime};
  Random random{options.seed};
  Jobs jobs{options.headless};

  // Input and output.
  Network network{options.headless};
  // Takes its path from dataFolder, so it must stay below it.
  AnalyticsFile analytics{dataFolder.File("analytics.jsonl")};
  Audio audio{!options.headless};
  Window window{{.title = options.title,
                 .size = options.screenSize,
                 .isFullscreen = options.fullscreen,
                 .isHeadless = options.headless}};
  Graphics graphics{};
  Input input{!options.headless};
  Ui ui{};
  LocalLinks links{options.headless};

  // Simulation.
  Physics physics{};
  Navigation navigation{};
  Animations animations{};
  Tweens tweens{};

  // Objects and their routines may hold on to any of the above until they are deleted.
  World world{};
  Scheduler scheduler{};
  Scenes scenes{};
};

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), systems_(new Systems{options_}) {
  // One scene's pictures are dead weight in the next.
  systems_->scenes.loaded.Add([](int) { Ui::Get().Resources().pictures = {}; });
}

Engine::~Engine() {
  // Components hear of the quit while every object and system still exists. Preferences are
  // flushed last, so that values set in OnAppQuit or during deletion are stored too.
  systems_->world.Broadcast([](Component& component) { component.OnAppQuit(); });
  systems_->world.DestroyEverything();
  systems_->preferences.Flush();
}

void Engine::RunFrame(float seconds, bool draw) {
  Systems& systems = *systems_;
  // Comes first, because the steps below take their time from the clock.
  systems.clock.BeginFrame(seconds);
  systems.jobs.RunPosted();

  systems.input.BeginFrame();
  systems.ui.HandleInput();

  // Before the fixed steps, so that new components have started when their first step comes.
  systems.world.StartNewComponents();
  systems.graphics.stage.sight = Camera::MainSight();
  systems.physics.SetSight(systems.graphics.stage.sight);
  // Runs no step, one or several, depending on the time the clock has gathered. Interpolate then
  // places bodies by the fraction of a step left over.
  while (systems.clock.TakeFixedStep()) {
    systems.world.RunFixedStep();
    systems.physics.Step();
  }
  systems.physics.Interpolate(systems.clock.StepFraction());

  systems.world.RunFrame();
  systems.scheduler.RunDue();

  // Animation and tweens.
  systems.animations.Advance(systems.clock.Delta());
  systems.tweens.Advance(systems.clock.Delta());

  systems.world.RunAfterFrame();
  // Lets components created during this frame catch up before they are drawn.
  systems.world.CatchUpLateStarters();

  // Sound and drawing.
  systems.audio.Advance(seconds);
  // Without drawing, everything else in the frame still runs.
  if (draw) systems.graphics.DrawFrame();

  // Deletion waits until drawing is done, and comes before a new scene is activated.
  systems.world.DestroyDoomed();
  systems.scheduler.Sweep();
  systems.scenes.ActivateIfReady();
  // Between frames, a new scene is never left half begun.
  systems.world.CatchUpLateStarters();
  systems.preferences.EndFrame();
}

void Engine::SetFocus(bool hasFocus) {
  // The exchange stores the new state and returns the old one, so components hear only of real
  // changes. SetPaused works the same way.
  if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
  systems_->world.Broadcast([&](Component& component) { component.OnAppFocus(hasFocus); });
}

void Engine::SetPaused(bool isPaused) {
  if (std::exchange(isPaused_, isPaused) == isPaused) return;
  systems_->world.Broadcast([&](Component& component) { component.OnAppPause(isPaused); });
}

}  // namespace morvane
