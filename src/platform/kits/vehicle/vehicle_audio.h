#pragma once

#include "platform/audio/audio_source.h"

namespace morvane {

class VehicleController;
struct Impact;

struct VehicleSounds {
  /// These three loop.
  SoundClip engine;
  SoundClip skid;
  SoundClip scrape;
  SoundClip start;
  SoundClip crash;
};

/// How loud each sound is; volumes are shares of full scale, speeds metres a second.
struct VehicleMix {
  float engine = 0.6f;
  float start = 0.3f;
  float skid = 0.6f;
  float scrape = 0.8f;
  float squeal = 0.5f;
  /// A crash grows from a knock at the faintest speed to full at the loudest.
  float faintestCrashSpeed = 1.5f;
  float loudestCrashSpeed = 18;
  /// The share of the tyres' grip at which cornering starts to squeal.
  float squealFrom = 0.75f;
};

struct EngineIdle {
  float pitch = 0.6f;
  float volume = 0.5f;
};

/// The sounds of the VehicleController beside it: its engine, its tyres, its crashes and scrapes.
class VehicleAudio : public Component {
 public:
  VehicleAudio(VehicleSounds sounds, VehicleMix mix) : sounds_(std::move(sounds)), mix_(mix) {}

  EngineIdle idle;

  void PlayStart();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override { Scrape(collision); }
  void OnCollisionStay(const Collision& collision) override { Scrape(collision); }

 private:
  AudioSource& AddSource(const SoundClip& loop);
  void PlayCrash(const Impact& impact);
  void Scrape(const Collision& collision);
  /// From 0 while the tyres hold to 1 as they slide or corner at their limit.
  float TyreStrain() const;

  VehicleSounds sounds_;
  VehicleMix mix_;
  Handle<VehicleController> controller_;
  Handle<AudioSource> engine_;
  Handle<AudioSource> skid_;
  Handle<AudioSource> scrape_;
  Handle<AudioSource> effects_;
  double nextCrashTime_ = 0;
  float lastCrashVolume_ = 0;
  float scrapeSpeed_ = 0;
  double scrapeUntil_ = 0;
};

}  // namespace morvane
