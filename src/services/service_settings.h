#pragma once

#include <string>

#include "services/ad_manager1.h"

namespace morvane {

/// data/services.json. An address that is empty switches its feature off.
struct ServiceSettings {
  static ServiceSettings Load();

  std::string storePage;
  std::string developerPage;
  std::string remoteSettings;
  std::string updateDocument;
  std::string crossPromotion;

  PlatformBasedIDs adUnits;
  bool hasTimerAds = false;
  int timeForAd = 0;
  int timeForEventAd = 0;
  int firstAdDelay = 0;

  bool opensAdDebugger = false;
  bool logsAnalytics = false;
  bool hurriesReminders = false;
};

}  // namespace morvane
