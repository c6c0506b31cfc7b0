#pragma once

#include "platform/audio/audio_source.h"

namespace morvane {

class VehicleController;
struct Impact;

struct VehicleSounds {
  /// These two loop.
  SoundClip engine;
  SoundClip skid;
  SoundClip start;
  SoundClip crash;
};

struct EngineIdle {
  float pitch = 0.6f;
  float volume = 0.5f;
};

/// The sounds of the VehicleController beside it: its engine, its tyres and its crashes.
class VehicleAudio : public Component {
 public:
  explicit VehicleAudio(VehicleSounds sounds) : sounds_(std::move(sounds)) {}

  EngineIdle idle;

  void PlayStart();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  AudioSource& AddSource(const SoundClip& loop);
  void PlayCrash(const Impact& impact);

  VehicleSounds sounds_;
  Handle<VehicleController> controller_;
  Handle<AudioSource> engine_;
  Handle<AudioSource> skid_;
  Handle<AudioSource> effects_;
  double nextCrashTime_ = 0;
};

}  // namespace morvane
