/*
 * Checks the way from marked-up text to styled letters, lines and pixels, and then how images are
 * filled, rounded and masked on the captured screen. The text tests need no user interface and
 * work on values. The drawing test compares single points of a picture with the exact face colour.
 */
#include "platform/render/graphics.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/typeface.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/world_text.h"
#include "support/ui_test.h"

namespace morvane {
namespace {

constexpr TextStyle kStyle{.font = "body", .size = 20};
constexpr Color kRed = Rgb(0xFF0000);

TEST(RichText, TagsStyleTheLettersAndAnythingElseIsShown) {
  const auto letters = ReadRichText(
      "<line-height=60%>a<size=50%><color=#FF0000><b>b</b></color>c<sprite=12><i>", 20);
  // The letters a, b and c, the sprite, and the three characters of the tag that is not known.
  ASSERT_EQ(letters.size(), 7u);
  EXPECT_FLOAT_EQ(letters[0].lineHeight, 0.6f);
  EXPECT_EQ(letters[0].size, 20);
  EXPECT_TRUE(letters[1].isBold && letters[1].color == kRed && letters[1].size == 10);
  // The closing tags end bold and colour, but the size was never closed and stays at half of 20.
  EXPECT_TRUE(!letters[2].isBold && !letters[2].color && letters[2].size == 10);
  EXPECT_EQ(letters[3].sprite, 12);
  EXPECT_EQ(letters[4].character, U'<');
}

TEST(RichText, ATextWrapsBetweenWordsAndShrinksToFit) {
  const Typeface typeface(kStyle.font);
  const auto letters = ReadRichText("steal steal steal", kStyle.size);
  // A width of 0 sets no limit, which gives the length of the unbroken line.
  const Vec2 oneLine = LayOutText(letters, typeface, kStyle, 0).size;

  // One unit too narrow for a single line, so the text breaks once.
  const Vec2 wrapped = FitText(letters, typeface, kStyle.Wrapped(), {oneLine.x - 1, 500}).size;
  EXPECT_NEAR(wrapped.y, 2 * oneLine.y, 0.01);
  const Vec2 shrunk = FitText(letters, typeface, kStyle, {oneLine.x * 0.7f, 500}).size;
  EXPECT_LE(shrunk.x, oneLine.x * 0.7f);
  // The text must not shrink much further than the width demands.
  EXPECT_GT(shrunk.x, oneLine.x * 0.6f);
}

TEST(RichText, ARasterizedTextHasItsFaceAndItsInk) {
  const Image image =
      RasterizeText("I", {.font = "title", .size = 60, .color = kRed, .outline = 4});
  std::vector<Pixel> solid;
  for (int x = 0; x < image.Width(); ++x) {
    // Walks along the middle row and leaves out the soft edges, which are not fully opaque. The
    // row enters through the black outline, and halfway it is in the red face.
    if (const Pixel pixel = image.At(x, image.Height() / 2); pixel.a == 255) solid.push_back(pixel);
  }
  ASSERT_GT(solid.size(), 10u);
  EXPECT_EQ(solid.front(), ToPixel(kBlack));
  EXPECT_EQ(solid[solid.size() / 2], ToPixel(kRed));
}

using DrawingTest = UiTest;

TEST_F(DrawingTest, FillsCornersAndMasksShowOnTheScreen) {
  const auto add = [&](Object& parent, Vec2 centre, float radius) -> UiImage& {
    return AddRect(parent, "image", CenteredOn(anchor::kBottomLeft, centre, {100, 100}))
        .Add<UiImage>(Plate{.face = {kRed}, .radius = radius});
  };
  // Spans 50 to 150, so a fill of 0.7 ends at 120: 115 is red and 125 is not. The point (53, 53)
  // is cut off by the rounded corner.
  add(canvas, {100, 100}, 30).fillAmount = 0.7f;
  UiImage& dial = add(canvas, {300, 100}, 0);
  dial.fillMode = UiImage::FillMode::Clockwise;
  // A quarter from the top clockwise fills the upper right part. The point (345, 145) is in that
  // part of the square but outside the circle within it.
  dial.fillAmount = 0.25f;
  Object& mask = AddRect(canvas, "mask", At(anchor::kBottomLeft, {500, 0}, {100, 100}));
  mask.Get<UiRect>().clipsChildren = true;
  // Centred on the mask's left edge at 500, so the half from 450 to 500 must not show.
  add(mask, {0, 50}, 0);

  const Image screen = Graphics::Get().Capture();
  const auto isRed = [&](Vec2 point) {
    const Size2 pixel = Ui::Get().ToPixels(point);
    return screen.At(pixel.x, pixel.y) == ToPixel(kRed);
  };
  EXPECT_TRUE(isRed({52, 100}) && isRed({115, 100}));
  EXPECT_FALSE(isRed({53, 53}) || isRed({125, 100}));
  EXPECT_TRUE(isRed({320, 120}));
  EXPECT_FALSE(isRed({320, 80}) || isRed({280, 120}) || isRed({345, 145}));
  EXPECT_TRUE(isRed({510, 50}));
  EXPECT_FALSE(isRed({490, 50}));
}

}  // namespace
}  // namespace morvane
