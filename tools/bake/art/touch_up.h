#pragma once

#include "platform/render/image.h"

namespace morvane {

/// The picture on a larger sheet, with a band of ink `width` pixels wide around its shape.
Image WithOutline(const Image& picture, int width, Color ink);

/// Gives the clear pixels the mean colour of the shape's edge, so that filtering, which mixes
/// them in, leaves no dark fringe.
void BleedEdgeColor(Image& picture);

}  // namespace morvane
