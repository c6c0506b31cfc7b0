#pragma once

#include <memory>
#include <string>

#include "platform/audio/sound.h"
#include "platform/storage/data_file.h"

namespace morvane {

/// Plays written tunes on General MIDI instruments; data/sounds/tunes.json explains the notation.
class Band {
 public:
  explicit Band(const std::string& soundFont);
  ~Band();

  Sound Play(std::string name, const DataNode& tune);

 private:
  struct Instruments;

  std::unique_ptr<Instruments> instruments_;
};

}  // namespace morvane
