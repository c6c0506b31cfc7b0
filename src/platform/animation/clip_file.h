#pragma once

#include "platform/animation/clip.h"
#include "platform/storage/data_file.h"

namespace morvane {

/// Reads a clip without its tracks: "seconds", "loops", "events" ({name: time}) and "travel" (a
/// list of {"at": time, "to": place}).
Clip ReadClipOutline(const DataNode& table);

/// Adds a key at the time "at" of `key`, which must lie after the last and within the clip.
void AddCurveKey(Curve& curve, const Clip& clip, const DataNode& key, Vec3 value);

/// For a clip that loops, ends the curve as it began.
void CloseCurve(Curve& curve, const Clip& clip);

/// Reads the outline, and "tracks": for each target a list of {"at", "move", "turn"}.
Clip ReadClip(const DataNode& table);

}  // namespace morvane
