/*
 * Turns the look of one person into a single skinned mesh. Torso, limbs, shoes and skirt are
 * stacks of elliptical rings; hands are balls, the head comes from AddHead, and garments add
 * patches and pieces on top. Everything gathers in one ShapeBuilder, under frames held by locals
 * and with a current bone for shapes that carry no weights of their own. The torso's rings are
 * kept, because patches are laid on their surface. Skirts are built with a marker weight, which is
 * replaced once the mesh is finished.
 */
#include "bake/people/body.h"

#include <algorithm>

#include "bake/people/head.h"
#include "bake/people/rings.h"

namespace morvane {
namespace {

constexpr OcclusionSettings kOcclusion{.reach = 0.25f, .strength = 0.7f, .darkest = 0.4f};
/// Marks the hem of a skirt until SpreadHem has shared it between the thighs.
const SkinWeight kHemWeight = Follow(Bone::LeftThigh, Bone::RightThigh);

class BodyModeller {
 public:
  BodyModeller(const PersonLook& look, Lod lod)
      : look_(look), build_(look.build), shapes_(Shading::Person, lod), torso_(TorsoRings()) {}

  MeshData Model(const DataNode& wardrobe) {
    shapes_.FollowBones(Follow(Bone::Hips));
    AddRings(shapes_, torso_, shapes_.IsNear() ? 12 : 8);
    if (look_.Has("collar")) AddCollar();
    if (look_.skirtHem) AddSkirt(*look_.skirtHem);
    for (const Side side : kBothSides) {
      // Arms and legs are modelled at positive x, and this scale puts them on their own side. The
      // methods below therefore use `side` for picking bones and not for signs.
      const auto onSide = shapes_.Scaled({SignOf(side), 1, 1});
      AddArm(side);
      AddHand(side);
      AddLeg(side);
      AddShoe(side);
    }
    {
      // The inner block ends this frame before the garments, which are placed from the body's
      // origin or set up a head frame of their own.
      const auto atHead = HeadFrame();
      AddHead(shapes_, look_);
    }
    // The order of the list matters: a later garment's patches lie over those of an earlier one.
    for (const std::string& name : look_.wears) Wear(wardrobe[name]);

    MeshData mesh = shapes_.Build(kOcclusion);
    // Has to follow Build, since it sorts the finished vertices by their x.
    SpreadHem(mesh);
    return mesh;
  }

 private:
  // The torso, the skirt's top and whatever hangs at the hip share this radius, so they stay in
  // touch for every build.
  float SeatWidth() const { return (build_.hips + build_.waist) / 2; }
  /// How far a stout belly sticks out.
  float Paunch() const { return (build_.waist - 0.15f) * 0.35f; }
  int LimbSides() const { return shapes_.IsNear() ? 8 : 5; }

  // Heights must rise from ring to ring, because AddPatch hands these rings to FrontOf, which
  // divides by the difference between neighbours. The third argument of Follow is the share of the
  // second bone, so the waist passes from hips to spine in steps of 0.3, 0.7 and 1.
  Rings TorsoRings() const {
    using enum Bone;
    const Surface top = look_.Paint("top");
    const Surface bottom = look_.Paint("bottom");
    const Surface stripe = look_.PaintOr("stripes", top);
    const Surface belt = look_.PaintOr("belt", top.Shaded(0.85f));
    const Vec2 waist(build_.waist, build_.waist * 0.8f);
    // A broad waist widens the chest too. With shoulders of 0.2 the chest is 0.176 by 0.13, but a
    // waist of 0.25 raises it to 0.23 by 0.184.
    const Vec2 chest = glm::max(build_.shoulders * Vec2(0.88f, 0.65f), waist * 0.92f);
    // Pushes the rings of the middle forward by their own fractions, fading out towards the chest.
    // A waist of 0.15 gives no belly, one of 0.25 gives 0.035.
    const Vec2 belly(0, Paunch());
    return {{0.76f, Vec2(0.04f), Follow(Hips), bottom},
            {0.85f, build_.hips * Vec2(1, 0.65f), Follow(Hips), bottom},
            {0.95f, SeatWidth() * Vec2(1.03f, 0.78f), Follow(Hips), belt, belly * 0.6f},
            {1.0f, waist + 0.007f, Follow(Hips, Spine, 0.3f), top, belly},
            {1.09f, glm::mix(waist, chest, 0.37f), Follow(Hips, Spine, 0.7f), stripe, belly},
            {1.17f, glm::mix(waist, chest, 0.85f), Follow(Spine), top, belly * 0.85f},
            {1.25f, chest, Follow(Spine), stripe, belly * 0.55f},
            {1.33f, {build_.shoulders * 0.92f, chest.y * 0.8f}, Follow(Spine), top},
            {1.39f, {build_.shoulders * 0.76f, chest.y * 0.6f}, Follow(Spine), top},
            {1.425f, Vec2(0.059f), Follow(Spine), look_.Paint("skin")},
            {1.5f, Vec2(0.048f), Follow(Head)}};
  }

  // Stands a little off the neck: its upper edge has a radius of 0.066 at a height where the neck
  // has about 0.055.
  void AddCollar() {
    AddRings(shapes_,
             {{1.395f, {0.105f, 0.092f}, Follow(Bone::Spine), look_.Paint("collar")},
              {1.452f, Vec2(0.066f), Follow(Bone::Spine)}},
             LimbSides());
  }

  // `hem` is the height of the lower edge. The rings start in the middle above it, come down to
  // the edge inside the cloth and climb again outside. For a hem of 0.5 the heights are 0.56,
  // 0.502, 0.5, 0.545, 0.8 and 0.95. The last ring is slightly wider than the torso's at the same
  // height, so it covers it.
  void AddSkirt(float hem) {
    const Surface cloth = look_.Paint("bottom");
    const Vec2 flare = build_.hips + Vec2(0.09f, 0.04f);
    AddRings(
        shapes_,
        {{hem + 0.06f, Vec2(0), kHemWeight, cloth.Shaded(0.5f)},  // Closes it from below.
         {hem + 0.002f, flare * 0.97f, kHemWeight, cloth.Shaded(0.5f)},
         {hem, flare, kHemWeight, look_.PaintOr("hem", cloth)},
         {hem + 0.045f, flare - 0.006f, kHemWeight, cloth},
         {0.8f, {build_.hips + 0.035f, build_.hips * 0.9f}, Follow(Bone::Hips), cloth},
         {0.95f, SeatWidth() * Vec2(1.05f, 0.8f), Follow(Bone::Hips), cloth, {0, Paunch() * 0.6f}}},
        shapes_.IsNear() ? 12 : 8);
  }

  /// Lets each side of a skirt swing with its leg.
  void SpreadHem(MeshData& mesh) const {
    for (size_t index = 0; index < mesh.skin.size(); ++index) {
      SkinWeight& weight = mesh.skin[index];
      // The pair of both thighs is what marks the hem. Legs pair a thigh with the hips or a shin,
      // so they pass through untouched.
      if (weight.firstBone != kHemWeight.firstBone || weight.secondBone != kHemWeight.secondBone) {
        continue;
      }
      // The share of the right thigh: 0 from x = -0.15 outwards, a half in the middle, about 0.84
      // at 0.075 and 1 from 0.15 on.
      const float share = glm::smoothstep(-0.15f, 0.15f, mesh.vertices[index].position.x);
      weight = Follow(Bone::LeftThigh, Bone::RightThigh, share);
    }
  }

  // Its top is sunk into the chest, or the shoulder looks like a puppet's.
  void AddArm(Side side) {
    const Bone arm = OnSide(Bone::LeftArm, side);
    const Bone forearm = OnSide(Bone::LeftForearm, side);
    const Surface top = look_.Paint("top");
    const Surface lower = look_.hasLongSleeves ? top : look_.Paint("skin");
    // Makes a short sleeve stand off the arm: its edge is 0.008 wider and the skin just below
    // 0.004 narrower, a step of 0.012 on top of the difference in girth. Long sleeves run on
    // without a step.
    const float cuff = look_.hasLongSleeves ? 0 : 0.008f;
    const auto girth = [&](float radius) { return Vec2(radius * build_.limbs); };
    // The rings are centred on the arm's own axis, so the negative x of the upper ones leads them
    // back into the chest.
    const auto atArm = shapes_.At({build_.ArmOffset(), 0, 0});
    AddRings(shapes_,
             {{1.395f, {0.02f, 0.03f}, Follow(Bone::Spine), top, {-0.085f, 0}},
              {1.365f, girth(0.055f), Follow(arm, Bone::Spine, 0.6f), top, {-0.036f, 0}},
              {1.295f, girth(0.061f), Follow(arm, Bone::Spine, 0.12f), top, {-0.01f, 0}},
              {1.19f, girth(0.054f) + cuff, Follow(arm), top},
              {1.18f, girth(0.052f) - cuff / 2, Follow(arm), lower},
              {1.1f, girth(0.046f), Follow(arm, forearm, 0.5f), lower},
              {1.02f, girth(0.047f), Follow(forearm), lower},
              {0.875f, girth(0.037f) - cuff, Follow(forearm), lower},
              {0.87f, Vec2(0), Follow(forearm)}},
             LimbSides() - 1);
  }

  void AddHand(Side side) {
    const Surface hand = look_.PaintOr("gloves", look_.Paint("skin"));
    // AddBall takes no weights, unlike rings, so the bone has to be set first.
    shapes_.FollowBones(Follow(OnSide(Bone::LeftHand, side)));
    const auto atPalm = shapes_.At({build_.ArmOffset(), 0.828f, 0.004f});
    // Hands grow half as fast as limbs: at limbs of 1 the scale is 1.12, at 0.8 it is 1.02.
    const auto toSize = shapes_.Scaled(Vec3(0.62f + 0.5f * build_.limbs));
    shapes_.AddBall({}, {0.033f, 0.066f, 0.048f}, hand, LimbSides() - 1, shapes_.IsNear() ? 5 : 3);
    if (shapes_.IsNear())
      shapes_.AddBall({-0.016f, 0.008f, 0.044f}, {0.016f, 0.032f, 0.018f}, hand, 5, 3);
  }

  void AddLeg(Side side) {
    const Bone thigh = OnSide(Bone::LeftThigh, side);
    const Bone shin = OnSide(Bone::LeftShin, side);
    const Surface skin = look_.Paint("skin");
    const Surface upper = look_.skirtHem ? skin : look_.Paint("bottom");
    // Paints from the ring at 0.49 down, so shorts end there. Under a skirt both parts are skin.
    const Surface lower = look_.wearsShorts ? skin : upper;
    const float ankle = look_.skirtHem || look_.wearsShorts ? 0.038f : 0.051f;
    const float offset = build_.LegOffset();
    const auto girth = [&](float radius) { return Vec2(1, 1.07f) * radius * build_.limbs; };
    // The two upper rings are sized by the leg's offset and not by its girth. At 0.78 the radius
    // is 1.03 times the offset, which carries the inner edge just past the middle, so the thighs
    // meet in any build. The last ring stays open, hidden inside the shoe.
    Rings leg{{0.93f, offset * Vec2(0.8f, 1.1f), Follow(Bone::Hips), upper},
              {0.78f, offset * Vec2(1.03f, 1.22f), Follow(thigh, Bone::Hips, 0.15f), upper},
              {0.57f, girth(0.072f), Follow(thigh), upper, {0, 0.004f}},
              {0.49f, girth(0.064f), Follow(thigh, shin, 0.5f), lower, {0, 0.008f}},
              {0.37f, girth(0.06f), Follow(shin), lower, {0, -0.004f}},
              {0.13f, girth(ankle), Follow(shin), lower},
              {0.07f, girth(0.038f), Follow(shin)}};
    if (look_.skirtHem) {
      // What the skirt hides could only poke through it.
      leg.erase(leg.begin());
      // The former second ring is now the top: lowered from 0.78 and narrowed, it remains above
      // the next ring at 0.57.
      leg.front().height = 0.68f;
      leg.front().radii = Vec2(0.04f);
    }
    const auto atLeg = shapes_.At({offset, 0, 0});
    AddRings(shapes_, leg, LimbSides());
  }

  void AddShoe(Side side) {
    const SkinWeight foot = Follow(OnSide(Bone::LeftFoot, side));
    const Surface leather = look_.Paint("shoes");
    const Surface sole = look_.Paint("soles");
    // Shoes shrink with slender limbs but do not grow with stout ones: limbs of 0.8 give 0.8,
    // limbs of 1.3 give 1.
    const float size = std::min(1.0f, build_.limbs);
    // Moves the foot ahead of the ankle: at size 1 the sole reaches from 0.083 behind the leg's
    // axis to 0.173 before it.
    const Vec2 middle(0, 0.045f);
    const auto atLeg = shapes_.At({build_.LegOffset(), 0, 0});
    AddRings(shapes_,
             {{0, Vec2(0), foot, sole, middle},
              {0, Vec2(0.056f, 0.128f) * size, foot, sole, middle},
              {0.026f, Vec2(0.06f, 0.133f) * size, foot, leather, middle},
              {0.072f, Vec2(0.054f, 0.112f) * size, foot, leather, middle * 0.8f},
              {0.115f, {0.036f, 0.045f}, foot}},
             LimbSides());
  }

  // Sets the bone as well as the frame, which lasts while the caller holds it. The distance from
  // the neck joint is scaled along with the head, so a larger head grows upwards instead of
  // sinking into the neck: at a size of 1 its middle is 0.158 above the joint.
  ShapeBuilder::Frame HeadFrame() {
    constexpr float kNeckToMiddle = 0.14f;
    const float scale = 1.13f * build_.head;
    shapes_.FollowBones(Follow(Bone::Head));
    const Vec3 middle = build_.JointOf(Bone::Head) + Vec3(0, kNeckToMiddle * scale, 0.012f);
    return shapes_.Transformed(ComposeMatrix(middle, {}, Vec3(scale)));
  }

  void Wear(const DataNode& garment) {
    garment.AllowOnly({"patches", "head", "back", "hip"});
    if (garment.Has("patches")) {
      // Raised once for the whole garment: the first one with patches lies 0.005 off the torso,
      // the next 0.007. Patches of the same garment share one lift.
      patchLift_ += 0.002f;
      for (const DataNode& patch : garment["patches"].Items()) AddPatch(patch);
    }
    if (garment.Has("head")) {
      const auto atHead = HeadFrame();
      AddPieces(shapes_, garment["head"], look_.colors);
    }
    if (garment.Has("back")) Attach(garment["back"], Bone::Spine, {0, 1.28f, -0.12f});
    if (garment.Has("hip")) Attach(garment["hip"], Bone::Hips, {SeatWidth(), 0.95f, 0});
  }

  // `place` is measured from the body's origin, and the pieces follow `bone` as a whole.
  void Attach(const DataNode& pieces, Bone bone, Vec3 place) {
    shapes_.FollowBones(Follow(bone));
    const auto atPlace = shapes_.At(place);
    AddPieces(shapes_, pieces, look_.colors);
  }

  /// Wide patches are laid on in strips, to follow the curve of the body: one as wide as a
  /// neckline, laid flat across the narrow neck, would let the cloth below poke through it.
  void AddPatch(const DataNode& patch) {
    constexpr float kWideHalf = 0.06f;
    const Surface surface = ReadSurface(patch, look_.colors);
    // A row holds the x of its middle, its height and half its width. At least one is needed to
    // find the widest, and two to draw anything.
    const auto rows = patch["rows"].As<std::vector<Vec3>>();
    const float halfWidth = std::ranges::max(rows, {}, [](Vec3 row) { return row.z; }).z;
    const int strips = halfWidth > kWideHalf ? 6 : 2;
    const auto corner = [&](Vec3 row, int strip) {
      // Runs from the left end of the row to the right: for a row about x = 0 that is 0.09 to
      // either side, six strips put the corners at -0.09, -0.06 and so on up to 0.09.
      const Vec2 point(row.x + row.z * (2.0f * strip / strips - 1), row.y);
      // Stays close to the torso's own weights, or the patch would come off the cloth when the
      // body bends: at 1.09 both give the spine 0.7.
      const float spineShare = std::clamp((point.y - 0.95f) / 0.2f, 0.0f, 1.0f);
      return Corner{
          .position = {point, FrontOf(torso_, point) + patchLift_},
          .normal = glm::normalize(Vec3(point.x * 4, std::max(0.0f, point.y - 1.22f) * 3, 1)),
          .surface = surface,
          .skin = Follow(Bone::Hips, Bone::Spine, spineShare)};
    };
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
      for (int strip = 0; strip < strips; ++strip) {
        // The corners go along one row and back along the next, so listing the rows upwards or
        // downwards decides which way round the quad runs.
        shapes_.AddQuad(corner(rows[row], strip), corner(rows[row], strip + 1),
                        corner(rows[row + 1], strip + 1), corner(rows[row + 1], strip));
      }
    }
  }

  // The look is referred to, not copied, and must outlive the modeller. TorsoRings reads look_ and
  // build_ while torso_ is being initialised, so both have to stay declared before it.
  const PersonLook& look_;
  const BodyBuild& build_;
  ShapeBuilder shapes_;
  Rings torso_;
  /// Each layer of clothing lies a little further out.
  float patchLift_ = 0.003f;
};

}  // namespace

MeshData ModelPerson(const PersonLook& look, const DataNode& wardrobe, Lod lod) {
  // A modeller serves for one person, as its shapes and patch lift pile up.
  return BodyModeller(look, lod).Model(wardrobe);
}

}  // namespace morvane
