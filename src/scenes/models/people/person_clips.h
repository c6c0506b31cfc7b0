#pragma once

#include "platform/animation/clip.h"
#include "platform/storage/data_file.h"

namespace morvane {

/// Turns the poses of one entry of data/people/clips.json into tracks for a person's bones.
Clip ReadPersonClip(const DataNode& file, std::string_view name);

}  // namespace morvane
