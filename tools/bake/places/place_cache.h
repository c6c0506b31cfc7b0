#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace morvane {

/// Keeps what each plan was baked into, so that a change to one plan redoes only that place.
class PlaceCache {
 public:
  /// `inputList` names, one to a line, every file on which the bake depends.
  PlaceCache(std::filesystem::path folder, const std::filesystem::path& inputList);

  /// Copies the place's files out of the cache, or else calls `bake` and keeps what that wrote.
  void Provide(const std::string& placeId, const std::function<void()>& bake) const;

 private:
  std::filesystem::path folder_;
  /// The contents of the inputs that all places share.
  std::string shared_;
};

}  // namespace morvane
