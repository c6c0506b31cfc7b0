#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>

#include "platform/device/analytics_service.h"

namespace morvane {

/// Analytics that stay on the player's machine: one line of JSON for each event. A full file is
/// moved aside as "<name>.old", in place of the one before it.
class AnalyticsFile final : public AnalyticsService {
 public:
  static constexpr std::uintmax_t kMaxBytes = 512 * 1024;

  explicit AnalyticsFile(std::filesystem::path file) : file_(std::move(file)) {}
  ~AnalyticsFile() override;

  std::string Problem() const override;
  void Send(std::string_view name, const EventParameters& parameters = {}) override;
  void ReportCrashes() override;
  int TimesSent(std::string_view name) const override;

 private:
  void Append(const std::string& line) const;

  std::filesystem::path file_;
  std::map<std::string, int, std::less<>> timesSent_;
  std::set<std::string> reportedErrors_;
};

}  // namespace morvane
