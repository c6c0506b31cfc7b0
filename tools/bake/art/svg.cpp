/*
 * Renders SVG text to an Image by having librsvg draw through Cairo into the image's own pixel
 * memory, then converting each pixel in place. Texts find their fonts through fontconfig, so
 * AddSvgFont has to run before the drawings that use the font. Both report failure by throwing
 * FatalError.
 */
#include "bake/art/svg.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "platform/log.h"

namespace morvane {
namespace {

// Cairo's pixels are premultiplied, and laid out as blue, green, red, alpha.
Pixel FromCairo(Pixel pixel) {
  // Leaves early because the colour is divided by alpha below.
  if (pixel.a == 0) return {};
  const Color color = ToColor(pixel);
  // Half-clear red arrives as bytes 0, 0, 128, 128: swapping ends and dividing by alpha gives full
  // red at alpha 128.
  return ToPixel({Vec3(color.b, color.g, color.r) / color.a, color.a});
}

}  // namespace

void AddSvgFont(const std::filesystem::path& file) {
  if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str()))) {
    throw FatalError("cannot read the font {}", file.string());
  }
}

Image RenderSvg(std::string_view svg, std::string_view name, float scale) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!drawing) throw FatalError("{}: {}", name, error->message);

  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &width, &height)) {
    throw FatalError("{}: the drawing needs a width and a height", name);
  }
  // Rounding up keeps a partly covered last row or column: 10.2 units at scale 2 take 21 pixels.
  const RsvgRectangle viewport{0, 0, std::ceil(width * scale), std::ceil(height * scale)};
  Image image(viewport.width, viewport.height);

  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.Pixels().data()), CAIRO_FORMAT_ARGB32, image.Width(),
      image.Height(), image.Width() * sizeof(Pixel));
  cairo_t* context = cairo_create(surface);
  const bool isDrawn = rsvg_handle_render_document(drawing.get(), context, &viewport, &error);
  // Released before the check, so that the throw leaks neither.
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  if (!isDrawn) throw FatalError("{}: {}", name, error->message);

  for (Pixel& pixel : image.Pixels()) pixel = FromCairo(pixel);
  return image;
}

}  // namespace morvane
