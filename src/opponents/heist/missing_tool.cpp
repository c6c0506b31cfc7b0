/*
 * Takes the crosshair and the minimap off the screen and puts up the given page and its panel, on
 * request after showing the ads.
 */
#include "opponents/heist/missing_tool.h"

#include "core/referance_manager.h"
#include "services/ads.h"

namespace morvane {

void ShowMissingTool(Object& page) {
  const ReferanceManager& refs = Refs();
  refs.crossHair->SetActive(false);
  refs.minimapParent->SetActive(false);
  page.SetActive(true);
  refs.gareRequidPannel->SetActive(true);
}

void ShowMissingToolWithAds(Object& page) {
  ads::ShowBanner();
  ads::ShowRectangle();
  ShowMissingTool(page);
}

}  // namespace morvane
