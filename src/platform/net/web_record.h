#pragma once

// Readers for small JSON documents that come from the web, and so may hold anything at all.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/network.h"

namespace morvane {

inline constexpr DownloadLimits kDocumentLimits{.maxBytes = 64 * 1024};

/// The texts, numbers and truth values of a JSON object, each in its text form.
using WebRecord = std::map<std::string, std::string, std::less<>>;

/// Nothing unless the document is an object.
std::optional<WebRecord> ReadWebRecord(std::string_view document);
/// Nothing unless the document is an array of objects.
std::optional<std::vector<WebRecord>> ReadWebRecords(std::string_view document);

}  // namespace morvane
