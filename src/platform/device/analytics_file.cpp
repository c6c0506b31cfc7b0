#include "platform/device/analytics_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/scene/clock.h"

namespace morvane {

AnalyticsFile::~AnalyticsFile() {
  SetUncaughtErrorListener({});
}

std::string AnalyticsFile::Problem() const {
  return std::ofstream(file_, std::ios::app) ? "" : "cannot write " + file_.string();
}

void AnalyticsFile::Send(std::string_view name, const EventParameters& parameters) {
  using Json = nlohmann::ordered_json;
  Json params = Json::object();
  for (const EventParameter& parameter : parameters) {
    std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
  }
  const Json event = {
      {"time", WallClock::Get().LocalNow().Format("%FT%T")}, {"name", name}, {"params", params}};
  Append(event.dump(-1, ' ', false, Json::error_handler_t::replace));
  ++timesSent_[std::string(name)];
}

void AnalyticsFile::ReportCrashes() {
  SetUncaughtErrorListener([this](const std::string& error) {
    // An error that repeats every frame must not push everything else out of the file.
    constexpr std::size_t kMaxReports = 20;
    if (reportedErrors_.size() == kMaxReports || !reportedErrors_.insert(error).second) return;
    Send("crash", {{"fatal", "true"}, {"error", error}});
  });
}

int AnalyticsFile::TimesSent(std::string_view name) const {
  const auto entry = timesSent_.find(name);
  return entry == timesSent_.end() ? 0 : entry->second;
}

// The file is opened anew each time, since the game may empty its folder. A line that cannot be
// written is lost, which is no reason to disturb the player.
void AnalyticsFile::Append(const std::string& line) const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (!error && size + line.size() >= kMaxBytes) {
    std::filesystem::rename(file_, file_.string() + ".old", error);
  }
  std::ofstream(file_, std::ios::app) << line << '\n';
}

}  // namespace morvane
