/*
 * Spares a place from being baked again while its inputs are unchanged. The key is a hash of the
 * shared inputs and the place's own plan, and each key has a folder under the place's id. Provide
 * copies files out of that folder on a hit and into it after a bake, then prunes old versions.
 */
#include "bake/places/place_cache.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/storage/files.h"
#include "scenes/city/building_layout.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

constexpr size_t kVersionsKept = 6;

// The palette lies among the plans but counts as shared, so a change to it gives all places new
// keys.
bool IsPlan(const fs::path& file) {
  return file.parent_path().filename() == "plans" && file.stem() != "palette";
}

void ForgetOldVersions(const fs::path& folder) {
  std::vector<fs::directory_entry> versions{fs::directory_iterator(folder), {}};
  std::ranges::sort(versions, std::greater(),
                    [](const fs::directory_entry& version) { return version.last_write_time(); });
  for (size_t index = kVersionsKept; index < versions.size(); ++index) remove_all(versions[index]);
}

}  // namespace

PlaceCache::PlaceCache(fs::path folder, const fs::path& inputList) : folder_(std::move(folder)) {
  std::ifstream lines(inputList);
  for (std::string input; std::getline(lines, input);) {
    if (!IsPlan(input)) shared_ += ReadFile(input).value_or("");
  }
}

void PlaceCache::Provide(const std::string& placeId, const std::function<void()>& bake) const {
  const size_t key = std::hash<std::string>()(shared_ + ReadAsset("data/" + PlanFile(placeId)));
  const fs::path version = folder_ / placeId / std::to_string(key);
  // Written after both copies, so a version whose copying was interrupted is not taken for
  // complete.
  const fs::path done = version / "done";
  const bool isKept = exists(done);
  if (!isKept) bake();

  create_directories(version);
  for (const std::string& asset : {BuildingMeshAsset(placeId), BuildingLayoutAsset(placeId)}) {
    const fs::path baked = AssetPath(asset);
    const fs::path kept = version / baked.filename();
    copy_file(isKept ? kept : baked, isKept ? baked : kept, fs::copy_options::overwrite_existing);
  }
  // Replacing the mark also dates the folder.
  ReplaceFile(done, "");
  ForgetOldVersions(version.parent_path());
}

}  // namespace morvane
