/*
 * Promotes another game with a panel whose content comes from a downloaded list. OnStart loads the
 * list, picks the entry whose turn it is, loads its picture and only then shows the panel; a
 * failure on the way is logged and shows nothing. The turn and the number of showings are kept in
 * the preferences, so they carry on over launches. ClickADBtn relies on the list and index that
 * this path has filled in.
 */
#include "services/house_ad.h"

#include <algorithm>

#include "core/effects/spring.h"
#include "core/scene_index.h"
#include "platform/device/links.h"
#include "platform/log.h"
#include "platform/net/web_picture.h"
#include "platform/net/web_record.h"
#include "platform/parse_number.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr std::string_view kTurnKey = "houseAdCounter";
constexpr std::string_view kShowingsKey = "HouseAdTottleCount";
constexpr int kAnimatedShowings = 11;

std::optional<AdDateFromServer> ReadEntry(const WebRecord& record) {
  // All five members must be there, although the name and the description are not kept.
  for (const char* member : {"id", "name", "image_url", "value", "desc"}) {
    if (!record.contains(member)) return std::nullopt;
  }
  const std::optional<int> value = ParseNumber<int>(record.at("value"));
  if (!value) return std::nullopt;
  return AdDateFromServer{record.at("id"), record.at("image_url"), *value};
}

std::optional<std::vector<AdDateFromServer>> ReadList(std::string_view document) {
  const auto records = ReadWebRecords(document);
  if (!records) return std::nullopt;
  std::vector<AdDateFromServer> list;
  for (const WebRecord& record : *records) {
    const std::optional<AdDateFromServer> entry = ReadEntry(record);
    // One bad entry rejects the whole list.
    if (!entry) return std::nullopt;
    list.push_back(*entry);
  }
  return list;
}

std::string SceneWord() {
  return Scenes::Get().ActiveIndex() == kCityScene ? "GamePlay" : "MainMenu";
}

}  // namespace

void HouseAdServerData::OnStart() {
  if (!listAddress.empty()) StartRoutine(DownloadList());
}

Routine HouseAdServerData::DownloadList() {
  const Download download(listAddress, kDocumentLimits);
  co_await Until([&] { return download.IsDone(); });
  const Response& response = download.Result();
  if (!response.Succeeded()) co_return Log("ERROR: {}", response.error);
  const auto list = ReadList(response.body);
  if (!list) co_return Log("ERROR: the list of games is malformed");

  adData_ = *list;
  // Goes on only if some entry has the value 1. This also rules out an empty list, for which the
  // index below and the remainder in PassTurn would be invalid.
  if (std::ranges::count(adData_, 1, &AdDateFromServer::value) == 0) co_return;
  currentAd_ = Preferences::Get().Int(kTurnKey);
  // The list may have become shorter since the turn was stored: turn 5 in a list of 3 starts again
  // at 0.
  if (currentAd_ < 0 || currentAd_ >= std::ssize(adData_)) currentAd_ = 0;
  // An entry with the value 0 is skipped. Nothing is shown this time, and the next start tries the
  // entry after it.
  if (adData_[currentAd_].value == 0) co_return PassTurn();
  co_await DownloadPicture();
}

Routine HouseAdServerData::DownloadPicture() {
  const Download download(adData_[currentAd_].image_url, kPictureLimits);
  co_await Until([&] { return download.IsDone(); });
  const Response& response = download.Result();
  if (!response.Succeeded()) co_return LogLine(response.error);
  Image image = ReadWebPicture(response.body);
  if (image.IsEmpty()) co_return Log("ERROR: the promoted game's picture is malformed");
  AdImage->picture = Picture(Texture::Create(std::move(image), {.hasMipmaps = true}));
  ShowHouseAd();
}

void HouseAdServerData::ShowHouseAd() {
  // The turn passes only once the picture is there, so an entry whose download failed is tried
  // again. currentAd_ itself stays, and a click still opens the game on show.
  PassTurn();
  const int showings = Preferences::Get().Int(kShowingsKey);
  // Stored counts 0 to 10 spring open, which makes 11 showings. From then on the panel simply
  // appears.
  if (showings < kAnimatedShowings) {
    Owner().Get<ShowHouseAdAnimation>().OnOpenBtnClick();
  } else {
    panel->SetActive(true);
  }
  Preferences::Get().Set(kShowingsKey, showings + 1);
  events::SendTrue("CrossPromotion_AdShown_" + SceneWord());
}

void HouseAdServerData::PassTurn() const {
  // Wraps at the end: in a list of 3, turn 2 is followed by 0.
  Preferences::Get().Set(kTurnKey, (currentAd_ + 1) % static_cast<int>(adData_.size()));
}

void HouseAdServerData::ClickADBtn() {
  Links::Get().Open(adData_[currentAd_].id);
  events::SendTrue("CrossPromotion_AdClicked_" + SceneWord());
  events::SendTrue(fmt::format("CrossPromotion_AdClicked_Index_{}{}", SceneWord(), currentAd_));
}

void ShowHouseAdAnimation::OnOpenBtnClick() {
  // Shrunk before it is activated, so that it does not appear at its old size first.
  adPanel->SetLocalScale({0, 0, 1});
  adPanel->SetActive(true);
  SpringToScale(*adPanel, 1);
}

void ShowHouseAdAnimation::OnCloseBtnClick() {
  // Hiding is left to the callback, since an inactive panel could not be seen shrinking.
  SpringToScale(*adPanel, 0, [panel = adPanel] { panel->SetActive(false); });
}

}  // namespace morvane
