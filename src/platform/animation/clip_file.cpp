/*
 * Builds clips from data tables and checks their times against the clip's length. The outline
 * comes first, because AddCurveKey and CloseCurve need `seconds` and `loops` to be set.
 */
#include "platform/animation/clip_file.h"

#include <algorithm>

namespace morvane {

Clip ReadClipOutline(const DataNode& table) {
  Clip clip{.seconds = table["seconds"].As<float>(), .loops = table.Or("loops", false)};
  if (clip.seconds <= 0) table["seconds"].Fail("must be above 0");
  if (table.Has("events")) {
    for (const auto& [name, time] : table["events"].Members()) {
      clip.events.push_back({time.As<float>(), name});
      if (clip.events.back().time > clip.seconds) time.Fail("lies beyond the clip's end");
    }
    // Stable, so events at the same time keep the order in which they were read.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  }
  // Travel is not closed even for a loop: MoveRoot adds its end value for each round, and a return
  // to the start would cancel that.
  if (table.Has("travel")) {
    for (const DataNode& key : table["travel"].Items()) {
      AddCurveKey(clip.travel, clip, key, key["to"].As<Vec3>());
    }
  }
  return clip;
}

void AddCurveKey(Curve& curve, const Clip& clip, const DataNode& key, Vec3 value) {
  const auto time = key["at"].As<float>();
  if (time > clip.seconds) key["at"].Fail("lies beyond the clip's end");
  if (!curve.IsEmpty() && time <= curve.keys.back().time) key["at"].Fail("is out of order");
  curve.keys.push_back({time, value});
}

void CloseCurve(Curve& curve, const Clip& clip) {
  if (!clip.loops || curve.IsEmpty()) return;
  // A 2-second loop with keys at 0 and 1 gains a third at 2 with the first one's value, as Cyclic
  // requires.
  curve.keys.push_back({clip.seconds, curve.keys.front().value});
  curve.shape = CurveShape::Cyclic;
}

Clip ReadClip(const DataNode& table) {
  table.AllowOnly({"seconds", "loops", "events", "travel", "tracks"});
  Clip clip = ReadClipOutline(table);
  for (const auto& [target, keys] : table["tracks"].Members()) {
    ClipTrack track{.target = target};
    for (const DataNode& key : keys.Items()) {
      key.AllowOnly({"at", "move", "turn"});
      // A key without "move" or "turn" sets that curve to zero at its time; it does not hold the
      // previous value.
      AddCurveKey(track.offset, clip, key, key.Or("move", Vec3()));
      AddCurveKey(track.turn, clip, key, key.Or("turn", Vec3()));
    }
    CloseCurve(track.offset, clip);
    CloseCurve(track.turn, clip);
    clip.tracks.push_back(std::move(track));
  }
  return clip;
}

}  // namespace morvane
