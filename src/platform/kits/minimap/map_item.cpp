/*
 * Ties an icon's life to its item's: made at the first enabling that finds a map, then hidden and
 * shown with the item, and destroyed with it.
 */
#include "platform/kits/minimap/map_item.h"

#include "platform/kits/minimap/minimap.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace morvane {

void MapItem::OnEnable() {
  if (!map) map = World::Get().Find<Minimap>(Inactive::Include);
  if (!map) return;
  if (!icon_) CreateIcon();
  icon_->Owner().SetActive(true);
  // The icon must exist by now, since the map places the icon of each item on its list.
  map->Add(*this);
}

void MapItem::CreateIcon() {
  Object& icon = AddRect(map->Icons(), Owner().Name() + " icon", Centered({}));
  icon_ = icon.Add<UiImage>(marker.picture);
  // Decided once, here: text given later adds no button.
  if (info.empty()) return;
  button_ = icon.Add<Button>();
  button_->greysOut = false;
  button_->clicked.Add(*this, [this] { map->itemTapped.Raise(info); });
}

void MapItem::OnDisable() {
  if (icon_) icon_->Owner().SetActive(false);
  if (map) map->Remove(*this);
}

void MapItem::OnDestroy() {
  if (icon_) icon_->Owner().Destroy();
}

}  // namespace morvane
