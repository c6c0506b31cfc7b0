/*
 * Builds the tutorials' marks from flat-coloured meshes under a holder that starts inactive, which
 * the caller places if need be and switches on. Marks along a way are spaced out by Pace, share
 * one mesh, and are first set at the height of the way's points; LaysOnGround then drops them onto
 * the ground once the scene runs. Where an effect moves an arrow, it moves a child, so that the
 * holder's own position stays the caller's to set.
 */
#include "scenes/models/guide_marks.h"

#include "core/effects/blinkers.h"
#include "core/layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "scenes/models/shape_builder.h"
#include "story/tutorials/tutorial_effects.h"

namespace morvane {
namespace {

constexpr Surface kGreen{.color = Rgb(0x5CF04A)};
constexpr Surface kYellow{.color = Rgb(0xFFD83A)};
/// Clear of paving that is only drawn.
constexpr float kLift = 0.05f;

/// Lays its object's children on the ground, which can be felt only once the scene runs.
class LaysOnGround : public Component {
 public:
  // Looks from 1 m above each child to 1 m below it: a mark at height 0.3 finds ground between
  // -0.7 and 1.3. With no ground in that span the mark stays where it was built.
  void OnStart() override {
    constexpr float kReach = 1;
    for (Object* child : Owner().Children()) {
      const Ray down{child->Position() + kUp * kReach, -kUp};
      const auto ground = Physics::Get().Raycast(down, 2 * kReach, {.layers = {layers::kGround}});
      if (ground) child->SetPosition(ground->point + kUp * kLift);
    }
  }
};

Object& AddHidden(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name));
  object.SetActive(false);
  return object;
}

Object& AddMark(Object& parent, std::string name, const MeshPtr& mesh) {
  Object& mark = parent.AddChild(std::move(name));
  mark.Add<MeshRenderer>(mesh).castsShadow = false;
  return mark;
}

/// Calls `place(position, heading)` every `pitch` metres along the way, the first `first` metres
/// from its start.
template <class Place>
void Pace(const std::vector<Vec3>& way, float pitch, float first, Place place) {
  // How far into the current leg the next mark lies.
  float along = first;
  for (std::size_t leg = 1; leg < way.size(); ++leg) {
    const float length = glm::distance(way[leg - 1], way[leg]);
    const Vec3 heading = Direction(way[leg] - way[leg - 1]);
    // A mark that falls exactly on a corner belongs to the next leg and takes its heading, and one
    // exactly at the end of the way is left out.
    for (; along < length; along += pitch) place(way[leg - 1] + heading * along, heading);
    // Carries the rest over the corner, so that the spacing is kept along the whole way. With a
    // pitch and start of 9 and legs of 20 and 15, marks stand 9 and 18 into the first leg, then 27
    // - 20 = 7 into the second. A leg shorter than what is left gets none.
    along -= length;
  }
}

MeshPtr BuildFootprint() {
  ShapeBuilder shapes(Shading::Unlit);
  // Lays the discs face up and sends their y to -z: the sole at y -0.1 lands 0.1 ahead of the
  // origin, and the heel at y 0.2 lands 0.2 behind it.
  const auto lying = shapes.Turned({-90, 0, 0});
  shapes.AddDisc({0, -0.1f, 0}, {0.11f, 0.19f}, kGreen, 12);
  shapes.AddDisc({0, 0.2f, 0}, {0.085f, 0.085f}, kGreen);
  return Mesh::Create(shapes.Build());
}

MeshPtr BuildChevron() {
  ShapeBuilder shapes(Shading::Unlit);
  for (const float side : {-1.6f, 1.6f}) {
    // The halves mirror each other, so their corners run opposite ways round; kUp tells which way
    // both of them face. The tip is at z 1.6.
    shapes.AddPolygon({{0, 0, 1.6f}, {side, 0, -0.2f}, {side, 0, -1.6f}, {0, 0, 0.2f}}, kUp,
                      kGreen);
  }
  return Mesh::Create(shapes.Build());
}

/// Its tip is at the origin, and it points down.
MeshPtr BuildArrow(float length) {
  ShapeBuilder shapes(Shading::Unlit);
  // The profile below is in shares of the length. At a length of 4 the head is widest, with a
  // radius of 1.44, at height 2, and the shaft ends at 4.
  const auto sized = shapes.Scaled(Vec3(length));
  shapes.AddLathe({}, {{0, 0}, {0.36f, 0.5f}, {0.15f, 0.5f}, {0.15f, 1}, {0, 1}}, 12,
                  {kYellow, kYellow.Shaded(0.7f), kYellow.Shaded(0.88f), kYellow});
  return Mesh::Create(shapes.Build());
}

/// Points along its object's x, sliding to and fro.
Object& AddSideArrow(Object& parent, std::string name, float length) {
  Object& holder = AddHidden(parent, std::move(name));
  Object& arrow = AddMark(holder, "shape", BuildArrow(length));
  // The arrow's body rises along y from its tip. This turns it to -x, which leaves the tip at the
  // origin pointing to +x.
  arrow.SetLocalRotation(AngleAxis(90, kForward));
  arrow.Add<LeftArrowEffect>(length / 3, 0.5f);
  return holder;
}

/// At each turn, an arrow over the far corner of the junction, on the side that the way turns to:
/// ahead of the driver as he comes up, and clear of the road that he and his camera take.
void AddTurnArrows(Object& signs, const std::vector<Vec3>& way, float toPavement) {
  constexpr float kLength = 4;
  constexpr float kHeight = 3;
  constexpr float kStraightOn = 0.7f;
  for (std::size_t point = 1; point + 1 < way.size(); ++point) {
    const Vec3 coming = Direction(way[point] - way[point - 1]);
    const Vec3 onward = Direction(way[point + 1] - way[point]);
    // The product is 1 straight on, 0 at a right angle and -1 straight back. Only turns between
    // about 46 and 134 degrees get an arrow.
    if (std::abs(glm::dot(coming, onward)) > kStraightOn) continue;
    // Coming along +z and leaving along +x, with 6 m to the pavement, this is 6 m ahead and 6 m to
    // the right of the turn.
    const Vec3 corner = way[point] + (coming + onward) * toPavement;
    Object& arrow = AddSideArrow(signs, "turnArrow", kLength);
    // The tip is at the holder's origin, so moving on by half the length centres the arrow over
    // the corner. It points along its x, which lies 90 degrees to the right of its heading, hence
    // the yaw less 90.
    arrow.SetPose(corner + kUp * kHeight + onward * kLength / 2.0f, FromYaw(YawOf(onward) - 90));
    // Its holder was made hidden like the others. Switched on here, it shows as soon as the signs
    // do.
    arrow.SetActive(true);
  }
}

}  // namespace

Object& AddFootPath(Object& parent, std::string name, const std::vector<Vec3>& way) {
  constexpr float kStride = 0.9f;
  const MeshPtr footprint = BuildFootprint();
  Object& path = AddHidden(parent, std::move(name));
  float side = 0.17f;
  Pace(way, kStride, 0, [&](Vec3 position, Vec3 heading) {
    const Quat facing = FromYaw(YawOf(heading));
    // Flips before it is used, so the first print is at -0.17, on the left, and the feet alternate
    // across corners too.
    side = -side;
    AddMark(path, "footprint", footprint).SetPose(position + facing * kRight * side, facing);
  });
  path.Add<LaysOnGround>();
  path.Add<BlinkFoots>();
  return path;
}

Object& AddRoadSigns(Object& parent, std::string name, const std::vector<Vec3>& way,
                     float toPavement) {
  constexpr float kPitch = 9;
  const MeshPtr chevron = BuildChevron();
  Object& signs = AddHidden(parent, std::move(name));
  // LaysOnGround moves every direct child of its object. The chevrons have a parent of their own
  // so that the turn arrows stay in the air.
  Object& onRoad = signs.AddChild("chevrons");
  // The car waits at the start of the way, and a chevron there would stick out from under it.
  Pace(way, kPitch, kPitch, [&](Vec3 position, Vec3 heading) {
    AddMark(onRoad, "chevron", chevron).SetPose(position, FromYaw(YawOf(heading)));
  });
  onRoad.Add<LaysOnGround>();
  AddTurnArrows(signs, way, toPavement);
  return signs;
}

Object& AddDownArrow(Object& parent, std::string name, float length) {
  constexpr float kRoomToBob = 0.25f;
  Object& holder = AddHidden(parent, std::move(name));
  Object& arrow = AddMark(holder, "shape", BuildArrow(length));
  // Keeps the tip a little above the point it shows, so that the bobbing has room.
  arrow.SetLocalPosition(kUp * kRoomToBob);
  arrow.Add<DownArrowEffect>();
  return holder;
}

Object& AddMarker(Object& parent, std::string name, float radius) {
  constexpr float kRim = 0.09f;
  constexpr int kSides = 28;
  ShapeBuilder shapes(Shading::Unlit);
  // Outer wall, flat top and inner wall, with no underside. A radius of 1 gives a band from 0.91
  // to 1 that is 0.09 high.
  shapes.AddLathe(kUp * kLift,
                  {{radius, 0}, {radius, kRim}, {radius - kRim, kRim}, {radius - kRim, 0}}, kSides,
                  {kGreen.Shaded(0.75f), kGreen, kGreen.Shaded(0.75f)});
  Object& marker = AddHidden(parent, std::move(name));
  marker.SetLayer(layers::kPlayerDetection);
  // Raised by its radius, the sphere touches the ground at the marker's origin instead of being
  // half buried. It is widest at the height of its radius.
  marker.Add<SphereCollider>(radius, kUp * radius).SetTrigger(true);

  Object& ring = AddMark(marker, "ring", Mesh::Create(shapes.Build()));
  // The detection layer is for the trigger on the marker itself; the visible ring belongs to the
  // default one.
  ring.SetLayer(layers::kDefault);
  ring.AddChild("sparks").Add<ParticleSystem>(ParticleSettings{.rate = 30,
                                                               .startLifetime = 1.4f,
                                                               .radius = radius,
                                                               .spread = 3,
                                                               .startSize = 0.2f,
                                                               .endSize = 0.08f,
                                                               .startColor = kGreen.color,
                                                               .endColor = Rgb(0xD8FFC0, 0)});
  return marker;
}

Object& AddParkingBay(Object& parent, std::string name, Vec2 size) {
  constexpr float kLine = 0.35f;
  const Vec2 outer = size / 2.0f;
  const Vec2 inner = outer - kLine;
  ShapeBuilder shapes(Shading::Unlit);
  // Two strips along x, then two along z, each running the full length of its side. They overlap
  // at the corners, which doesn't show as height and colour are the same. A bay of 3 by 6 has its
  // inner edges at 1.15 and 2.65.
  shapes.AddFloor(-outer, {outer.x, -inner.y}, kLift, kGreen);
  shapes.AddFloor({-outer.x, inner.y}, outer, kLift, kGreen);
  shapes.AddFloor(-outer, {-inner.x, outer.y}, kLift, kGreen);
  shapes.AddFloor({inner.x, -outer.y}, outer, kLift, kGreen);
  Object& bay = AddHidden(parent, std::move(name));
  AddMark(bay, "lines", Mesh::Create(shapes.Build()));
  return bay;
}

}  // namespace morvane
