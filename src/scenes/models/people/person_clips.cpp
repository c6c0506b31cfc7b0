/*
 * Turns the short pose notation of the clips file into a clip with a curve of turns for each bone.
 * Keys are read in order, each building on the one before, and an alternating clip gets its second
 * half by mirroring the first. The height of the hips is worked out last, by posing a skeleton
 * from the finished turns and setting its lowest point on the ground.
 */
#include "scenes/models/people/person_clips.h"

#include <algorithm>

#include "platform/animation/clip_file.h"
#include "scenes/models/people/skeleton.h"

namespace morvane {
namespace {

constexpr float kGroundingInterval = 1.0f / 40;

// The shift is an extra movement of the hips, added after the body has been grounded.
struct Pose {
  /// Euler angles.
  std::array<Vec3, kBoneCount> turns{};
  Vec3 shift;

  Vec3& operator[](Bone bone) { return turns[IndexOf(bone)]; }
};

/// A ball on a bone that may rest on the ground.
struct Contact {
  Bone bone;
  Vec3 offset;
  float radius = 0;
};

constexpr Vec3 kHeel{0, -0.09f, -0.07f};
constexpr Vec3 kToe{0, -0.09f, 0.15f};
constexpr std::array<Contact, 9> kContacts{{{Bone::LeftFoot, kHeel},
                                            {Bone::LeftFoot, kToe},
                                            {Bone::RightFoot, kHeel},
                                            {Bone::RightFoot, kToe},
                                            {Bone::LeftShin, {0, 0, 0}, 0.065f},
                                            {Bone::RightShin, {0, 0, 0}, 0.065f},
                                            {Bone::Hips, {0, 0, 0}, 0.12f},
                                            {Bone::Spine, {0, 0.22f, 0}, 0.12f},
                                            {Bone::Head, {0, 0.16f, 0}, 0.12f}}};

/// Missing numbers are 0.
template <size_t Count>
std::array<float, Count> ReadAngles(const DataNode& list) {
  const auto numbers = list.As<std::vector<float>>();
  // Must come before the copy, which would otherwise write past the array. A shorter list is fine:
  // 30, 10 read as five angles gives 30, 10, 0, 0, 0.
  if (numbers.size() > Count) list.Fail("has too many numbers");
  std::array<float, Count> angles{};
  std::ranges::copy(numbers, angles.begin());
  return angles;
}

// The file's numbers mean the same on both sides, and the sign of the side mirrors them here. The
// whole arm is replaced, so numbers left out become 0 and are not kept from the earlier pose.
void ReadArm(const DataNode& list, Side side, Pose& pose) {
  const auto [forward, outward, elbow, twist, wrist] = ReadAngles<5>(list);
  pose[OnSide(Bone::LeftArm, side)] = {-forward, 0, SignOf(side) * outward};
  pose[OnSide(Bone::LeftForearm, side)] = {-elbow, -SignOf(side) * twist, 0};
  pose[OnSide(Bone::LeftHand, side)] = {-wrist, 0, 0};
}

// The foot stays level, whatever the leg does, until its toe is turned down.
void ReadLeg(const DataNode& list, Side side, Pose& pose) {
  constexpr float kToesOut = 8;
  const auto [forward, knee, toe, outward] = ReadAngles<4>(list);
  pose[OnSide(Bone::LeftThigh, side)] = {-forward, 0, SignOf(side) * outward};
  pose[OnSide(Bone::LeftShin, side)] = {knee, 0, 0};
  // Undoes the turns of thigh and shin. With 30 forward and a knee of 50 they add up to -30 + 50 =
  // 20, and the foot gets -20. The outward swing is cancelled in the same way.
  pose[OnSide(Bone::LeftFoot, side)] =
      Vec3(forward - knee + toe, SignOf(side) * kToesOut, -SignOf(side) * outward);
}

void ReadChanges(const DataNode& table, Pose& pose) {
  table.AllowOnly({"at", "pose", "hips", "spine", "head", "arms", "leftArm", "rightArm", "legs",
                   "leftLeg", "rightLeg", "shift"});
  for (const auto& [key, bone] : {std::pair("hips", Bone::Hips), std::pair("spine", Bone::Spine),
                                  std::pair("head", Bone::Head)}) {
    if (!table.Has(key)) continue;
    const auto [bend, turn, lean] = ReadAngles<3>(table[key]);
    pose[bone] = {bend, turn, lean};
  }
  for (const Side side : kBothSides) {
    const std::string own = side == Side::Left ? "left" : "right";
    // The shared key is read first, so that "leftArm" can override "arms" on its side. The legs
    // below work alike.
    for (const std::string& key : {std::string("arms"), own + "Arm"}) {
      if (table.Has(key)) ReadArm(table[key], side, pose);
    }
    for (const std::string& key : {std::string("legs"), own + "Leg"}) {
      if (table.Has(key)) ReadLeg(table[key], side, pose);
    }
  }
  pose.shift = table.Or("shift", pose.shift);
}

Pose Mirrored(Pose pose) {
  // Relies on the order of the bones: from LeftArm on, each left bone is directly followed by its
  // right twin, and those before it lie on the middle line.
  for (int left = IndexOf(Bone::LeftArm); left < kBoneCount; left += 2) {
    std::swap(pose.turns[left], pose.turns[left + 1]);
  }
  // A mirror across the plane x = 0 keeps turns about x and reverses those about y and z.
  for (Vec3& turn : pose.turns) turn *= Vec3(1, -1, -1);
  pose.shift.x *= -1;
  return pose;
}

/// How high the lowest part of the body is, while the hips stay at their standing height.
float Clearance(const Clip& clip, float time) {
  const BodyBuild build;
  std::array<Mat4, kBoneCount> frames;
  for (int index = 0; index < kBoneCount; ++index) {
    const auto bone = static_cast<Bone>(index);
    const Bone parent = ParentOf(bone);
    const Quat turn = FromEuler(clip.tracks[index].turn.At(time));
    frames[index] = bone == Bone::Hips
                        ? ComposeMatrix(build.JointOf(bone), turn)
                        : frames[IndexOf(parent)] *
                              ComposeMatrix(build.JointOf(bone) - build.JointOf(parent), turn);
  }
  float lowest = kInfinity;
  for (const Contact& contact : kContacts) {
    const Vec4 place = frames[IndexOf(contact.bone)] * Vec4(contact.offset, 1);
    lowest = std::min(lowest, place.y - contact.radius);
  }
  return lowest;
}

// Lowers the hips by the clearance: 0.1 above the ground moves them down 0.1, and -0.05 lifts
// them. The shift comes on top, so an upward one raises the body off the ground.
Curve GroundedHips(const Clip& clip, const Curve& shift) {
  Curve offset{.shape = CurveShape::Linear};
  // Rounded up, then spread evenly, so the last key falls exactly on the end: 0.51 seconds gives
  // 21 steps of about 0.024. The clip must be longer than 0 seconds, because the time is divided
  // by the steps.
  const int steps = static_cast<int>(std::ceil(clip.seconds / kGroundingInterval));
  for (int step = 0; step <= steps; ++step) {
    const float time = clip.seconds * step / steps;
    offset.keys.push_back({time, shift.At(time) - kUp * Clearance(clip, time)});
  }
  return offset;
}

}  // namespace

Clip ReadPersonClip(const DataNode& file, std::string_view name) {
  const DataNode table = file["clips"][name];
  table.AllowOnly({"seconds", "loops", "alternates", "events", "travel", "keys"});
  Clip clip = ReadClipOutline(table);
  // Tracks follow the bone order, since they are indexed by bone from here on.
  for (const std::string_view bone : kBoneNames) clip.tracks.push_back({std::string(bone)});

  Curve shift;
  std::vector<Pose> poses;
  for (const DataNode& key : table["keys"].Items()) {
    // A key that names a pose starts afresh from it, while any other continues from the key
    // before. The key's own changes are applied last in both cases.
    Pose pose = poses.empty() || key.Has("pose") ? Pose{} : poses.back();
    if (key.Has("pose")) ReadChanges(file["poses"][key["pose"].As<std::string>()], pose);
    ReadChanges(key, pose);
    // Adds one key for each pose, so the two lists match by index, and the turns below take their
    // times from here.
    AddCurveKey(shift, clip, key, pose.shift);
    poses.push_back(pose);
  }
  if (table.Or("alternates", false)) {
    // The count is fixed beforehand because the list grows in the loop. In a clip of 1 second, a
    // key at 0.2 returns mirrored at 0.7, so the written keys belong in the first half.
    for (size_t index = 0, count = poses.size(); index < count; ++index) {
      poses.push_back(Mirrored(poses[index]));
      shift.keys.push_back({shift.keys[index].time + clip.seconds / 2, poses.back().shift});
    }
  }

  for (int bone = 0; bone < kBoneCount; ++bone) {
    Curve& turn = clip.tracks[bone].turn;
    for (size_t index = 0; index < poses.size(); ++index) {
      turn.keys.push_back({shift.keys[index].time, poses[index].turns[bone]});
    }
    CloseCurve(turn, clip);
  }
  CloseCurve(shift, clip);
  // Samples the turns and the shift, so it has to wait until all those curves are closed.
  clip.tracks[IndexOf(Bone::Hips)].offset = GroundedHips(clip, shift);
  return clip;
}

}  // namespace morvane
