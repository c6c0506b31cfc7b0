#pragma once

// The panel that promotes the makers' other games.

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace morvane {

class UiImage;

/// One game of the list.
struct AdDateFromServer {
  /// Its store page.
  std::string id;
  std::string image_url;
  /// 1 is active, 0 is skipped.
  int value = 0;
};

/// Downloads the list of games and the picture of the one whose turn it is, and shows that once.
/// The next run goes on with the next game.
class HouseAdServerData : public Component {
 public:
  void OnStart() override;

  void ClickADBtn();

  /// Empty for no promotion.
  std::string listAddress;
  Handle<UiImage> AdImage;
  Handle<Object> panel;

 private:
  Routine DownloadList();
  Routine DownloadPicture();
  void ShowHouseAd();
  void PassTurn() const;

  std::vector<AdDateFromServer> adData_;
  int currentAd_ = 0;
};

/// Brings the panel in and takes it away, beside HouseAdServerData.
class ShowHouseAdAnimation : public Component {
 public:
  void OnOpenBtnClick();
  void OnCloseBtnClick();

  Handle<Object> adPanel;
};

}  // namespace morvane
