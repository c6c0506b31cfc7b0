/*
 * Loads each model that models.json names and compares the result with its entry there, and also
 * looks for its icon and its line in the credits. An entry added without either of these fails
 * here. A name that the data lacks must throw instead of giving an empty result.
 */
#include "scenes/models/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/storage/data_file.h"
#include "platform/storage/files.h"

namespace morvane {
namespace {

TEST(Catalogue, EveryModelSurvivesTheBakeAtItsSizeWithAnIconAndACredit) {
  Catalogue catalogue;
  const std::string credits = ReadAsset("credits/furniture.txt");
  for (const auto& [name, entry] : DataNode::Load("models.json")["models"].Members()) {
    SCOPED_TRACE(name);
    const MeshPtr model = catalogue.Model(name);
    const auto size = entry["size"].As<Vec3>();
    // The tolerance grows with the diagonal: for a size of (3, 4, 0), whose length is 5, the sizes
    // may differ by less than 0.75.
    EXPECT_LT(glm::distance(model->LocalBounds().Size(), size), 0.15f * glm::length(size));
    EXPECT_LT(model->TriangleCount(), 2 * entry["triangles"].As<int>());

    const Image icon = catalogue.Icon(name)->ReadImage();
    // Only fully opaque pixels count, so an icon that came out blank fails.
    EXPECT_GT(std::ranges::count(icon.Pixels(), 255, &Pixel::a), 300);
    // The two spaces and the colon keep a name from matching inside a longer one.
    EXPECT_NE(credits.find("  " + name + ": "), std::string::npos);
  }
}

TEST(Catalogue, RefusesAnUnknownName) {
  EXPECT_THROW(Catalogue().Model("Time machine"), FatalError);
  EXPECT_THROW(Catalogue().Icon("Time machine"), FatalError);
}

}  // namespace
}  // namespace morvane
