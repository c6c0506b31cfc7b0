#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/jobs.h"
#include "platform/scene/service.h"

namespace morvane {

/// How far a scene's loader has come, from 0 to 1.
using LoadProgress = std::atomic<float>;
/// Creates and wires a scene's objects, on the main thread.
using SceneBuilder = std::function<void()>;
/// The slow half of loading a scene: reads its files on a worker thread, where it must not touch
/// objects or services, and returns the builder that uses them.
using SceneLoader = std::function<SceneBuilder(LoadProgress&)>;

/// The game's scenes by index, and the change from one to the next, which happens between frames.
class Scenes : public Service<Scenes> {
 public:
  static constexpr int kNone = -1;

  /// Adds the scene with the next index.
  void Add(SceneLoader loader) { loaders_.push_back(std::move(loader)); }

  int ActiveIndex() const { return activeIndex_; }

  /// Changes to the scene at the end of this frame, however long it takes to load.
  void Load(int index);
  /// Starts loading while play goes on. The change waits for AllowActivation. A later load of
  /// either kind replaces this one.
  void LoadInBackground(int index);
  void AllowActivation();
  bool IsLoading() const { return pending_ != nullptr; }
  /// 1 once the scene being loaded only waits to be activated.
  float Progress() const;

  /// The engine's side: makes the change if one is due.
  void ActivateIfReady();

  /// Raised with the index once a new scene's components are enabled, before they start.
  Event<int> loaded;

 private:
  struct Loading {
    int index = kNone;
    LoadProgress progress = 0;
    SceneBuilder builder;
    bool mayActivate = false;
    bool mustActivate = false;
  };

  std::vector<SceneLoader> loaders_;
  int activeIndex_ = kNone;
  std::shared_ptr<Loading> pending_;
  Job job_;
};

}  // namespace morvane
