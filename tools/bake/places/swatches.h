#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/storage/data_file.h"
#include "scenes/models/surface.h"

namespace morvane {

/// The named colours of data/plans/palette.json.
class Swatches {
 public:
  Swatches();

  /// Reads a colour's name or "#RRGGBB", which a pattern may follow: "oak planks".
  Surface Read(const DataNode& node) const;
  /// The member `key`, or what `fallback` describes when there is none.
  Surface Read(const DataNode& table, std::string_view key, const std::string& fallback) const;
  std::optional<Color> ColourIfAny(const DataNode& table, std::string_view key) const;
  /// Reads one, or a list of them.
  std::vector<Surface> ReadAll(const DataNode& node) const;
  /// For the colours that the code itself names.
  Surface Named(const std::string& description) const;

 private:
  std::optional<Surface> Parse(const std::string& description) const;

  std::map<std::string, Color> colours_;
};

}  // namespace morvane
