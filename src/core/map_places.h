#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

class UiImage;
class UiText;

/// The house number in the id of a place that is not a house.
inline constexpr int kNoHouse = 50000;

/// What the map's card tells of one place.
struct MapIconInfo {
  std::string name;
  /// Where the card's picture is taken from.
  Handle<Object> bodyImg;
  std::string info;
  std::string LockedInfo;
  Color theemColor;
  std::vector<int> requirdTools;
  /// It has no stock to show.
  bool nonIntractAble = false;
  /// Its point of the route graph.
  Handle<Object> point;
  int EventNumber = 0;
};

/// The parts of the map's card.
class MapInfoParentHolder : public Component {
 public:
  Handle<UiText> nameofBuilding;
  /// The camera whose picture the card shows.
  Handle<Object> bodyImage;
  Handle<UiText> lockedInfoText;
  Handle<UiText> pawnshopInfoText;
  Handle<Object> normalRestockedText;
  /// The three bodies: locked, with stock, without stock.
  Handle<Object> mapInfoLocked;
  Handle<Object> mapInfoNormal;
  Handle<Object> mapInfoPawnShopObject;
  Handle<UiText> normalRestockedTimeText;
  Handle<UiText> noramlStockCountText;
  Handle<UiImage> noramlStockBar;
  /// Child 0 of each shows a missing tool.
  std::vector<Handle<Object>> lockedRequiredTools;
};

}  // namespace morvane
