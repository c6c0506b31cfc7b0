/*
 * Holds the values in memory and writes them whole to two files, the second a spare for the first.
 * `state_` steers the writing: a change marks it Changed, Flush turns that into Written or Failed,
 * and EndFrame acts on Changed alone. A trial adds a third file with the values from before it,
 * written ahead of the trial key and removed once the values brought back are on the disk, so that
 * a trial cut short can be undone at the next start.
 */
#include "platform/storage/preferences.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/log.h"
#include "platform/storage/files.h"

namespace morvane {

Preferences::Preferences(const std::filesystem::path& folder)
    : file_(folder / "preferences.json"),
      spareFile_(folder / "preferences.json.spare"),
      trialFile_(folder / "preferences.json.trial") {
  Read();
  // With both files lost while a trial ran, its copy is the last that holds the values from before.
  std::error_code ignored;
  if (startedEmpty_ && std::filesystem::exists(trialFile_, ignored)) {
    // With the key set, EndTrial below loads that copy.
    Set(kTrialKey, 1);
    startedEmpty_ = false;
  }
  EndTrial();
}

void Preferences::Read() {
  std::error_code ignored;
  const bool hasFile = std::filesystem::exists(file_, ignored);
  bool isWhole = true;
  if (hasFile && Load(file_, isWhole) && isWhole) return;
  // The damaged file is copied now, since the flush at the end of the constructor writes over it.
  if (hasFile) CopyAside(file_);
  // What is sound in the file stands; the spare copy fills in only what is not.
  Values sound = std::move(values_);
  bool isSpareWhole = true;
  const bool recovered = Load(spareFile_, isSpareWhole);
  // merge passes over keys that `sound` has already. If the file holds "a" as 5 and "b" as 1.5,
  // and the spare holds 3 and 2, then "a" stays 5, while "b", left out as not a whole number,
  // becomes 2.
  sound.merge(values_);
  values_ = std::move(sound);
  startedEmpty_ = values_.empty();
  if (!hasFile && !recovered) return;
  Log("{} is {}; {}", file_.string(), hasFile ? "damaged" : "missing",
      recovered ? "using its spare copy for what it lacks" : "keeping what can be read");
  state_ = State::Changed;
}

int Preferences::Int(std::string_view key, int fallback) const {
  const auto entry = values_.find(key);
  const int* number = entry == values_.end() ? nullptr : std::get_if<int>(&entry->second);
  return number ? *number : fallback;
}

std::string Preferences::Text(std::string_view key, std::string_view fallback) const {
  const auto entry = values_.find(key);
  const auto* text = entry == values_.end() ? nullptr : std::get_if<std::string>(&entry->second);
  return text ? *text : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto entry = values_.find(key);
  // Setting the value already held causes no write.
  if (entry != values_.end() && entry->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  state_ = State::Changed;
}

void Preferences::Add(std::string_view key, int amount) {
  using Limits = std::numeric_limits<int>;
  // Summed in 64 bits, so 2147483647 plus 1 clamps to 2147483647 instead of overflowing. A missing
  // key or a text counts as 0.
  const std::int64_t sum = std::int64_t{Int(key)} + amount;
  Set(key, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

void Preferences::Remove(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) state_ = State::Changed;
}

void Preferences::RemoveAll() {
  values_.clear();
  state_ = State::Changed;
}

bool Preferences::Flush() {
  if (state_ == State::Written) return true;
  try {
    const std::string json = ToJson();
    ReplaceFile(file_, json);
    ReplaceFile(spareFile_, json);
    state_ = State::Written;
  } catch (const std::system_error& error) {
    LogLine(error.what());
    // Failed keeps EndFrame from trying the same write every frame; the next change or a direct
    // Flush tries again.
    state_ = State::Failed;
    writeFailure_ = error.code();
  }
  return state_ == State::Written;
}

bool Preferences::StartTrial() {
  // The copy of a trial that runs already holds the values before it.
  if (Has(kTrialKey)) return true;
  try {
    ReplaceFile(trialFile_, ToJson());
  } catch (const std::system_error& error) {
    LogLine(error.what());
    return false;
  }
  Set(kTrialKey, 1);
  return true;
}

bool Preferences::EndTrial() {
  if (Has(kTrialKey)) TakeBackTrial();
  // Until the values before the trial are on the disk, the copy is what holds them. Once they
  // are, a copy left behind is stale, since the values on the disk lack the key of the trial.
  if (!Flush()) return false;
  std::error_code ignored;
  std::filesystem::remove(trialFile_, ignored);
  return true;
}

void Preferences::TakeBackTrial() {
  // Load clears `values_` even when it fails, so they are set aside first.
  const Values during = values_;
  bool isWhole = true;
  if (!Load(trialFile_, isWhole)) {
    Log("{} is damaged; the values of the trial stay", trialFile_.string());
    values_ = during;
  }
  if (!isWhole) CopyAside(trialFile_);
  values_.erase(std::string(kTrialKey));
  state_ = State::Changed;
}

void Preferences::EndFrame() {
  if (state_ == State::Changed) Flush();
}

bool Preferences::Load(const std::filesystem::path& file, bool& isWhole) {
  const auto json = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
  values_.clear();
  isWhole = json.is_object();
  if (!isWhole) return false;
  for (const auto& [key, value] : json.items()) {
    // A text, or a whole number that fits an int, is kept. 1.5, true or 3000000000 is left out and
    // makes the file count as not whole, while the rest still loads.
    if (value.is_string()) {
      values_.emplace(key, value.get<std::string>());
    } else if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>())) {
      values_.emplace(key, value.get<int>());
    } else {
      Log("{}: the value of {} is not one that is kept, and is left out", file.string(), key);
      isWhole = false;
    }
  }
  return true;
}

std::string Preferences::ToJson() const {
  auto json = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&](const auto& held) { json[key] = held; }, value);
  }
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw a type_error, which
  // the handlers for std::system_error here do not catch.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace morvane
