/*
 * Moves the player on foot through the same touches and keys that a person would use. Walk plans a
 * path on the navigation mesh and steers along it with Thumbs, which queues finger and key events;
 * the game acts on them when the session steps. Use joins the parts: it chooses a stance, walks
 * there, aims, and taps the button once the use ray has found the target. What cannot be done ends
 * in a Failure, which also releases the thumbs.
 */
#include "playtest/walking.h"

#include <algorithm>

#include "core/layers.h"
#include "loot/stealable_item.h"
#include "platform/kits/first_person/look.h"
#include "platform/kits/first_person/use_ray.h"
#include "platform/kits/first_person/walker.h"
#include "platform/kits/touch/joystick.h"
#include "platform/kits/touch/look_pad.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "playtest/destination.h"
#include "playtest/detour.h"
#include "playtest/ui_words.h"

namespace morvane::playtest {
namespace {

// Each thumb has an id of its own, different from that of the finger that taps, so a tap during a
// walk is not mixed up with the joystick or a swipe.
constexpr long kLeftThumb = 1;
constexpr long kRightThumb = 2;
constexpr std::string_view kUseButton = "PickUpBtn";

// The last corner has to be met more closely than those on the way, which may be cut at
// kCornerReached. ChooseStance allows for the same error around a place he has yet to walk to.
constexpr float kArrived = 0.15f;
constexpr float kHeadSway = 0.04f;
constexpr float kCornerReached = 0.25f;
/// A goal that is cut off by less than this, such as the middle of a table, counts as reached.
constexpr float kNearEnough = 3;
/// A zone may open a screen this far from the goal that lies in it.
constexpr float kZoneReach = 8;
constexpr float kRunFrom = 8;
// Per axis, which makes 360 degrees a second.
constexpr float kDegreesPerFrame = 6;
// Time without progress before a walk counts as stuck.
constexpr float kPatienceSeconds = 2.5f;
constexpr int kMostStruggles = 12;
constexpr float kSwingSeconds = 1.2f;
constexpr float kHipHeight = 0.8f;
constexpr LayerMask kBodies{layers::kDefault, layers::kVehicle, layers::kTraffic, layers::kPeople,
                            layers::kPedestrian};

const NavMesh& Ground() {
  const NavMesh* mesh = Navigation::Get().Mesh(AgentSize::Person);
  if (!mesh) throw Failure("there is no navigation mesh here");
  return *mesh;
}

// A path of one corner or none has length 0.
float LengthOf(const std::vector<Vec3>& corners) {
  float length = 0;
  for (std::size_t index = 1; index < corners.size(); ++index) {
    length += glm::distance(corners[index - 1], corners[index]);
  }
  return length;
}

std::string Describe(Vec3 point) {
  return fmt::format("{:.1f},{:.1f},{:.1f}", point.x, point.y, point.z);
}

void PushFinger(FingerEvent::Phase phase, long finger, Vec2 point) {
  Input::Get().Push(FingerEvent{phase, finger, Ui::Get().ToPixels(point)});
}

// Yaw, then tilt upwards from the horizon: a level direction is 90 degrees from up and gives 0,
// and one that climbs by 30 degrees is 60 from up and gives 30.
Vec2 AnglesOf(Vec3 direction) {
  return {YawOf(direction), 90 - AngleBetween(direction, kUp)};
}

/// The player's two thumbs. They let go when it goes.
class Thumbs {
 public:
  explicit Thumbs(Session& session) : session_(session) {
    const Object& player = PlayerObject();
    joystick_ = World::Get().Find<Joystick>();
    pad_ = World::Get().Find<LookPad>();
    // Has to come before the handles are used, as a scene may have no joystick or pad.
    if (!player.IsActiveInWorld() || !HasControls()) {
      throw Failure("the controls for walking are hidden or covered");
    }
    walker_ = player.Get<Walker>();
    look_ = player.FindInChildren<Look>();
  }
  Thumbs(const Thumbs&) = delete;
  // Runs on a Failure too. A finger left down or a held Shift would otherwise go on moving the
  // player after the walk.
  ~Thumbs() { LetGo(); }

  // Asked again in every frame of a walk, because a screen may open over the joystick at any time.
  bool HasControls() const { return joystick_ && pad_ && Ui::Get().ExposedPoint(*joystick_); }
  Vec3 Feet() const { return walker_->Feet(); }

  /// `push` is in the world, and at most 1 long.
  void Move(Vec3 push, bool runs) {
    // Turns the push from world axes into the player's own, since the joystick is relative to
    // where he faces. If he faces along the push, it comes out as straight ahead.
    const Vec3 local = glm::conjugate(walker_->Owner().Rotation()) * push;
    const Vec2 middle = joystick_->Owner().Get<UiRect>().BoxOnScreen().Center();
    // The finger goes down only on the first call; later calls just move it, until LetGo.
    if (!std::exchange(isPushing_, true)) PushFinger(FingerEvent::Phase::Down, kLeftThumb, middle);
    // A push of length 1 puts the finger the joystick's full travel away from its middle, and 0.5
    // half as far.
    PushFinger(FingerEvent::Phase::Move, kLeftThumb,
               middle + Vec2(local.x, local.z) * joystick_->travel);
    SetRunning(runs);
  }

  void LetGo() {
    if (std::exchange(isPushing_, false)) PushFinger(FingerEvent::Phase::Up, kLeftThumb, {});
    SetRunning(false);
  }

  /// One frame's swipe towards looking that way. Returns the degrees that were left to turn.
  float Turn(Vec3 direction) {
    const Vec2 wanted = AnglesOf(direction);
    const Vec2 now = look_->Angles();
    // Without the clamp, a point straight above or below would leave a remainder that no swipe
    // could remove.
    const float tilt = std::clamp(wanted.y, -Look::kSteepestTilt, Look::kSteepestTilt);
    const Vec2 left(DeltaAngle(now.x, wanted.x), tilt - now.y);
    if (const auto start = Ui::Get().ExposedPoint(*pad_)) {
      // Divided by the player's sensitivity so that the setting cancels out: at twice the usual
      // value the swipe is half as long and turns him just as far.
      const Vec2 swipe = glm::clamp(left, -kDegreesPerFrame, kDegreesPerFrame) *
                         Look::kUsualSensitivity / look_->sensitivity /
                         LookPad::kSwipeDegreesPerUnit;
      // The whole swipe is queued within one frame, so the next one starts afresh on the pad and
      // the finger cannot run off its edge.
      PushFinger(FingerEvent::Phase::Down, kRightThumb, *start);
      PushFinger(FingerEvent::Phase::Move, kRightThumb, *start + swipe);
      PushFinger(FingerEvent::Phase::Up, kRightThumb, *start + swipe);
    }
    // Measured before this swipe, so a small result means that he already faced that way when the
    // frame began.
    return glm::length(left);
  }

  /// Stands still and turns to the point, as far as the game lets him.
  void Face(Vec3 point) {
    constexpr float kExact = 0.1f;
    // One second. Half a turn takes 30 frames, so the rest is for coming to a stop. When the time
    // is up he stays as he is, without a Failure.
    constexpr int kMostFrames = 60;
    LetGo();
    for (int frame = 0; frame < kMostFrames && HasControls(); ++frame) {
      const float left = Turn(point - look_->Owner().Position());
      session_.Step();
      // He must have stopped as well, because the angle to a near point changes while he still
      // slides.
      if (left < kExact && walker_->Speed() == 0) return;
    }
  }

 private:
  void SetRunning(bool runs) {
    // Shift is sent only when the state changes, so Move can be called in every frame.
    if (std::exchange(isRunning_, runs) == runs) return;
    Input::Get().Push(KeyEvent{.key = Key::Shift, .isDown = runs});
  }

  Session& session_;
  Handle<Joystick> joystick_;
  Handle<LookPad> pad_;
  Handle<Walker> walker_;
  Handle<Look> look_;
  bool isPushing_ = false;
  bool isRunning_ = false;
};

/// The first thing in the way that the navigation mesh does not know of.
std::optional<RayHit> FindMovable(Vec3 feet, Vec3 heading, float reach) {
  const auto hit = Physics::Get().SphereCast({feet + kUp * kHipHeight, heading}, Walker::kRadius,
                                             reach, {.layers = kBodies});
  // Only the first hit counts, and only if it has a body. Fixed scenery has none and is left to
  // the navigation mesh.
  return hit && hit->collider->Body() ? hit : std::nullopt;
}

bool IsDoor(const Object& object) {
  const Usable* usable = object.Find<Usable>();
  return usable && object.HasTag(kUsableTag) && usable->UsePicture() == kDoorPicture;
}

/// One walk, planned again every so often from wherever he has got to.
class Walk {
 public:
  Walk(Session& session, Vec3 goal) : session_(session), thumbs_(session), goal_(goal) {}

  /// Gives up the walk once he has come that far from where he started.
  void Run(float farthest = kInfinity) {
    const Vec3 start = thumbs_.Feet();
    constexpr int kFramesBetweenPlans = 20;
    for (int frame = 0; thumbs_.HasControls(); ++frame) {
      if (frame % kFramesBetweenPlans == 0) Plan();
      if (!Advance()) return Halt();
      session_.Step();
      // Measured in a straight line from the start. Returns without Halt, so he may still be
      // sliding when the thumbs let go.
      if (glm::distance(start, thumbs_.Feet()) > farthest) return;
    }
    // When the controls vanish near the goal, the walk counts as done, since reaching a zone can
    // open a screen. The distance is the one from the latest plan.
    if (left_ > kZoneReach) throw Failure("the controls went away {:.0f} m short", left_);
  }

 private:
  void Plan() {
    const Vec3 feet = thumbs_.Feet();
    corners_ = Ground().FindPath(feet, goal_).corners;
    if (corners_.empty() || glm::distance(corners_.back(), goal_) > kNearEnough) {
      throw Failure("there is no way from {} to {}", Describe(feet), Describe(goal_));
    }
    // Corner 0 is where he stands, so he heads for corner 1, unless the path has only one.
    next_ = std::min<std::size_t>(1, corners_.size() - 1);
    left_ = LengthOf(corners_);

    constexpr float kProgress = 0.2f;
    // Only a new least distance counts, so pacing to and fro is no progress: after 10 m, 9.9 m
    // does not reset the clock, but 9.7 m does.
    if (left_ < leastLeft_ - kProgress) {
      leastLeft_ = left_;
      progressTime_ = session_.GameSeconds();
    }
    if (session_.GameSeconds() > progressTime_ + kPatienceSeconds) {
      // Struggles add up over the whole walk and are not reset by progress; the thirteenth throws.
      if (++struggles_ > kMostStruggles) {
        const Collider* obstacle = NearestObstacle();
        throw Failure("stuck at {} by {}, {:.1f} m short", Describe(feet),
                      obstacle ? obstacle->Owner().Path() : "nothing", left_);
      }
      Struggle();
      // Makes the plan that follows count as progress, which restarts the clock and keeps this
      // recursion one level deep.
      leastLeft_ = kInfinity;
      Plan();
    }
  }

  /// Of the things beside him that the navigation mesh does not know of.
  const Collider* NearestObstacle() const {
    constexpr float kArmsLength = 1.2f;
    const Vec3 hips = thumbs_.Feet() + kUp * kHipHeight;
    auto near = Physics::Get().OverlapSphere(hips, kArmsLength, {.layers = kBodies});
    std::erase_if(near, [](const Collider* collider) {
      return !collider->Body() || collider->Owner().Find<StealableItem>();
    });
    // The minimum of an empty range is undefined, so this has to come first.
    if (near.empty()) return nullptr;
    return std::ranges::min(near, {}, [&](const Collider* collider) {
      return glm::distance(collider->WorldBounds().Center(), hips);
    });
  }

  /// The point that far along his way, or its end.
  Vec3 Ahead(float metres) const {
    Vec3 point = thumbs_.Feet();
    for (std::size_t index = next_; index < corners_.size() && metres > 0; ++index) {
      const Vec3 reached = MoveTowards(point, corners_[index], metres);
      // Takes off the distance from the old point to the corner. With 2.5 m to go and corners 1 m
      // and then 3 m on, the first leaves 1.5 m and the point ends 1.5 m along the second leg.
      // Beyond that metres is negative and the loop stops.
      metres -= glm::distance(std::exchange(point, reached), corners_[index]);
    }
    return point;
  }

  /// False when there is no way round.
  bool GoRound() {
    constexpr float kBeyondObstacle = 2.5f;
    constexpr float kOnTheSpot = 0.12f;
    constexpr float kCarefulPush = 0.5f;
    constexpr int kMostFramesPerStep = 15;
    const std::vector<Vec3> detour = FindDetour(thumbs_.Feet(), Ahead(kBeyondObstacle));
    for (const Vec3& spot : detour) {
      // A spot not reached within 15 frames is skipped for the next one.
      for (int frame = 0; frame < kMostFramesPerStep && thumbs_.HasControls(); ++frame) {
        const Vec3 way = Flat(spot - thumbs_.Feet());
        if (glm::length(way) < kOnTheSpot) break;
        thumbs_.Move(Direction(way) * kCarefulPush, /*runs=*/false);
        session_.Step();
      }
    }
    // True once a detour was found, even if he did not complete it; the next plan shows whether it
    // helped.
    return !detour.empty();
  }

  /// He goes round what hems him in. Failing that he swings it, or backs off another way.
  void Struggle() {
    constexpr float kTurnBetweenTries = 137;
    constexpr int kBackingFrames = 35;
    side_ = 0;
    // The count is at least 1 here. Every third struggle skips the detour, so that one which keeps
    // failing is not repeated forever.
    if (struggles_ % 3 != 0 && GoRound()) return;
    // Allows each door to be tried once more.
    opened_.clear();
    const Collider* obstacle = NearestObstacle();
    if (struggles_ % 2 == 1 && obstacle && obstacle->Owner().HasTag(kUsableTag)) {
      thumbs_.Face(obstacle->WorldBounds().Center());
      if (IsReachable(kUseButton)) Tap(session_, kUseButton);
      return session_.Wait(kSwingSeconds);
    }
    // Successive tries point in quite different directions: 137 degrees, 274, then 411, which is
    // 51.
    const Vec3 away = FromYaw(kTurnBetweenTries * static_cast<float>(struggles_)) * kForward;
    for (int frame = 0; frame < kBackingFrames && thumbs_.HasControls(); ++frame) {
      thumbs_.Move(away, /*runs=*/false);
      session_.Step();
    }
  }

  /// False when he is there.
  bool Advance() {
    const Vec3 feet = thumbs_.Feet();
    const auto isLast = [&] { return next_ + 1 == corners_.size(); };
    while (!isLast() && glm::length(Flat(corners_[next_] - feet)) < kCornerReached) ++next_;
    const Vec3 way = Flat(corners_[next_] - feet);
    const float distance = glm::length(way);
    // Only the last corner ends the walk, and height is ignored.
    if (isLast() && distance < kArrived) return false;

    constexpr float kSight = 1.4f;
    Vec3 heading = Direction(way);
    // Looks no farther than the next corner, so a thing behind the goal does not turn him aside.
    if (const auto hit = FindMovable(feet, heading, std::min(kSight, distance))) {
      // Someone, or a car, stands on the goal.
      if (left_ < kNearEnough && !IsDoor(hit->collider->Owner()) &&
          hit->collider->WorldBounds().Contains(corners_.back() + kUp * kHipHeight)) {
        return false;
      }
      // Opening takes its own frames, so the steering starts again from his new position in the
      // next one.
      if (OpenIfShut(*hit)) return true;
      heading = Sidestep(feet, heading, kSight);
    } else {
      // The way is clear, so the next obstacle may be passed on either side.
      side_ = 0;
    }
    constexpr float kSlowestPush = 0.25f;
    thumbs_.Turn(heading);
    // Slows down on the last leg so as not to overshoot: 0.6 m away the push is 0.6, but never
    // under 0.25, so that he still gets there. He runs only with more than 8 m left and the next
    // corner beyond his sight.
    thumbs_.Move(heading * (isLast() ? std::clamp(distance, kSlowestPush, 1.0f) : 1),
                 left_ > kRunFrom && distance > kSight);
    return true;
  }

  /// A door that is shut lies across a doorway, where it cannot be walked round.
  bool OpenIfShut(const RayHit& hit) {
    Object& door = hit.collider->Owner();
    if (!IsDoor(door) || door.Root().GetLayer() == layers::kVehicle) return false;
    // Each door is worked only once between struggles, and only if it closes off the doorway.
    if (std::ranges::count(opened_, Handle(door)) > 0 || !FillsDoorway(*hit.collider)) return false;
    opened_.push_back(door);
    thumbs_.Face(hit.collider->WorldBounds().Center());
    Tap(session_, kUseButton);
    session_.Wait(kSwingSeconds);
    // Time spent at the door must not use up the patience for being stuck.
    progressTime_ = session_.GameSeconds();
    return true;
  }

  /// Whether there is a wall at both edges of a leaf; an open one has a free edge.
  static bool FillsDoorway(const Collider& leaf) {
    constexpr float kJambReach = 0.15f;
    const Bounds bounds = leaf.WorldBounds();
    const Vec3 size = bounds.Size();
    // Half of the longer horizontal side: a leaf 0.9 m wide along x has its edges 0.45 m to either
    // side of its centre.
    const Vec3 half = size.x > size.z ? kRight * size.x / 2.0f : kForward * size.z / 2.0f;
    const QueryFilter walls{.layers = layers::kScenery, .ignore = &leaf.Owner()};
    return std::ranges::all_of(std::array{half, -half}, [&](Vec3 edge) {
      return !Physics::Get().OverlapSphere(bounds.Center() + edge, kJambReach, walls).empty();
    });
  }

  /// The nearest free heading, on the side that he has already chosen if there is one.
  Vec3 Sidestep(Vec3 feet, Vec3 heading, float sight) {
    constexpr float kTurnStep = 15;
    constexpr float kWidestTurn = 135;
    // Tries both sides at each angle before widening it, so the smallest turn that works wins.
    for (float turn = kTurnStep; turn <= kWidestTurn; turn += kTurnStep) {
      for (const float side : {1.0f, -1.0f}) {
        const Vec3 tried = FromYaw(turn * side) * heading;
        // With no side chosen yet, side_ is 0 and rules out neither. Otherwise only the chosen
        // side is tried, which stops him from swaying left and right in front of the same
        // obstacle.
        if (side == -side_ || FindMovable(feet, tried, sight)) continue;
        // There must be ground halfway along the new heading, or he would step off the mesh.
        if (!Ground().Nearest(feet + tried * sight / 2.0f, Walker::kRadius)) continue;
        side_ = side;
        return tried;
      }
    }
    // Nothing is free on this side, so the next frame tries the other.
    side_ = -side_;
    return heading;
  }

  void Halt() {
    // Nine frames, in which the release is read and he comes to rest.
    constexpr float kStoppingSeconds = 0.15f;
    thumbs_.LetGo();
    session_.Wait(kStoppingSeconds);
  }

  Session& session_;
  Thumbs thumbs_;
  Vec3 goal_;
  std::vector<Vec3> corners_;
  std::size_t next_ = 0;
  // Metres along the path as of the latest plan; not updated in between.
  float left_ = kInfinity;
  float leastLeft_ = kInfinity;
  double progressTime_ = 0;
  int struggles_ = 0;
  // 1 or -1 for the side on which he is passing an obstacle, 0 for none.
  float side_ = 0;
  std::vector<Handle<Object>> opened_;
};

/// A place to stand, and a point to aim at from there.
struct Stance {
  Vec3 feet;
  Vec3 aim;
  // Stays 0 when he can use the target from where he stands, and Use then skips the walk.
  float walk = 0;
};

/// The middle of each of the object's colliders, and a point just under its top.
std::vector<Vec3> AimPoints(const Object& target) {
  constexpr float kNearTop = 0.4f;
  std::vector<Vec3> points;
  target.ForEach<Collider>([&](const Collider& collider) {
    const Bounds bounds = collider.WorldBounds();
    points.push_back(bounds.Center());
    // 0.4 of the height above the middle is nine tenths of the way up.
    points.push_back(bounds.Center() + kUp * bounds.Size().y * kNearTop);
  });
  return points;
}

/// Free places on the floor around a point.
std::vector<Vec3> PlacesAround(Vec3 point) {
  constexpr float kDegreesApart = 20;
  constexpr float kFloorReach = 0.6f;
  constexpr float kElbowRoom = 0.4f;
  constexpr float kKneeHeight = 0.5f;
  // Without this exception his own body or weapon would make the place where he stands look taken.
  const QueryFilter others{.layers = LayerMask::All().Without({layers::kPlayer, layers::kGun})};
  const auto isFree = [&](Vec3 place) {
    // A low car passes under his elbows.
    const Vec3 knees = place + kUp * kKneeHeight;
    return Physics::Get().OverlapSphere(place + kUp, kElbowRoom, others).empty() &&
           Physics::Get().OverlapSphere(knees, kElbowRoom, {.layers = {layers::kVehicle}}).empty();
  };
  std::vector<Vec3> places;
  for (const float radius : {1.0f, 1.5f, 2.0f}) {
    for (float yaw = 0; yaw < 360; yaw += kDegreesApart) {
      // The point may be low or at chest height. With kFloorReach the two drops together find
      // floors from about level with it down to 2.1 m below.
      for (const float drop : {0.4f, 1.5f}) {
        const Vec3 near = point + FromYaw(yaw) * kForward * radius - kUp * drop;
        const auto place = Ground().Nearest(near, kFloorReach);
        if (place && isFree(*place)) places.push_back(*place);
      }
    }
  }
  return places;
}

/// Of the stances from which the use ray finds the target, the one with the shortest walk.
std::optional<Stance> ChooseStance(const UseRay& useRay, const Object& target) {
  const Vec3 feet = PlayerObject().Get<Walker>().Feet();
  // The eyes are this far above the feet at any place, so a stance can be tested without going
  // there.
  const Vec3 eyeAboveFeet = kUp * (useRay.Owner().Position().y - feet.y);
  std::optional<Stance> best;
  for (const Vec3& aim : AimPoints(target)) {
    const auto seesFrom = [&](Vec3 place) {
      const Vec3 eye = place + eyeAboveFeet;
      return useRay.TargetAlong({eye, Direction(aim - eye)}) == &target;
    };
    const auto seesFromAround = [&](Vec3 place, float slack) {
      // The target must be found from all four sides of the place, as he will not stop exactly on
      // it.
      return std::ranges::all_of(std::array{kRight, -kRight, kForward, -kForward},
                                 [&](Vec3 side) { return seesFrom(place + side * slack); });
    };
    // No walk can be shorter than none, so the search ends here.
    if (seesFromAround(feet, kHeadSway)) return Stance{feet, aim};
    for (const Vec3& place : PlacesAround(aim)) {
      if (!seesFromAround(place, kArrived)) continue;
      const NavPath path = Ground().FindPath(feet, place);
      const float walk = LengthOf(path.corners);
      // A path that stops short would leave him where the target was never tested.
      if (path.isComplete && (!best || walk < best->walk)) best = {place, aim, walk};
    }
  }
  return best;
}

}  // namespace

bool HasWalkingControls() {
  const auto* joystick = World::Get().Find<Joystick>();
  return joystick && Ui::Get().ExposedPoint(*joystick);
}

void WalkTo(Session& session, Vec3 goal) {
  const bool isInZone = glm::distance(PlayerObject().Position(), goal) < kZoneReach;
  // The zone has already opened its screen, so he counts as there. Farther off, missing controls
  // make Walk throw.
  if (isInZone && !HasWalkingControls()) return;
  Walk(session, goal).Run();
}

void WalkTowards(Session& session, Vec3 goal, float metres) {
  Walk(session, goal).Run(metres);
}

void LookAt(Session& session, Vec3 point) {
  Thumbs(session).Face(point);
}

void Use(Session& session, Object& object) {
  // Many frames pass below, so the object is held by a handle, and its name is copied for the
  // messages.
  const Handle<Object> target(object);
  const std::string name = object.Name();
  const Handle<UseRay> useRay(PlayerObject().FindInChildren<UseRay>(Inactive::Include));
  if (!object.HasTag(kUsableTag)) throw Failure("'{}' is not usable", name);
  // An open drawer or door may keep him from the very spot, and then he chooses another.
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const auto stance = ChooseStance(*useRay, *target);
    if (!stance) throw Failure("there is nowhere to use '{}' from", name);
    if (stance->walk > 0) WalkTo(session, stance->feet);
    LookAt(session, stance->aim);
    session.Step();
    // The button acts on what the ray has found, so it is tapped only when that is the target;
    // otherwise a new stance is chosen from where he is now.
    if (useRay->Target() == &*target) return Tap(session, kUseButton);
  }
  const Object* found = useRay->Target();
  throw Failure("aiming at '{}' finds {}", name, found ? found->Path() : "nothing");
}

// Only tests stances and runs no frame, so the player does not move.
bool CanReach(const Object& target) {
  return ChooseStance(*PlayerObject().FindInChildren<UseRay>(Inactive::Include), target)
      .has_value();
}

Vec3 StandingPlaceNear(Vec3 point) {
  // A path from the point to itself brings it onto the navigation mesh, and its last corner is the
  // place to stand.
  const NavPath path = Ground().FindPath(point, point);
  if (path.corners.empty()) throw Failure("there is nowhere to stand near {}", Describe(point));
  return path.corners.back();
}

}  // namespace morvane::playtest
