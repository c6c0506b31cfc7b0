/*
 * Parses JSON data files and hands them out as nodes that can say where in which file something is
 * wrong. A DataNode points into a parsed Document and carries the path that led there. Nodes share
 * ownership of the document, so a child may outlive the node it came from. Lookups and reads check
 * the kind of value first and report a mismatch through Fail as a FatalError.
 */
#include "platform/storage/data_file.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/storage/files.h"

namespace morvane {
namespace {

using Json = nlohmann::ordered_json;

// The cast checks nothing: the pointer must have been taken from a Json of this very type.
const Json& JsonOf(const void* value) {
  return *static_cast<const Json*>(value);
}

}  // namespace

struct DataNode::Document {
  std::string fileName;
  Json root;
};

DataNode DataNode::Load(std::string_view name) {
  const std::string fileName = fmt::format("data/{}", name);
  return Parse(ReadAsset(fileName), fileName);
}

DataNode DataNode::Parse(std::string_view text, std::string_view fileName) {
  auto document = std::make_shared<Document>();
  document->fileName = fileName;
  try {
    document->root = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw FatalError("{}: {}", fileName, error.what());
  }
  // The root lies in the shared document, so its address stays good for as long as any node holds
  // on to that.
  return {document, &document->root, ""};
}

bool DataNode::Has(std::string_view key) const {
  // False as well for a value that is not a table, so looking up a key in a list or a number is
  // reported as a missing key.
  return JsonOf(value_).contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
  if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
  // Paths grow with each step: "doors", then "doors[2]", then "doors[2].size". The root's path is
  // empty, so its keys get no leading dot.
  return {document_, &JsonOf(value_).at(key),
          path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key)};
}

DataNode DataNode::operator[](int index) const {
  if (!IsList() || index < 0 || index >= std::ssize(JsonOf(value_))) {
    Fail(fmt::format("expected a list of at least {}", index + 1));
  }
  return {document_, &JsonOf(value_).at(index), fmt::format("{}[{}]", path_, index)};
}

std::vector<DataNode> DataNode::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<DataNode> items;
  for (int index = 0; index < std::ssize(JsonOf(value_)); ++index) items.push_back((*this)[index]);
  return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
  if (!JsonOf(value_).is_object()) Fail("expected a table");
  std::vector<std::pair<std::string, DataNode>> members;
  for (const auto& member : JsonOf(value_).items()) {
    members.emplace_back(member.key(), (*this)[member.key()]);
  }
  return members;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, member] : Members()) {
    // Fails on the member and not on the table, so that the message's path ends in the offending
    // key.
    if (std::ranges::find(keys, key) == keys.end()) member.Fail("unknown key");
  }
}

bool DataNode::IsText() const {
  return JsonOf(value_).is_string();
}

bool DataNode::IsNumber() const {
  return JsonOf(value_).is_number();
}

bool DataNode::IsList() const {
  return JsonOf(value_).is_array();
}

void DataNode::Fail(std::string_view problem) const {
  // The root has no path, so its message is just the file name and the problem.
  throw FatalError("{}: {}{}{}", document_->fileName, path_, path_.empty() ? "" : ": ", problem);
}

void DataNode::Read(bool& value) const {
  if (!JsonOf(value_).is_boolean()) Fail("expected true or false");
  JsonOf(value_).get_to(value);
}

void DataNode::Read(int& value) const {
  const Json& json = JsonOf(value_);
  // Refuses 3.0, which is parsed as a floating-point number, and 3000000000, which does not fit an
  // int and would be changed by the conversion.
  if (!json.is_number_integer() || !std::in_range<int>(json.get<std::int64_t>())) {
    Fail("expected a whole number");
  }
  json.get_to(value);
}

void DataNode::Read(float& value) const {
  // Whole numbers pass too, so 3 reads as 3.0.
  if (!IsNumber()) Fail("expected a number");
  JsonOf(value_).get_to(value);
}

void DataNode::Read(std::string& value) const {
  if (!IsText()) Fail("expected a text");
  JsonOf(value_).get_to(value);
}

void DataNode::Read(Vec2& value) const {
  const std::vector<float> numbers = Numbers(2);
  value = {numbers[0], numbers[1]};
}

void DataNode::Read(Vec3& value) const {
  const std::vector<float> numbers = Numbers(3);
  value = {numbers[0], numbers[1], numbers[2]};
}

void DataNode::Read(Color& value) const {
  auto text = As<std::string>();
  // The size of a literal counts its closing zero, so this compares with 7 characters. A colour
  // without alpha becomes opaque.
  if (text.size() == std::size("#RRGGBB") - 1) text += "FF";
  const char* end = text.data() + text.size();
  std::uint32_t rgba = 0;
  // Parsing stops at the first character that is no hex digit, so only eight good digits reach the
  // end; eight always fit 32 bits.
  if (text.size() != std::size("#RRGGBBAA") - 1 || text.front() != '#' ||
      std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    Fail("expected a colour such as \"#F0CB88\"");
  }
  // "#F0CB88" has become F0CB88FF by now: the shift leaves F0CB88, and the low byte gives 255 /
  // 255 = 1.
  value = Rgb(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

std::vector<float> DataNode::Numbers(std::size_t count) const {
  if (!IsList() || JsonOf(value_).size() != count) {
    Fail(fmt::format("expected a list of {} numbers", count));
  }
  return As<std::vector<float>>();
}

}  // namespace morvane
