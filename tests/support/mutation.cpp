/*
 * Damages a JSON text as the caller's random stream decides: in 15% of cases one byte is
 * overwritten and the text perhaps cut off there, otherwise up to 30 values are swapped for odd
 * ones.
 */
#include "support/mutation.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace morvane {
namespace {

using Json = nlohmann::ordered_json;

// The outermost value is not listed itself, so the document's root is never replaced.
void CollectValues(Json& value, std::vector<Json*>& values) {
  if (!value.is_structured()) return;
  for (Json& inner : value) {
    values.push_back(&inner);
    CollectValues(inner, values);
  }
}

Json OddValueLike(const Json& value, RandomStream& random) {
  static const auto numbers = Json::parse("[-1, 0, 1, 2, 3, 7, 50, 2147483647, -2147483648, 1e38]");
  static const auto texts =
      Json::parse(R"(["", "_", "a_-1", "a_99999", "../x", "0_0|", "<size=9e9>"])");
  static const auto others = Json::parse(R"([null, {}, [], [[]], "7", 7, true])");
  if (random.Chance(0.03f)) return random.Pick(others);
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_number()) return random.Pick(numbers);
  if (value.is_string()) return random.Pick(texts);
  if (!value.is_array() || value.empty()) return value;
  Json list = value;
  if (random.Chance(0.5f)) {
    list.erase(0);
  } else {
    // Copied from `value`, as a list cannot take its own range: [1, 2] becomes [1, 2, 1, 2], or
    // [2] above.
    list.insert(list.end(), value.begin(), value.end());
  }
  return list;
}

}  // namespace

int Rounds(int usual) {
  const char* asked = std::getenv("MORVANE_ROUNDS");
  return asked ? std::atoi(asked) : usual;
}

std::string Mutated(const std::string& json, RandomStream& random) {
  if (random.Chance(0.15f)) {
    std::string text = json;
    const int place = random.Int(0, static_cast<int>(text.size()));
    text[place] = static_cast<char>(random.Next());
    return random.Chance(0.5f) ? text : text.substr(0, place);
  }
  Json document = Json::parse(json);
  for (int changes = random.Int(1, 30); changes > 0; --changes) {
    // Listed afresh for each change, as the last one may have freed values that the old pointers
    // led to.
    std::vector<Json*> values;
    CollectValues(document, values);
    if (values.empty()) break;
    Json& value = *random.Pick(values);
    value = OddValueLike(value, random);
  }
  return document.dump();
}

}  // namespace morvane
