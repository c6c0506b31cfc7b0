#pragma once

#include <optional>

#include "platform/ui/graphic.h"
#include "platform/ui/picture.h"

namespace morvane {

/// A rounded rectangle in relief, sharp at any size: the stuff of panels, buttons, cards and bars.
/// Measures are in units; a part whose measure is 0 is left out.
struct Plate {
  static constexpr float kRound = 10000;

  Gradient face;
  /// Limited to half the shorter side, so kRound makes a disc or a pill.
  float radius = 0;
  float outline = 0;
  /// A light edge along the top of the face.
  float highlight = 0;
  /// A darker edge below the face, which makes it look thick.
  float lip = 0;
  Color lipColor = kBlack;
  /// How far the hard shadow drops.
  float shadow = 0;
  /// The share of the face, from the top, that carries a sheen.
  float gloss = 0;
  /// A band around the outside.
  float ring = 0;
  Color ringColor = kWhite;
  /// Of the outline and the shadow.
  Color ink = kBlack;
};

/// Shows a plate, a picture, or a picture on a plate, whole or partly filled.
class UiImage : public Graphic {
 public:
  enum class FillMode { Rightwards, Upwards, Clockwise };

  UiImage() = default;
  explicit UiImage(Picture shown) : picture(std::move(shown)) {}
  explicit UiImage(const Plate& shown) : plate(shown) {}

  /// Sizes the rectangle as the picture was drawn, at two pixels a unit.
  void SetNativeSize();

  void Draw(Painter& painter, const Box2& box) override;

  Picture picture;
  std::optional<Plate> plate;
  /// The picture is fitted into the rectangle rather than stretched over it.
  bool keepsAspect = true;
  /// Nine-slice: a border of this many units keeps its size while the rest stretches.
  float border = 0;

  /// From 0 to 1. Clockwise starts at the top, and of a plate shows the face alone, as a disc.
  float fillAmount = 1;
  FillMode fillMode = FillMode::Rightwards;

 private:
  void DrawPlate(Painter& painter, const Box2& box) const;
  void DrawPicture(Painter& painter, Box2 box) const;
  /// The filled part of a unit square.
  Box2 FilledShare() const;
};

}  // namespace morvane
