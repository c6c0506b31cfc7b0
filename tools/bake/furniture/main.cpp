// Bakes the catalogue: the models of data/models.json, those that we generate, and their icons.

#include <fmt/format.h>

#include <cstdio>

#include "generated_loot.h"
#include "import_obj.h"
#include "platform/scene/jobs.h"
#include "platform/storage/files.h"
#include "polish.h"
#include "save_model.h"
#include "simplify.h"

namespace morvane {
namespace {

/// A recipe with the model that it names.
struct Order {
  Recipe recipe;
  // This pointer and the next lead into the map of libraries, which has to outlive the orders.
  const Library* library;
  const LibraryEntry* entry;
};

// Resolves the names in all recipes before the first model is baked. Errors are reported against
// the recipe's "from" node, where both names stand.
std::vector<Order> ReadOrders(const DataNode& models,
                              const std::map<std::string, Library>& libraries) {
  std::vector<Order> orders;
  for (const auto& [name, node] : models.Members()) {
    Recipe recipe = ReadRecipe(name, node);
    if (!libraries.contains(recipe.library)) node["from"].Fail("no such library");
    const Library& library = libraries.at(recipe.library);
    const LibraryEntry* entry = library.Find(recipe.id);
    if (!entry) node["from"].Fail("the library has no such model");
    orders.push_back({std::move(recipe), &library, entry});
  }
  return orders;
}

// The order of steps matters. Simplify measures the visibility by which ColourCorners finds the
// main finish, and numbers the parts that ShadeCorners smooths within. FaceOutwards must come
// before ShadeCorners, which takes its normals from the winding. The archive is opened afresh for
// each order because bakes run in parallel and an Archive may not be shared between threads.
void Bake(const Order& order) {
  Soup soup = ImportObj(Archive(order.library->File()), *order.entry, order.recipe);
  Simplify(soup, order.recipe.triangles);
  FaceOutwards(soup);
  ShadeCorners(soup);
  ColourCorners(soup, order.recipe);
  SaveModel(order.recipe.name, soup);
}

// Lists the orders under their library, in the order of the table. A library that no recipe uses
// still gets its credit and licence.
std::string Credits(const DataNode& libraries, const std::vector<Order>& orders) {
  std::string text =
      "Furniture and loot\n"
      "From the furniture libraries of Sweet Home 3D, https://www.sweethome3d.com.\n"
      "We have simplified, resized and recoloured every model.\n";
  for (const auto& [name, library] : libraries.Members()) {
    text += fmt::format("\n{}\nLicence: {}\n", library["credit"].As<std::string>(),
                        library["licence"].As<std::string>());
    for (const Order& order : orders) {
      if (order.recipe.library != name) continue;
      text += fmt::format("  {}: \"{}\" by {}\n", order.recipe.name, order.entry->title,
                          order.entry->author);
    }
  }
  return text;
}

void BakeCatalogue(const std::filesystem::path& libraryFolder) {
  const DataNode table = DataNode::Load("models.json");
  std::map<std::string, Library> libraries;
  for (const auto& [name, library] : table["libraries"].Members()) {
    // Constructing the Library reads its catalogue here, so an unreadable archive stops the run
    // before any baking.
    libraries.emplace(name, libraryFolder / (name + ".sh3f"));
  }
  const std::vector<Order> orders = ReadOrders(table["models"], libraries);
  ParallelFor(orders.size(), [&](size_t index) { Bake(orders[index]); });
  // Generated models skip Bake, so their corners must already have normals, openness and colours.
  for (const auto& [name, soup] : GenerateLoot()) SaveModel(name, soup);
  WriteAsset("credits/furniture.txt", Credits(table["libraries"], orders));
}

}  // namespace
}  // namespace morvane

// Exits with 2 for wrong usage, 1 if an exception ends the bake, and 0 otherwise.
int main(int argumentCount, char** arguments) try {
  if (argumentCount != 3) {
    fmt::print(stderr, "usage: bake_furniture <assets folder> <library folder>\n");
    return 2;
  }
  morvane::BakeCatalogue(arguments[2]);
} catch (const std::exception& error) {
  fmt::print(stderr, "bake_furniture: {}\n", error.what());
  return 1;
}
