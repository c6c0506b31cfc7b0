/*
 * Decides when to offer an update and when to ask for a rating. The update check runs once at the
 * start: it downloads a document, compares versions, and shows the panel only if every condition
 * holds. The rating prompt depends on one stored flag, which either answer sets.
 */
#include "services/prompts.h"

#include "platform/device/links.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/parse_number.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_text.h"

namespace morvane {
namespace {

constexpr std::string_view kRatedKey = "rateUs";

}  // namespace

void AppReview::OnStart() {
  if (!jsonFileUrl.empty()) StartRoutine(FetchDocument());
}

Routine AppReview::FetchDocument() {
  const Download download(jsonFileUrl, kDocumentLimits);
  // The routine gives way each frame until the download ends; the download lives in the routine
  // and so outlasts the wait.
  co_await Until([&] { return download.IsDone(); });
  const Response& response = download.Result();
  if (!response.Succeeded()) co_return Log("ERROR: {}", response.error);
  const std::optional<WebRecord> data = ReadWebRecord(response.body);
  if (!data) co_return Log("ERROR: the update document is malformed");
  CheckUpdateIsAvilabal(*data);
}

// Versions are decimal numbers, so 1.10 comes before 1.9.
void AppReview::CheckUpdateIsAvilabal(WebRecord data) {
  const std::string& ownText = Engine::Get().Options().version;
  const std::string& newestText = data["android_version_code"];
  const auto own = ParseNumber<double>(ownText);
  const auto newest = ParseNumber<double>(newestText);
  Log("application {} float {} bool {}", ownText, own.value_or(0), own.has_value());
  Log("application_ {} float_ {} bool_ {}", newestText, newest.value_or(0), newest.has_value());

  // A version that does not parse on either side counts as not newer, and so does an equal one.
  const bool isNewer = own && newest && *newest > *own;
  const bool hasWording = !data["title"].empty() && !data["msg"].empty();
  // The document can also hold the offer back, through any value but "1" here or by leaving a
  // wording empty.
  if (!isNewer || !hasWording || data["android_enabled"] != "1") return;
  updatePanelTitle->text = data["title"];
  updatepanelMsg->text = data["msg"];
  updatePanel->SetActive(true);
}

void AppReview::OnUpdateButtonClick() {
  Links::Get().Open(andridAppLink);
}

void AppReview::OnCancleButtonClick() {
  updatePanel->SetActive(false);
}

bool RateUs::IsAnswered() {
  return Preferences::Get().Int(kRatedKey) != 0;
}

void RateUs::ShowRateUs() {
  if (Network::Get().IsReachable() && !IsAnswered()) Owner().Child(0).SetActive(true);
}

void RateUs::yes() {
  Links::Get().Open(storePage);
  // Opening the store counts as an answer, whether or not a rating follows.
  Never();
}

void RateUs::Never() {
  Preferences::Get().Set(kRatedKey, 1);
}

void Reviews::ReviewRequest() {
  Log("not ios device");
}

}  // namespace morvane
