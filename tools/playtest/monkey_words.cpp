// A player who does anything at all, to find crashes and dead ends.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/steal_manager.h"
#include "platform/input/input.h"
#include "platform/kits/first_person/usable.h"
#include "platform/kits/first_person/walker.h"
#include "platform/render/camera.h"
#include "platform/scene/random.h"
#include "platform/ui/control.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "playtest/commands.h"
#include "playtest/ui_words.h"
#include "playtest/walking.h"

namespace morvane::playtest {
namespace {

// The object may be active and still not be seen, with its image disabled or its alpha at 0, so
// all three are tested.
bool HasCrosshair() {
  const Object& crosshair = *Refs().crossHair;
  return crosshair.IsActiveInWorld() && crosshair.Get<UiImage>().IsEnabled() &&
         crosshair.Get<UiRect>().alpha > 0;
}

/// On the home screen's menu, or free to move with the whole HUD.
bool IsInPlay() {
  // Without a level, the menu counts as in play once its Play button can be tapped.
  if (!LevelManager::Instance()) return IsReachable("Play");
  if (Level().isPaused || Clock::Get().Scale() == 0 || !Camera::Main()) return false;
  if (!IsReachable("pauseBtn") || !IsReachable("toggleSizeInner")) return false;
  // In the car the walking controls are not asked for. On foot the joystick, the crosshair and a
  // running walker are all needed.
  if (Level().isPlayerInCar) return Refs().CarControles->IsActiveInWorld();
  return IsReachable("joyStic") && HasCrosshair() && Level().GetFPSRigidBodyWalker().IsRunning();
}

// Throws if the wallet is below zero or if a unique key turns up twice among the containers and
// what is sold. There is nothing to test without a level.
void CheckSoundness() {
  if (!LevelManager::Instance()) return;
  if (Level().totalMoney < 0) throw Failure("the player has {} credits", Level().totalMoney);

  const StealManager& loot = Loot();
  std::vector<const LootContainer*> containers{&loot.itemsCarBox, &loot.ShowableItemsBag};
  for (const LootContainer& bag : loot.itemsInBag) containers.push_back(&bag);
  for (const LootContainer& trunk : loot.itemsCarTrunk) containers.push_back(&trunk);
  // Starts with the sold keys, so a piece that was sold but still lies in a bag is caught too.
  std::set<std::string> held(loot.allSold.begin(), loot.allSold.end());
  for (const LootContainer* container : containers) {
    for (const std::string& key : container->UniqueKeys()) {
      // insert reports false when the key is already held, which means that an earlier container
      // or the sold list has it.
      if (!held.insert(key).second) throw Failure("{} is in two places at once", key);
    }
  }
}

// Acts at random for a stretch of game time and then has to get back to normal play. Both loops
// are bounded by game time, so every act must let the game move on.
class Monkey {
 public:
  // Takes a single number from the game's randomness to seed a stream of its own. The same game
  // state thus gives the same choices, and later choices draw nothing from the game.
  explicit Monkey(Session& session) : session_(session), random_(Random::Get().Next()) {}

  void Play(float seconds) {
    for (const double end = session_.GameSeconds() + seconds; session_.GameSeconds() < end;) {
      Act();
      // Checked after each act, so that a failure shows up next to the act that led to it.
      CheckSoundness();
    }
  }

  /// Tries what is offered until the game is back in play.
  void FindWayBack() {
    constexpr float kPatience = 400;
    // The limit is in game seconds. Three times in ten Escape is pressed, otherwise some reachable
    // control is tapped, with a short wait after each.
    for (const double end = session_.GameSeconds() + kPatience; !IsInPlay();) {
      if (session_.GameSeconds() > end) throw Failure("there is no way back to play");
      random_.Chance(0.3f) ? PressKey(session_, Key::Escape) : TapSomeControl();
      session_.Wait(random_.Float(0.1f, 1));
    }
  }

 private:
  // The bounds are running totals: 35% tap a control, 7% tap any point, 18% press any key, 18%
  // wander, 14% use a thing nearby and 8% wait.
  void Act() {
    const float choice = random_.Unit();
    if (choice < 0.35f) {
      TapSomeControl();
    } else if (choice < 0.42f) {
      TapAt(session_, Ui::Get().ScreenBox().At({random_.Unit(), random_.Unit()}));
    } else if (choice < 0.6f) {
      PressKey(session_, static_cast<Key>(random_.Int(0, kKeyCount)));
    } else if (choice < 0.78f) {
      Wander();
    } else if (choice < 0.92f) {
      UseSomethingNear();
    } else {
      session_.Wait(random_.Float(0, 2));
    }
  }

  void TapSomeControl() {
    const std::vector<Control*> controls = ReachableControls();
    // A step is taken even when there is nothing to tap. Without it game time would stand still
    // and the loops above would never reach their end.
    if (controls.empty()) return session_.Step();
    TapAt(session_, Ui::Get().ExposedPoint(*random_.Pick(controls)).value());
  }

  void Wander() {
    // W is listed three times in six, so he goes forward half the time and rarely ends up where he
    // began.
    constexpr std::array kKeys{Key::W, Key::W, Key::W, Key::A, Key::S, Key::D};
    // The look swings up to 600 sideways but only 60 up or down, which keeps his view near the
    // level.
    Input::Get().Push(MouseLookEvent{{random_.Float(-600, 600), random_.Float(-60, 60)}});
    PressKey(session_, random_.Pick(kKeys), random_.Float(0.1f, 2));
  }

  // Aimless wandering would hardly ever open a door or take anything.
  void UseSomethingNear() {
    constexpr float kNear = 10;
    // Only for a player on foot, whose joystick can be reached.
    if (!LevelManager::Instance() || !IsReachable("joyStic")) return session_.Step();
    std::vector<Object*> things = World::Get().AllTagged(kUsableTag);
    std::erase_if(things, [](const Object* thing) {
      return glm::distance(thing->Position(), Refs().FPSplayer->Position()) > kNear;
    });
    try {
      things.empty() ? Wander() : Use(session_, *random_.Pick(things));
    } catch (const Failure&) {
      // Out of his reach, which is no fault of the game's.
      if (session_.HasSeenError()) throw;
      session_.Step();
    }
  }

  Session& session_;
  RandomStream random_;
};

}  // namespace

void AddMonkeyWords(Vocabulary& vocabulary) {
  vocabulary.commands["monkey"] = [](Session& session, Words& words) {
    Monkey monkey(session);
    monkey.Play(words.TakeNumber());
    // A panel that cannot be left shows up here as a failure.
    monkey.FindWayBack();
  };
}

}  // namespace morvane::playtest
