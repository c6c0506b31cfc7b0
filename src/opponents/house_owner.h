#pragma once

#include "opponents/person.h"

namespace morvane {

/// Someone who lives in a house that the player robs. His own voice is the sound on his object.
class HouseOwner : public Mortal {
 protected:
  /// Shows the wound and makes him cry out. True when it is fatal.
  bool WoundOwner(Vec3 point, int damage);
  /// He falls, and unless he was only stunned, the police will find out.
  void DieAtHome();
};

/// A resident who sleeps through everything.
class Sleeping : public HouseOwner {
 public:
  void TakeDamage(Vec3 point, int damage) override;

 private:
  void ToggelePauseState(bool isRunning) override;
};

/// A drinking glass, which is heard when it first hits something.
class Glass : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;

 private:
  bool isSoundPlayed = false;
};

/// The owner of the sports car, who only sits by his key.
class SportsCarowner : public Person {};

}  // namespace morvane
