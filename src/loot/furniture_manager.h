#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/kits/first_person/usable.h"
#include "platform/ui/picture.h"

namespace morvane {

class Button;
class UiImage;

struct ProductInfo {
  int price = 0;
  Picture PuductImage;
  std::string ProductName;
  std::string Discrption;
};

/// One category of the furniture catalogue.
struct ProductItems {
  std::string CatagoryName;
  std::vector<ProductInfo> Items;
};

/// Sells furniture for the family's house, and shows there the pieces that are owned. A piece goes
/// by the index of its category and its index within that, each a single digit.
class FurnitureManager : public Singleton<FurnitureManager> {
 public:
  std::vector<ProductItems> Items;
  Handle<Object> itemDeleverd;
  /// The pieces in the house.
  std::vector<std::vector<Handle<Object>>> Products;
  /// Its child c holds the tiles of category c.
  Handle<Object> UiFurniturePanel;
  Handle<Object> moneyWarning;
  std::vector<std::vector<bool>> bughtedProducts;

  void OnCreate() override;

  /// Grants the few pieces that come with the house.
  void ByDefultOnItems();
  void UpdateFurniture();
  void OpenFurnitureSite();
  void ExitFromSite();
  /// Does nothing for a piece that is owned, or too dear.
  void BuyItem(int catagory, int product);

  /// What a saved game holds: "category_product|owned" for every piece.
  std::vector<std::string> ToRecord() const;
  /// Skips entries that name no piece.
  void Restore(const std::vector<std::string>& record);
  /// Reads the preferences in which games of the earlier format kept their furniture.
  void LoadData();

 private:
  /// Calls `visit(category, product)` for every piece.
  void ForEachProduct(auto visit) const;
};

/// One tile of the catalogue, which knows its piece by its place. Children: the name, the price,
/// the mark of an owned piece.
class ProductDetial : public Component {
 public:
  /// Children: the picture (whose child is the owned mark), name, price, description, buy button.
  Handle<Object> ProductDetialPanel;
  Handle<Object> confirmation;
  Handle<Button> confirmButton;
  int Catagory = 0;
  int product = 0;

  void OnStart() override;
  void ShowProduct();
  void ShowConfirmation();

 private:
  const ProductInfo& Info() const;
};

/// The computer on which the furniture site opens.
class ShowFurnitureWebSite : public Component, public Usable {
 public:
  void PickUpItem() override { FurnitureManager::Instance()->OpenFurnitureSite(); }
};

/// Loads the site whenever it is shown. Children: the loading page, the home page.
class OpenFurnitureHomePage : public Component {
 public:
  Handle<UiImage> dots;

  void OnEnable() override { StartRoutine(Load()); }

 private:
  Routine Load();
};

/// Hands its children to the catalogue: the one whose name starts with "21" is product 1 of
/// category 2.
class PutProductReferance : public Component {
 public:
  void OnStart() override;
};

}  // namespace morvane
