#pragma once

#include <map>
#include <string>

#include "platform/storage/data_file.h"
#include "scenes/models/shape_builder.h"

namespace morvane {

/// Colours that a table may give by name, so that one hat or collar suits every wearer.
using Palette = std::map<std::string, Color, std::less<>>;

/// The "color" of a table ("#RRGGBB" or a name of the palette), with its optional "shade", "gloss"
/// and "glow".
Surface ReadSurface(const DataNode& table, const Palette& palette);

/// Models a small thing from a list of simple solids. data/people/props.json explains the format.
void AddPieces(ShapeBuilder& shapes, const DataNode& pieces, const Palette& palette = {});

/// What hands hold: the tools and weapons of data/people/props.json.
class Props {
 public:
  /// The grip is at the origin, with the thumb's side up and the forearm pointing along +z.
  MeshPtr Model(std::string_view name);

 private:
  DataNode table_ = DataNode::Load("people/props.json");
  std::map<std::string, MeshPtr, std::less<>> models_;
};

}  // namespace morvane
