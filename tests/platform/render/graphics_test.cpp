/*
 * Draws small scenes into a picture and reads back single pixels and triangle counts to check what
 * shows, what is left out and how it is lit. The fixture projects a world point through its camera
 * to find the pixel to read, so most checks name places in the scene. Capture draws the scene as
 * it stands, and Stats then tells of that draw, so the counts have to be read before the next
 * capture. Frames are run in between where a fade, particles or cached shadows need time to move
 * on.
 */
#include "platform/render/graphics.h"

#include "platform/render/camera.h"
#include "platform/render/daylight.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_outline.h"
#include "platform/render/occluder.h"
#include "platform/render/particle_system.h"
#include "platform/render/room.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/spot_light.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sunlight.h"
#include "platform/render/window.h"
#include "scenes/models/shape_builder.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr int kBoxTriangles = 12;

MeshPtr MakeBox(Vec3 size, Color color, Shading shading = Shading::Unlit) {
  ShapeBuilder shapes(shading);
  shapes.AddBox(-size / 2.0f, size / 2.0f, {.color = color});
  return Mesh::Create(shapes.Build());
}

/// A small picture from a camera at the origin that looks along +z at a black background.
class GraphicsTest : public EngineTest {
 protected:
  GraphicsTest() {
    Window::Get().Resize({320, 180});
    camera.clear = CameraClear::Color;
  }

  MeshRenderer& AddBox(Vec3 position, Vec3 size, Color color, Shading shading = Shading::Unlit) {
    Object& object = Create();
    object.SetPosition(position);
    return object.Add<MeshRenderer>(MakeBox(size, color, shading));
  }

  // The point must lie in front of the camera and inside the picture. The camera's present pose
  // does the projecting, so the picture has to have been taken from that same pose. Screen y
  // counts down from the top.
  Pixel PixelOf(const Image& picture, Vec3 point) const {
    const Vec3 screen = camera.WorldToScreen(point);
    return picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  Color ColorAt(Vec3 point) const { return ToColor(PixelOf(Graphics::Get().Capture(), point)); }

  static int TrianglesDrawn() {
    Graphics::Get().Capture();
    return Graphics::Get().Stats().triangles;
  }

  // Member initialisers run before the constructor's body, which already uses this reference.
  Camera& camera = Create("camera").Add<Camera>();
};

TEST_F(GraphicsTest, ThingsAppearWhereTheCameraSaysAndNoContextIsMadeBefore) {
  const Vec3 upperRight(2, 1, 5);
  AddBox(upperRight, Vec3(0.5f), kRed);
  AddBox({0, 0, -5}, Vec3(1), kGreen);
  RunFrames();
  EXPECT_FALSE(Window::Get().IsOpen());

  const Vec3 screen = camera.WorldToScreen(upperRight);
  EXPECT_GT(screen.x, 160);
  EXPECT_LT(screen.y, 90);
  EXPECT_LT(AngleBetween(camera.ScreenRay(screen).direction, upperRight), 0.1f);
  EXPECT_EQ(ColorAt(upperRight), kRed);
  // Twelve triangles, not twenty-four: the green box behind the camera is left out.
  EXPECT_EQ(TrianglesDrawn(), kBoxTriangles);

  Restart();
  EXPECT_EQ(Graphics::Get().Capture().At(0, 0), ToPixel(kBlack));
}

TEST_F(GraphicsTest, ADeeperCameraDrawsItsLayerOverTheWorldUnlessItsFarPlaneIsZero) {
  constexpr Layer kArms{8};
  AddBox({0, 0, 2}, Vec3(1), kRed);
  AddBox({0, 0, 6}, Vec3(1), kGreen).Owner().SetLayer(kArms);
  camera.cullingMask = LayerMask::All().Without({kArms});
  Camera& front = Create().Add<Camera>();
  front.depth = 1;
  // The green box at 6 lies behind the red one at 2. It shows only because this camera clears the
  // depth but keeps the colours drawn before it.
  front.clear = CameraClear::Depth;
  front.cullingMask = {kArms};

  EXPECT_EQ(Camera::Main(), &camera);
  EXPECT_EQ(ColorAt(kForward), kGreen);
  front.farClip = 0;
  EXPECT_EQ(ColorAt(kForward), kRed);
}

TEST_F(GraphicsTest, ATargetShowsUprightInTheOverlayWithinItsClipRectangle) {
  AddBox({0, 1.5f, 5}, Vec3(2), kRed);
  camera.target = Texture::CreateTarget(64, 64);
  camera.backgroundColor = kClear;
  Graphics::Get().drawOverlay.Add([&](Overlay& overlay) {
    overlay.AddRect({{0, 0}, {320, 180}}, ToPixel(kBlue));
    overlay.AddRect({{0, 0}, {64, 64}}, kWhitePixel, camera.target);
    // Unclipped, this triangle would cover (150, 60) as well as (150, 40). The rectangle ends at y
    // = 50, so the lower point keeps the blue beneath.
    const OverlayVertex corners[] = {{{100, 0}}, {{900, 0}}, {{100, 900}}};
    overlay.AddTriangles(corners, std::array{0u, 1u, 2u}, nullptr, PixelRect{{100, 0}, {200, 50}});
  });

  const Image screen = Graphics::Get().Capture();
  // The box stands above the camera's axis, so an upright target shows red in its upper half and
  // lets the overlay's blue through its clear lower half.
  EXPECT_EQ(ToColor(screen.At(32, 14)), kRed);
  EXPECT_EQ(ToColor(screen.At(32, 50)), kBlue);
  EXPECT_EQ(screen.At(150, 40), kWhitePixel);
  EXPECT_EQ(ToColor(screen.At(150, 60)), kBlue);
  EXPECT_EQ(Graphics::Get().Capture(*camera.target).At(32, 50).a, 0);
}

TEST_F(GraphicsTest, CachedShadowsFollowTheirCastersAndAMovingCamera) {
  camera.clear = CameraClear::Sky;
  camera.Owner().SetEuler({60, 0, 0});
  const Vec3 spot(-200, 0, 150);
  // The floor casts no shadow, so only the other box, set towards the sun, can darken the spot.
  AddBox(spot - kUp, {8, 2, 8}, kWhite, Shading::Outdoor).castsShadow = false;
  Object& caster =
      AddBox(spot + daylight::kToSun * 9.0f, Vec3(2), kWhite, Shading::Outdoor).Owner();
  const auto drawnBrightness = [&] {
    const int before = Graphics::Get().Stats().shadowTriangles;
    const float brightness = ColorAt(spot).r;
    // Zero for both counts means that neither the last frame nor this capture drew shadow
    // triangles: the cached shadows were already complete.
    EXPECT_EQ(before + Graphics::Get().Stats().shadowTriangles, 0) << "left undone by the frames";
    return brightness;
  };
  const auto drawFrames = [&] {
    for (int frame = 0; frame < 3; ++frame) engine->RunFrame(kFrame, true);
  };

  for (float away = 160; away >= 0; away -= 8) {
    // Pitched down by 60 degrees from 5 above, the camera looks at the ground 5 / tan 60° ≈ 2.9
    // ahead, which at the end of the slide is the spot.
    camera.Owner().SetPosition(spot + Vec3(away, 5, -3));
    engine->RunFrame(kFrame, true);
  }
  drawFrames();
  const float shaded = drawnBrightness();
  caster.SetActive(false);
  drawFrames();
  const float sunlit = drawnBrightness();
  EXPECT_GT(sunlit, shaded + 0.15f);

  caster.SetActive(true);
  // From here no frames run between a change and its capture, so a single capture has to bring the
  // shadows up to date, to the very same brightness.
  EXPECT_EQ(ColorAt(spot).r, shaded);
  caster.SetPosition(caster.Position() + kForward * 30.0f);
  EXPECT_EQ(ColorAt(spot).r, sunlit);
}

TEST_F(GraphicsTest, ADoorSetBackInASunlitWallIsNotStreakedAlongItsReveal) {
  camera.clear = CameraClear::Sky;
  constexpr float kFace = 3.97f;
  AddBox({0, 0, 4}, {0.98f, 1.98f, 0.06f}, kWhite, Shading::Prop);
  // A wall 0.3 thick round a hole one metre by two, whose face lies 0.12 in front of the door's.
  const Vec3 wall(0, 0, 4);
  AddBox(wall + Vec3(-1.5f, 0, 0), {2, 4, 0.3f}, kWhite, Shading::Outdoor);
  AddBox(wall + Vec3(1.5f, 0, 0), {2, 4, 0.3f}, kWhite, Shading::Outdoor);
  AddBox(wall + Vec3(0, 1.5f, 0), {1, 1, 0.3f}, kWhite, Shading::Outdoor);
  RunFrames();
  const Image picture = Graphics::Get().Capture();
  for (const bool isLeftSide : {true, false}) {
    float darkest = 1;
    float brightest = 0;
    // These lines of samples run 0.03 inside the door's edges at 0.49 and 0.99, where a streak of
    // shadow from the wall would show as uneven brightness.
    for (float along = -0.4f; along <= 0.4f; along += 0.01f) {
      const Vec3 point = isLeftSide ? Vec3(-0.46f, along * 2, kFace) : Vec3(along, 0.96f, kFace);
      const float red = ToColor(PixelOf(picture, point)).r;
      darkest = std::min(darkest, red);
      brightest = std::max(brightest, red);
    }
    EXPECT_LT(brightest - darkest, 0.02f) << (isLeftSide ? "left" : "top");
  }
}

TEST_F(GraphicsTest, LevelsOfDetailDissolveWithoutShowingTheBackground) {
  Object& object = Create();
  // The levels end at distances 8 and 15: 6 shows the red one, 12 the green one, and 30 nothing.
  object.Add<MeshRenderer>(
      std::vector<MeshLevel>{{MakeBox(Vec3(4), kRed), 8}, {MakeBox(Vec3(4), kGreen), 15}});
  object.SetPosition({0, 0, 6});
  EXPECT_EQ(ColorAt(kForward), kRed);

  object.SetPosition({0, 0, 12});
  float lastGreen = 0;
  for (int frame = 0; frame < 35; ++frame) {
    RunFrames();
    const Color color = ColorAt(kForward);
    // Were the black background to show through in mid-change, red and green would add up to less
    // than one.
    EXPECT_NEAR(color.r + color.g, 1, 0.02f);
    EXPECT_NEAR(color.g, lastGreen, 0.1f) << "frame " << frame;
    lastGreen = color.g;
  }
  EXPECT_EQ(lastGreen, 1);

  object.SetPosition({0, 0, 30});
  RunFrames(2);
  EXPECT_EQ(TrianglesDrawn(), 0);
}

TEST_F(GraphicsTest, RoomsAreDrawnOnlyThroughOpenOpeningsAndLightWhatStandsInThem) {
  Room& hall = Create().Add<Room>();
  Room& study = Create().Add<Room>();
  hall.bounds = {{-3, -2, -3}, {3, 2, 3}};
  study.bounds = {{-3, -2, 3}, {3, 2, 9}};
  study.light = {1, 0, 0};
  bool isOpen = false;
  hall.openings = {{.bounds = {{-0.5f, -2, 2.9f}, {0.5f, 1, 3.1f}},
                    .leadsTo = study,
                    .isOpen = [&] { return isOpen; }}};
  AddBox({0, 0, 6}, Vec3(0.5f), kWhite, Shading::Prop);
  AddBox({2.5f, 0, 6}, Vec3(0.5f), kWhite, Shading::Prop);  // Beside the doorway's view.
  AddBox({0, 0, 20}, Vec3(1), kWhite, Shading::Outdoor);

  EXPECT_EQ(TrianglesDrawn(), 0);
  isOpen = true;
  EXPECT_EQ(TrianglesDrawn(), kBoxTriangles);
  EXPECT_GT(ColorAt(kForward).r, 0.7f);
  // The study's own light has no green in it, so even a white box shows none.
  EXPECT_EQ(ColorAt(kForward).g, 0);

  // This opening names no room and so gives on the outdoors, which adds the box at 20.
  study.openings = {{.bounds = {{-1, -1, 8.9f}, {1, 1, 9.1f}}}};
  EXPECT_EQ(TrianglesDrawn(), 2 * kBoxTriangles);

  camera.Owner().SetPose({0, 0, 25}, FromYaw(180));
  EXPECT_EQ(TrianglesDrawn(), kBoxTriangles) << "the window is opaque from the street";
  // The camera stands 25 - 9 = 16 from this window, within the new 30.
  study.openings[0].seenInFrom = 30;
  EXPECT_EQ(TrianglesDrawn(), 2 * kBoxTriangles);
}

TEST_F(GraphicsTest, AShutRoomAtTheEdgeOfTheViewStaysHiddenBeyondTheFarPlanesDistance) {
  // In depth this is 0.9 of the far distance, but in a straight line √(0.8² + 0.9²) ≈ 1.2 of it.
  // Judging the room by straight distance would pass it over and leave its box in view.
  const Vec3 centre = Vec3(0.8f, 0, 0.9f) * camera.farClip;
  AddBox(centre, Vec3(1), kWhite, Shading::Prop);
  EXPECT_EQ(TrianglesDrawn(), kBoxTriangles);
  Create().Add<Room>().bounds = {centre - 3.0f, centre + 3.0f};
  EXPECT_EQ(TrianglesDrawn(), 0);
}

TEST_F(GraphicsTest, AnOccluderLeavesOutWhatItHidesAndNothingThatShows) {
  constexpr Vec3 kSize{6, 4, 8};
  MeshRenderer& building = AddBox({0, 0, 10}, kSize, kWhite);
  building.Owner().SetRotation(FromYaw(30));
  Occluder& occluder =
      building.Owner().Add<Occluder>(std::vector<OccluderBox>{{.halfSize = kSize / 2.0f - 0.3f}});
  int hiddenCount = 0;
  for (const float x : {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f}) {
    for (const float z : {16.0f, 20.0f}) {
      const Color color{0.2f + 0.1f * x, 0.5f, 0.05f * z, 1};
      AddBox({x, 0.5f * x, z}, Vec3(0.8f), color);
    }
  }

  const struct Pose {
    Vec3 eye;
    Vec3 target;
  } kPoses[] = {
      {{0, 0, 0}, {0, 0, 10}},
      {{3, 1, 2}, {0, 0, 18}},
      {{0, 9, -2}, {0, 0, 18}},
      {{-4.1f, 0, 10.1f}, {6.9f, 0, 29}},  // Along a wall that reaches behind the eye.
      {{0, 0, 10}, {0, 0, 20}},            // Inside, where nothing is hidden.
      {{0, 0, 30}, {0, 0, 0}},
  };
  for (const Pose& pose : kPoses) {
    camera.Owner().SetPosition(pose.eye);
    camera.Owner().LookAt(pose.target);
    const Image occluded = Graphics::Get().Capture();
    const int drawn = Graphics::Get().Stats().triangles;
    occluder.SetEnabled(false);
    const Image whole = Graphics::Get().Capture();
    const int drawnWhole = Graphics::Get().Stats().triangles;
    occluder.SetEnabled(true);

    SCOPED_TRACE(testing::Message()
                 << "from " << pose.eye.x << " " << pose.eye.y << " " << pose.eye.z);
    // Pictures with and without the occluder must agree in every pixel, which catches a box hidden
    // by mistake. The count after the loop catches an occluder that hides next to nothing.
    EXPECT_TRUE(std::ranges::equal(occluded.Pixels(), whole.Pixels()));
    EXPECT_LE(drawn, drawnWhole);
    if (drawn < drawnWhole) ++hiddenCount;
  }
  EXPECT_GE(hiddenCount, 3);

  // Seen aslant, the building begins at its side wall, beyond where its front wall's plane runs.
  camera.Owner().SetPosition({3, 1, 2});
  camera.Owner().LookAt({0, 0, 18});
  const OcclusionMap map(camera, Graphics::Get().stage.occluders);
  const auto boxAt = [&](Vec3 local) {
    const Vec3 centre = building.Owner().Position() + FromYaw(30) * local;
    return Bounds{centre - 0.1f, centre + 0.1f};
  };
  // At 2.85 the small box lies between the occluder's side at 2.7 and the building's at 3, on the
  // side facing the camera. The next one lies on the far side, behind the occluder's bulk.
  EXPECT_FALSE(map.Hides(boxAt({2.85f, 0, 0})));
  EXPECT_TRUE(map.Hides(boxAt({-2.85f, 0, 1})));
}

TEST_F(GraphicsTest, AnOutlineRingsItsObjectAndAGlowHalosItWithoutTintingIt) {
  // At four times the size, the point 0.01 beyond the box's edge lies four times as many pixels
  // away from it.
  Window::Get().Resize({1280, 720});
  MeshRenderer& box = AddBox({0, 0, 5}, Vec3(2), kRed);
  const Vec3 justOutside(1.01f, 0, 4);
  MeshOutline& outline = box.Owner().Add<MeshOutline>();
  EXPECT_EQ(ColorAt(justOutside), kWhite);
  EXPECT_EQ(ColorAt(kForward), kRed);

  outline.SetEnabled(false);
  EXPECT_EQ(ColorAt(justOutside), kBlack);
  ASSERT_EQ(box.materials.size(), 1u);
  box.materials.push_back(MakeMaterial(Shading::Glow));
  box.materials[1]->SetColor("_Color", {0, 1, 0, 0.5f});
  box.materials[1]->SetColor("_EmissionColor", {0, 1, 0, 1});
  EXPECT_EQ(ColorAt(kForward), kRed);
  EXPECT_GT(ColorAt(justOutside).g, 0.3f);
  EXPECT_EQ(ColorAt({1.4f, 0, 4}), kBlack);

  // An outline still rings a glowing object, inside its halo.
  outline.SetEnabled(true);
  EXPECT_EQ(ColorAt(justOutside), kWhite);
  EXPECT_EQ(ColorAt(kForward), kRed);
}

TEST_F(GraphicsTest, ASkinnedMeshFollowsBonesPosedJustBeforeTheDraw) {
  ShapeBuilder shapes(Shading::Unlit);
  shapes.FollowBones({});
  shapes.AddBox(Vec3(-0.5f), Vec3(0.5f), {.color = kRed});
  Object& body = Create();
  body.SetPosition({0, 0, 5});
  Object& bone = body.AddChild("bone");
  auto& renderer = body.Add<SkinnedMeshRenderer>(Mesh::Create(shapes.Build()));
  renderer.BindBones({&bone});
  // The bone moves only when the capture is under way, so its pose has to be read after this
  // callback. The box then spans 1 to 2 and leaves the middle black.
  renderer.willDraw.Add([&] { bone.SetLocalPosition({1.5f, 0, 0}); });

  EXPECT_EQ(ColorAt({1.5f, 0, 5}), kRed);
  EXPECT_EQ(ColorAt({0, 0, 5}), kBlack);
}

TEST_F(GraphicsTest, SpritesLinesParticlesAndASpotLightShow) {
  Image redThenGreen(4, 1, ToPixel(kRed));
  // The sprite is 2 wide about x = -3, so red covers -4 to -3 and green -3 to -2.
  redThenGreen.Paste(Image(2, 1, ToPixel(kGreen)), 2, 0);
  Object& sign = Create();
  sign.SetPosition({-3, 0, 5});
  sign.Add<SpriteRenderer>(Texture::Create(redThenGreen), Vec2(2));
  auto& line = Create().Add<LineRenderer>();
  line.points = {{0, 2, 5}, {2, 2, 5}, {2, 1, 5}};
  line.width = 0.3f;
  Object& smoke = Create();
  smoke.SetPosition({3, -1, 5});
  auto& particles = smoke.Add<ParticleSystem>(ParticleSettings{.rate = 30, .speed = 0});
  AddBox({0, 0, 5}, Vec3(1), {0.4f, 0.4f, 0.4f, 1});
  RunSeconds(1);

  EXPECT_EQ(ColorAt({-3.7f, 0, 5}), kRed);
  EXPECT_EQ(ColorAt({-2.3f, 0, 5}), kGreen);
  EXPECT_EQ(ColorAt({2, 1.5f, 5}), kWhite);
  EXPECT_GT(ColorAt(smoke.Position()).r, 0.8f);
  camera.Owner().Add<SpotLight>();
  // The box's own grey is 0.4, so passing 0.55 takes light from the spot.
  EXPECT_GT(ColorAt(kForward).r, 0.55f);

  particles.Stop();
  RunSeconds(1.1f);
  EXPECT_EQ(particles.ParticleCount(), 0);
}

TEST_F(GraphicsTest, SwitchingTheSunOffLeavesOnlyTheLightOfTheSky) {
  const Vec3 box(0, 0, 5);
  AddBox(box, Vec3(1), kWhite, Shading::Prop).Owner().SetRotation(FromYaw(150));
  Object& sun = Create("sun");
  sun.Add<Sunlight>();
  RunFrames();
  const float sunlit = ColorAt(box).r;
  sun.SetActive(false);
  RunFrames();
  const float unlit = ColorAt(box).r;
  sun.Destroy();
  RunFrames();

  EXPECT_LT(unlit, sunlit - 0.05f);
  // Switched off, a sun darkens the scene; destroyed, it gives the light back, since a scene
  // without a Sunlight is sunlit.
  EXPECT_EQ(ColorAt(box).r, sunlit);
}

TEST_F(GraphicsTest, ParticlesFadeAsTheyNearTheEye) {
  Object& smoke = Create();
  auto& particles = smoke.Add<ParticleSystem>(ParticleSettings{.rate = 30, .speed = 0});
  const auto brightness = [&](float distance) {
    smoke.SetPosition(kForward * distance);
    particles.Play();
    RunSeconds(0.5f);
    const float red = ColorAt(smoke.Position()).r;
    particles.Stop();
    // Particles already out live on after Stop, so they are given time to vanish before the next
    // distance is tried.
    RunSeconds(1.1f);
    return red;
  };

  EXPECT_GT(brightness(5), 0.8f);
  EXPECT_LT(brightness(0.9f), 0.05f);
}

}  // namespace
}  // namespace morvane
