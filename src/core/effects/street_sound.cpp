/*
 * Mixes looping beds with single bird calls. OnFrame eases one shared factor, hush_, towards full
 * or ducked, lets each bed glide towards random targets, and starts a bird when its time has come.
 * All timing uses the real clock, since scaled time would stand still just when the sound has to
 * fade under a frozen game.
 */
#include "core/effects/street_sound.h"

#include <algorithm>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

/// A bed turns to a new pitch and level every few seconds, and glides there.
constexpr Vec2 kTurnSeconds{3, 9};
constexpr float kGlideRate = 0.4f;
constexpr float kLeastLevel = 0.6f;
/// Quick enough to follow the pause panel, slow enough not to jump.
constexpr float kHushRate = 6;
constexpr Earshot kBirdEarshot{.near = 6, .far = 60};
/// Birds sit in trees and on roofs round the player, this far away.
constexpr Vec2 kBirdDistance{8, 30};
constexpr float kBirdHeight = 7;
constexpr Vec2 kBirdPitch{0.88f, 1.15f};

}  // namespace

// A shown story scene is tested first and outweighs a stopped clock, a pause and open panels. A
// scene without a LevelManager simply has no pause to report.
bool StreetSound::IsPlayHeld() const {
  if (isSceneShown) return false;
  const Handle<LevelManager> level = LevelManager::Instance();
  const auto isOpen = [](Handle<Object> panel) { return panel && panel->IsActiveInWorld(); };
  return Clock::Get().Scale() == 0 || (level && level->isPaused) ||
         std::ranges::any_of(hushingPanels, isOpen);
}

void StreetSound::OnCreate() {
  Object& owner = Owner();
  for (const SoundClip& clip : settings_.beds) {
    AudioSource& source = owner.Add<AudioSource>(clip);
    source.loop = true;
    beds_.push_back({.source = source});
  }
  // The birds get a child of their own, so that SingBird can move their source without moving the
  // beds.
  Object& perch = owner.AddChild("birds");
  birds_ = perch.Add<AudioSource>();
  birds_->earshot = kBirdEarshot;
}

void StreetSound::OnEnable() {
  for (Bed& bed : beds_) {
    // Silent until the first Wander works out the real volume.
    bed.source->volume = 0;
    bed.source->Play();
  }
  nextBird_ =
      Clock::Get().RealTime() + random_.Float(settings_.birdSeconds.x, settings_.birdSeconds.y);
}

void StreetSound::OnDisable() {
  for (Bed& bed : beds_) bed.source->Stop();
}

void StreetSound::OnFrame() {
  const Clock& clock = Clock::Get();
  const float seconds = clock.RealDelta();
  const bool isHeld = IsPlayHeld();
  hush_ = glm::mix(hush_, isHeld ? settings_.duck : 1.0f, EaseShare(kHushRate, seconds));
  for (Bed& bed : beds_) Wander(bed, clock.RealTime(), seconds);
  if (clock.RealTime() < nextBird_) return;
  // The next time is drawn before play is tested, so a bird that falls due while play is held is
  // dropped, not saved up for the moment play resumes.
  nextBird_ = clock.RealTime() + random_.Float(settings_.birdSeconds.x, settings_.birdSeconds.y);
  if (!isHeld) SingBird();
}

void StreetSound::Wander(Bed& bed, double now, float seconds) {
  // nextTurn starts at 0, so the first call picks targets at once. With a drift of 0.04 the pitch
  // target lies between 0.96 and 1.04.
  if (now >= bed.nextTurn) {
    bed.nextTurn = now + random_.Float(kTurnSeconds.x, kTurnSeconds.y);
    bed.pitch = 1 + random_.Float(-settings_.drift, settings_.drift);
    bed.wantedLevel = random_.Float(kLeastLevel, 1);
  }
  const float glide = EaseShare(kGlideRate, seconds);
  // bed.pitch is the target here, and the source holds the current pitch. For the level, bed.level
  // is the current value and wantedLevel the target.
  bed.source->pitch = glm::mix(bed.source->pitch, bed.pitch, glide);
  bed.level = glm::mix(bed.level, bed.wantedLevel, glide);
  // The level is kept apart from the source's volume, so ducking does not disturb the wandering:
  // level 0.8, volume 1 and hush 0.25 give 0.2.
  bed.source->volume = bed.level * settings_.volume * hush_;
}

void StreetSound::SingBird() {
  if (settings_.birds.empty() || !Refs().FPSplayer) return;
  const float heading = random_.Float(0, 360);
  const float distance = random_.Float(kBirdDistance.x, kBirdDistance.y);
  // A point on a circle round the player, raised by a fixed height: heading 0 and distance 10 put
  // the bird 10 along z and 7 up.
  const Vec3 around = FromYaw(heading) * Vec3(0, 0, distance) + kUp * kBirdHeight;
  birds_->Owner().SetPosition(Refs().FPSplayer->Position() + around);
  birds_->pitch = random_.Float(kBirdPitch.x, kBirdPitch.y);
  const SoundClip& song = settings_.birds[random_.Int(0, static_cast<int>(settings_.birds.size()))];
  birds_->PlayOneShot(song, random_.Float(settings_.birdVolume.x, settings_.birdVolume.y));
}

}  // namespace morvane
