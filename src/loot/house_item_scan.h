#pragma once

#include <vector>

#include "core/singleton.h"
#include "platform/scene/template.h"

namespace morvane {

class StealableItem;

/// Lists the dearest things that are left in the place where the player is. The first scan after a
/// launch is free, and each later one costs a video.
class HouseItemScan : public Singleton<HouseItemScan> {
 public:
  using HouseStealableItems = std::vector<Handle<StealableItem>>;

  /// By place number.
  std::vector<HouseStealableItems> itemList;

  /// A row. Its first child's first child is the icon, and its second child the text.
  Template scanItemPrefab;
  Handle<Object> scanGamplayBtn;
  Handle<Object> scanBtnAdIcon;
  Handle<Object> scanPanel;
  Handle<Object> scanSearchPanel;
  Handle<Object> scanItemPanel;
  Handle<Object> scanItemNotFoundPanel;
  Handle<Object> scanPanelCloseBtn;
  Handle<Object> scanContent;

  void ShowScanExpensiveItemBtn();
  void HideScanExpensiveItemBtn();
  /// The scan button: scans, after a video if that is due.
  void OnScanBtnClicked();
  void CloseScnnedItemPanel();
  /// Closes the list without a sound, and gives the button back.
  void PutAwayList();

 private:
  bool IsInKnownPlace() const;
  void OnScanExpensiveItemBtnClicked();
  void OnScanExpensiveItemRVBtnClicked();
  HouseStealableItems FindExpensiveItems() const;
  Routine Scan();
};

}  // namespace morvane
