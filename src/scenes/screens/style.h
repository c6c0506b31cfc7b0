#pragma once

#include "platform/ui/text_style.h"
#include "platform/ui/ui_image.h"

/// The look of the screens: violet night, gold loot, cream price tags.
namespace morvane::style {

inline constexpr Color kInk = Rgb(0x1A1240);
inline constexpr Color kWellColor = Rgb(0x1E1650);
inline constexpr Color kOnCard = Rgb(0x5A4585);
inline constexpr Color kOnPanel = Rgb(0xD5CCFF);
inline constexpr Color kGold = Rgb(0xFFE14D);
inline constexpr Color kDimmed = Rgb(0x1A1240, 0.72f);

/// Between the screen's edge and what lies along it.
inline constexpr float kMargin = 16;
inline constexpr float kGap = 14;

/// The colours of a button, which say what it does.
struct Role {
  Gradient face;
  Color lip;
};

/// Play, buy, sell, claim, use.
inline constexpr Role kGo{{Rgb(0x9BF556), Rgb(0x2DBE48)}, Rgb(0x17853A)};
/// Only for what shows a video, together with the clapper.
inline constexpr Role kVideo{{Rgb(0xFF82DC), Rgb(0xDB2FB4)}, Rgb(0x951C86)};
inline constexpr Role kNavigate{{Rgb(0x62D6FF), Rgb(0x2488F2)}, Rgb(0x1857BC)};
inline constexpr Role kActive{{Rgb(0xFFE75C), Rgb(0xFFAE1A)}, Rgb(0xCC7000)};
/// Close, delete, brake.
inline constexpr Role kStop{{Rgb(0xFF8270), Rgb(0xEB3346)}, Rgb(0xA51C3C)};
inline constexpr Role kUtility{{Rgb(0x7F6BF0), Rgb(0x5340C4)}, Rgb(0x372890)};

constexpr Plate ButtonPlate(const Role& role, float radius = 18) {
  return {.face = role.face,
          .radius = radius,
          .outline = 3,
          .highlight = 3,
          .lip = 7,
          .lipColor = role.lip,
          .shadow = 4,
          .gloss = radius < Plate::kRound ? 0.38f : 0,
          .ink = kInk};
}

constexpr Plate CardPlate(const Role& paper) {
  return {
      .face = paper.face, .radius = 20, .outline = 3, .lip = 6, .lipColor = paper.lip, .ink = kInk};
}

constexpr Plate Ringed(Plate plate, Color color = kWhite) {
  plate.ring = 4;
  plate.ringColor = color;
  return plate;
}

/// Flat, with an ink outline: behind an icon, or a bar's track.
constexpr Plate Tile(Gradient face, float radius = 16) {
  return {.face = face, .radius = radius, .outline = 3, .ink = kInk};
}

inline constexpr Plate kPanel{.face = {Rgb(0x4A37A3), Rgb(0x2C2068)},
                              .radius = 28,
                              .outline = 4,
                              .highlight = 4,
                              .lip = 7,
                              .lipColor = Rgb(0x221858),
                              .shadow = 8,
                              .ink = kInk};
/// Sunk into a panel: lists, bar tracks and the HUD's plates.
inline constexpr Plate kWell = Tile({kWellColor}, 18);
inline constexpr Plate kCard = CardPlate({{Rgb(0xFFFBEF), Rgb(0xFFECC4)}, Rgb(0xE3BF85)});
inline constexpr Plate kSelectedCard =
    Ringed(CardPlate({{Rgb(0xFFF3A0), Rgb(0xFFCF3F)}, Rgb(0xE8960C)}));
inline constexpr Plate kLockedCard = CardPlate({{Rgb(0xDDD6F7), Rgb(0xC1B7EA)}, Rgb(0x988BD0)});

/// White with an ink outline: titles (38-48), buttons and names (23-36), captions (20).
constexpr TextStyle Title(float size) {
  constexpr float kLarge = 38;
  const float ink = size >= kLarge ? 4 : 2;
  return {.font = "title", .size = size, .outline = ink + 0.5f, .drop = ink, .ink = kInk};
}

/// Ink on a card.
constexpr TextStyle CardTitle(float size) {
  return {.font = "title", .size = size, .color = kInk, .align = anchor::kLeft};
}

inline constexpr TextStyle kCaption = Title(20);
inline constexpr TextStyle kBody{.font = "body", .size = 22, .color = Rgb(0xF1EDFF), .wraps = true};
inline constexpr TextStyle kCardBody = kBody.Colored(kOnCard).Aligned(anchor::kLeft);

}  // namespace morvane::style
