#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "platform/scene/service.h"

namespace morvane {

/// Small whole numbers and texts that last between runs, kept as one flat JSON object. Changes
/// reach the disk by the end of the frame. Saved games depend on them, so a second copy is kept,
/// and takes over when the file is damaged or gone.
class Preferences : public Service<Preferences> {
 public:
  using Value = std::variant<int, std::string>;
  /// Set while a trial runs. It reaches the disk with the values of the trial, and so tells them
  /// from the values written after it ended.
  static constexpr std::string_view kTrialKey = "TrialRunning";

  explicit Preferences(const std::filesystem::path& folder);

  bool Has(std::string_view key) const { return values_.contains(key); }
  /// A missing key, or one that holds the other type, reads as `fallback`.
  int Int(std::string_view key, int fallback = 0) const;
  std::string Text(std::string_view key, std::string_view fallback = "") const;

  void Set(std::string_view key, Value value);
  /// Adds to a number, and stops at the ends of `int` rather than wrap round, since a damaged
  /// file can hold any number.
  void Add(std::string_view key, int amount);
  void Remove(std::string_view key);
  void RemoveAll();

  /// Writes any changes now. False when that failed; they are then tried again with the next one.
  bool Flush();
  /// No value could be read when the preferences were: the first launch, or both files are lost.
  bool StartedEmpty() const { return startedEmpty_; }
  /// Why the last Flush that failed did.
  std::error_code WriteFailure() const { return writeFailure_; }

  /// Keeps the values as they stand, so that EndTrial brings them back: what is set in between is
  /// tried out, not kept. False, and no trial, when they cannot be kept on the disk.
  bool StartTrial();
  /// Brings back the values of StartTrial, if a trial runs, and writes them. One that a crash or a
  /// quit cut short is ended when the preferences are next read. The copy is used once: values
  /// written after it are never taken back. False while the values are not yet on the disk; they
  /// are tried again with the next change, or the next call.
  bool EndTrial();
  /// The engine's side: flushes, unless these same changes have failed before.
  void EndFrame();

 private:
  using Values = std::map<std::string, Value, std::less<>>;
  enum class State { Written, Changed, Failed };

  /// The file, or its spare copy where the file is gone or damaged.
  void Read();
  /// False when the file holds no object. Values of other kinds are left out, and said so in
  /// `isWhole`.
  bool Load(const std::filesystem::path& file, bool& isWhole);
  /// The values of the trial give way to those kept by StartTrial.
  void TakeBackTrial();
  std::string ToJson() const;

  std::filesystem::path file_;
  std::filesystem::path spareFile_;
  std::filesystem::path trialFile_;
  Values values_;
  State state_ = State::Written;
  bool startedEmpty_ = false;
  std::error_code writeFailure_;
};

}  // namespace morvane
