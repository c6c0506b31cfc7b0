#pragma once

#include <filesystem>
#include <string_view>

#include "platform/render/image.h"

namespace morvane {

/// Lets drawings use the font in their texts, by its family name.
void AddSvgFont(const std::filesystem::path& file);

/// At `scale` pixels for each unit of the drawing's width and height. Throws FatalError, which
/// names the drawing, when it is malformed.
Image RenderSvg(std::string_view svg, std::string_view name, float scale);

}  // namespace morvane
