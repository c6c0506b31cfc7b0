/*
 * Acts out a film with a hidden copy of its reel, which Play wakes and the end of the copy's
 * timeline tears down through Stop.
 */
#include "platform/animation/video_player.h"

#include "platform/animation/timeline.h"
#include "platform/scene/object.h"

namespace morvane {

void VideoPlayer::Prepare() {
  if (copy_) return;
  copy_ = reel.Make(&Owner(), [](Object& copy) { copy.SetActive(false); });
  copy_->Get<Timeline>().finished.Add(*this, [this] {
    // Stop comes first, so that a handler of endReached can play the film again with a new copy.
    Stop();
    endReached.Raise();
  });
}

void VideoPlayer::Play() {
  Prepare();
  copy_->SetActive(true);
  copy_->Get<Timeline>().Play();
}

void VideoPlayer::Stop() {
  if (!copy_) return;
  // Emptied first, so that a Stop called while the copy is being hidden returns at once.
  Object& copy = *std::exchange(copy_, nullptr);
  copy.SetActive(false);
  copy.Destroy();
}

bool VideoPlayer::IsPlaying() const {
  return copy_ && copy_->Get<Timeline>().IsPlaying();
}

}  // namespace morvane
