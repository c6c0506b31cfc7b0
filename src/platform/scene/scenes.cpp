/*
 * Changes scenes in two steps: a job runs the loader and stores a builder, and ActivateIfReady
 * later destroys the old scene and runs that builder. Both share a Loading record, which the job
 * keeps alive even if a newer load has replaced it.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace morvane {

void Scenes::Load(int index) {
  LoadInBackground(index);
  pending_->mustActivate = true;
}

void Scenes::LoadInBackground(int index) {
  const SceneLoader& loader = loaders_.at(index);
  pending_ = std::make_shared<Loading>();
  pending_->index = index;
  job_ = Jobs::Get().Schedule(
      [loader, loading = pending_] { loading->builder = loader(loading->progress); });
}

void Scenes::AllowActivation() {
  if (pending_) pending_->mayActivate = true;
}

float Scenes::Progress() const {
  return !pending_ || job_.IsDone() ? 1 : pending_->progress.load();
}

void Scenes::ActivateIfReady() {
  if (!pending_) return;
  if (!pending_->mustActivate && !(pending_->mayActivate && job_.IsDone())) return;
  // Emptied first, so that a load requested while the new scene is built is kept for a later call.
  const std::shared_ptr<Loading> loading = std::exchange(pending_, nullptr);
  // Load demands the change even while the job still runs, so this comes before the builder is
  // read.
  std::exchange(job_, {}).Complete();
  const SceneBuilder builder = std::move(loading->builder);

  World& world = World::Get();
  world.DestroyScene();
  Scheduler::Get().Sweep();
  activeIndex_ = loading->index;
  world.Wire(builder);
  loaded.Raise(activeIndex_);
}

}  // namespace morvane
