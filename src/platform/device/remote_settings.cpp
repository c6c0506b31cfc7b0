/*
 * Loads a flat record of texts from the web or a bundled asset, and replaces the whole set only
 * once a document has been read in full. A failed download or a malformed document sets the error
 * and leaves the earlier values.
 */
#include "platform/device/remote_settings.h"

#include "platform/net/network.h"
#include "platform/net/web_record.h"
#include "platform/storage/files.h"

namespace morvane {

Routine SettingsDocument::Fetch() {
  if (address_.empty()) {
    co_await NextFrame();
    Activate(ReadAsset("data/" + dataFile_));
    co_return;
  }
  const Download download(address_, kDocumentLimits);
  co_await Until([&] { return download.IsDone(); });
  error_ = download.Result().error;
  if (error_.empty()) Activate(download.Result().body);
}

std::string SettingsDocument::Text(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? "" : entry->second;
}

void SettingsDocument::Activate(const std::string& document) {
  const std::optional<WebRecord> record = ReadWebRecord(document);
  error_ = record ? "" : "malformed document";
  // Replaces rather than merges, so a key absent from the new document becomes unset.
  if (record) values_ = *record;
}

}  // namespace morvane
