#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/math.h"
#include "platform/scene/random.h"

namespace morvane {

/// The street's own sound: beds of far traffic and wind that wander in pitch and level, so that the
/// street never sounds the same twice, and birds at random moments and places round the player.
/// It falls to a murmur while play is paused, frozen or held up by a panel, as under the pause
/// panel, the map or an ad.
class StreetSound : public Component {
 public:
  struct Settings {
    std::vector<SoundClip> beds;
    std::vector<SoundClip> birds;
    float volume = 1;
    /// The volume while play is held.
    float duck = 0.25f;
    /// How far each bed's pitch wanders from 1, either way.
    float drift = 0.04f;
    /// The shortest and longest wait between two birds.
    Vec2 birdSeconds{1.5f, 7};
    Vec2 birdVolume{0.3f, 0.8f};
  };

  explicit StreetSound(Settings settings) : settings_(std::move(settings)) {}

  /// A scene of the story is shown. It stands in the street, which plays on under it as in play,
  /// even while the scene holds play.
  bool isSceneShown = false;
  /// Panels that hold play up without pausing it; under them, too, the street falls to a murmur.
  std::vector<Handle<Object>> hushingPanels;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  struct Bed {
    Handle<AudioSource> source;
    float pitch = 1;
    float level = 1;
    float wantedLevel = 1;
    double nextTurn = 0;
  };

  bool IsPlayHeld() const;
  void Wander(Bed& bed, double now, float seconds);
  void SingBird();

  Settings settings_;
  std::vector<Bed> beds_;
  Handle<AudioSource> birds_;
  RandomStream random_;
  float hush_ = 1;
  double nextBird_ = 0;
};

}  // namespace morvane
