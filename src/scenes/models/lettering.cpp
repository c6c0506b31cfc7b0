/*
 * Draws the text into an image, fits that into the space without distorting it and adds it to the
 * shapes as a picture.
 */
#include "scenes/models/lettering.h"

#include "platform/ui/world_text.h"

namespace morvane {

void AddLettering(ShapeBuilder& shapes, std::string_view text, Vec3 centre, Vec2 space,
                  const Surface& surface) {
  const float pixelsPerEm = shapes.ByLod(96.0f, 40.0f, 20.0f);
  // The ink is dark enough to stay dark when the surface's colour tints the picture.
  Image image = RasterizeText(text, {.font = "title",
                                     .size = pixelsPerEm,
                                     .outline = pixelsPerEm * 0.015f,
                                     .drop = pixelsPerEm * 0.05f,
                                     .ink = Rgb(0x2A1C28)});
  const Vec2 pixels(image.Width(), image.Height());
  // Metres per pixel along each axis, of which the smaller is used: 400 by 100 pixels in a space
  // of 2 by 1 give 0.005 and 0.01, so the sign becomes 2 by 0.5.
  const Vec2 fits = space / pixels;
  Surface paint = surface.With(Occlusion::None);
  // A shading that the surface names itself wins over the decal.
  paint.shading = surface.shading.value_or(Shading::Decal);
  shapes.AddPicture(centre, pixels * std::min(fits.x, fits.y),
                    Texture::Create(std::move(image), {.hasMipmaps = true}), paint);
}

}  // namespace morvane
