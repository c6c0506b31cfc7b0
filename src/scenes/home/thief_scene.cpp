/*
 * Builds the night scene behind the home menu, with a thief beside an open safe, and keeps it
 * moving. Still props come from constant tables, small loops bob the thief and two coins, and
 * stars pulse. The longer act is a routine on the director object, which opens the safe door
 * through HomeScreenTheif and moves the arm and diamond with tweens. The door's component must be
 * on the director before that routine starts.
 */
#include "core/home_screen.h"
#include "platform/animation/tween.h"
#include "scenes/home/home_parts.h"
#include "scenes/screens/kit.h"

namespace morvane {
namespace {

/// A picture whose centre lies that far from the middle of the screen's bottom edge.
struct Prop {
  const char* picture;
  Vec2 centre;
  // The side of a square, since AddProp uses it for both width and height.
  float size;
  float degrees = 0;
};

constexpr Prop kStars[] = {
    {"sparkle", {-411, 641}, 20}, {"sparkle", {-543, 563}, 15}, {"sparkle", {-384, 564}, 13},
    {"sparkle", {420, 570}, 22},  {"sparkle", {526, 564}, 13},  {"sparkle", {-252, 472}, 17},
    {"sparkle", {-184, 428}, 26}, {"sparkle", {272, 478}, 15},  {"sparkle", {231, 385}, 30}};
constexpr Prop kLoot[] = {{"cash", {-216, 182}, 92, 20}, {"coin", {-172, 178}, 48},
                          {"cash", {-116, 178}, 78, -8}, {"coin", {-60, 170}, 44},
                          {"coin", {82, 168}, 44},       {"crown", {146, 186}, 70, -12}};
constexpr Prop kFallingCoins[] = {{"coin", {-232, 400}, 40}, {"coin", {-270, 324}, 48}};

Object& AddProp(Object& stage, const Prop& prop) {
  const Layout layout = CenteredOn(anchor::kBottom, prop.centre, Vec2(prop.size));
  Object& object = AddPicture(stage, prop.picture, layout).Owner();
  object.SetLocalEuler({0, 0, prop.degrees});
  return object;
}

// Starts from where the object is now, so it has to be placed first. A negative height makes it
// dip before it returns.
void Bob(Object& object, float height, float seconds) {
  MoveTo(object, {.y = object.LocalPosition().y + height,
                  .time = seconds,
                  .ease = Ease::InOutSine,
                  .loop = Loop::PingPong,
                  .isLocal = true});
}

/// Every so often the safe opens, and the thief helps himself to another diamond.
class ThiefShow : public Component {
 public:
  ThiefShow(Object& arm, Object& diamond) : arm_(arm), diamond_(diamond) {}

  void OnStart() override { StartRoutine(Perform()); }

 private:
  // One round takes 1 + 0.8 + 0.9 + 0.6 + 14 = 17.3 seconds. The tweens run beside the routine, so
  // the waits between them set the timing and have to change along with the tween times.
  Routine Perform() {
    constexpr float kReachDegrees = -62;
    constexpr float kRestSeconds = 14;
    // Looked up on the same object, so AddThiefScene has to give the director this component as
    // well.
    auto& safe = Owner().Get<HomeScreenTheif>();
    while (true) {
      // Checked once a round: no new round begins while the arm is hidden, but one that has begun
      // runs on.
      co_await Until([this] { return arm_->IsActiveInWorld(); });
      co_await Seconds(1);
      safe.OpenDoor();
      // The delay and the time add up to 0.8 seconds, so the diamond is gone just as the arm
      // begins to swing towards the safe.
      ScaleTo(*diamond_, {.to = Vec3(0), .time = 0.4f, .delay = 0.4f, .ease = Ease::InOutSine});
      co_await Seconds(0.8f);
      SwingArm(kReachDegrees, Ease::InOutSine);
      co_await Seconds(0.9f);
      // The arm has been at the safe for 0.3 seconds by now, and the new diamond grows in its hand
      // while it swings back.
      ScaleTo(*diamond_, {.to = Vec3(1), .time = 0.5f, .ease = Ease::OutBack});
      SwingArm(0, Ease::OutBack);
      co_await Seconds(0.6f);
      safe.CloseDoor();
      co_await Seconds(kRestSeconds);
    }
  }

  void SwingArm(float degrees, Ease ease) {
    RotateTo(*arm_, {.z = degrees, .time = 0.6f, .ease = ease, .isLocal = true});
  }

  Handle<Object> arm_;
  Handle<Object> diamond_;
};

void AddSafe(Object& stage, HomeScreenTheif& doorMover) {
  Object& safe = AddProp(stage, {"safe", {262, 178}, 150});
  // The pivot lies near the right edge of the door, so that it turns there as on a hinge and not
  // about its middle.
  doorMover.door =
      AddPicture(safe, "safe_door", Centered({120, 120}).PivotAt({0.92f, 0.5f})).Owner();
  doorMover.speed = 5;
  doorMover.Offspeed = 3;
}

}  // namespace

void AddThiefScene(Object& menu, Object& director) {
  constexpr Vec2 kShoulder{0.2f, 0.29f};
  Object& stage = AddRect(menu, "thiefScene");
  AddProp(stage, {"moon", {2, 343}, 440});
  // The second value follows the size, 3.2 for a star of 20 and 2.5 for one of 13, so stars of
  // different sizes do not pulse alike.
  for (const Prop& star : kStars) AddProp(stage, star).Add<Pulse>(-0.45f, 1.2f + star.size / 10);
  AddSafe(stage, director.Add<HomeScreenTheif>());

  Object& thief = AddRect(stage, "thief");
  // Pivoted at the shoulder, so that turning the rectangle swings the whole arm from there.
  const Layout armLayout = CenteredOn(anchor::kBottom, {137, 260}, {130, 150}).PivotAt(kShoulder);
  Object& arm = AddRect(thief, "arm", armLayout);
  // A child of the arm, so it swings with the hand and needs no motion of its own beyond scaling.
  Object& diamond = AddPicture(arm, "diamond", Centered({100, 100}, {25, 98})).Owner();
  diamond.SetLocalEuler({0, 0, -12});
  AddPicture(arm, "thief_arm", Fill());
  AddProp(thief, {"thief", {-50, 320}, 370});
  Bob(thief, -6, 1.4f);

  for (const Prop& loot : kLoot) AddProp(stage, loot);
  // The time comes from the size, about 1.1 seconds for 40 and 1.3 for 48, so the two coins drift
  // out of step.
  for (const Prop& coin : kFallingCoins) Bob(AddProp(stage, coin), 12, coin.size / 36);
  director.Add<ThiefShow>(arm, diamond);
}

}  // namespace morvane
