#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/service.h"

namespace morvane {

struct EventParameter {
  std::string name;
  std::variant<std::string, double> value;
};
using EventParameters = std::vector<EventParameter>;

/// Where named events and crash reports go.
class AnalyticsService : public Service<AnalyticsService> {
 public:
  virtual ~AnalyticsService() = default;

  /// Why the service cannot work on this machine; empty when it can.
  virtual std::string Problem() const = 0;
  virtual void Send(std::string_view name, const EventParameters& parameters = {}) = 0;
  /// From now on an error that the rules let escape is reported as a fatal crash.
  virtual void ReportCrashes() = 0;
  /// Since launch.
  virtual int TimesSent(std::string_view name) const = 0;
};

}  // namespace morvane
