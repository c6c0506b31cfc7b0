#pragma once

namespace morvane {

struct ServiceSettings;

/// Makes the one root that outlives scenes: analytics, remote settings, ads with all their panels,
/// the no-internet gate and reminders. Call it once, before the first scene.
void CreateServices(const ServiceSettings& settings);

}  // namespace morvane
