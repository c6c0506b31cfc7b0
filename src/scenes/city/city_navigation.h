#pragma once

#include <string>
#include <string_view>

namespace morvane {

/// The city's navigation meshes, as the bake left them.
class CityNavigation {
 public:
  static constexpr std::string_view kPersonAsset = "navigation/person.bin";
  static constexpr std::string_view kCarAsset = "navigation/car.bin";

  /// Reads the baked files, on any thread.
  CityNavigation();

  void Build() const;

 private:
  std::string person_;
  std::string car_;
};

}  // namespace morvane
