#pragma once

namespace morvane {

class Catalogue;
class DataNode;
struct City;

/// The FurnitureManager with the products of `table`, and the web site on which they are sold.
void AddFurnitureSite(const City& city, const DataNode& table, Catalogue& catalogue);

}  // namespace morvane
