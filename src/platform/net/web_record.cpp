/*
 * Parses a JSON document without throwing, checks that its root has the expected kind, and
 * flattens each object into a map of texts.
 */
#include "platform/net/web_record.h"

#include <nlohmann/json.hpp>

namespace morvane {
namespace {

using Json = nlohmann::json;

Json Parse(std::string_view document) {
  // Malformed text gives a discarded value, which is neither object nor array, so both readers
  // return nothing for it.
  return Json::parse(document, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
}

WebRecord ToRecord(const Json& object) {
  WebRecord record;
  for (const auto& [key, value] : object.items()) {
    // Strings are copied bare, since dump() would add quotes. Nulls, arrays and nested objects are
    // left out: {"a":"x","b":2,"c":null} gives a=x and b=2.
    if (value.is_string()) record[key] = value.get<std::string>();
    if (value.is_number() || value.is_boolean()) record[key] = value.dump();
  }
  return record;
}

}  // namespace

std::optional<WebRecord> ReadWebRecord(std::string_view document) {
  const Json root = Parse(document);
  if (!root.is_object()) return std::nullopt;
  return ToRecord(root);
}

std::optional<std::vector<WebRecord>> ReadWebRecords(std::string_view document) {
  const Json root = Parse(document);
  if (!root.is_array()) return std::nullopt;
  std::vector<WebRecord> records;
  for (const Json& entry : root) {
    // One entry of another kind rejects the whole list, while an empty array gives an empty list.
    if (!entry.is_object()) return std::nullopt;
    records.push_back(ToRecord(entry));
  }
  return records;
}

}  // namespace morvane
