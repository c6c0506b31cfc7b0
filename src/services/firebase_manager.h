#pragma once

#include <string_view>

#include "core/singleton.h"

namespace morvane {

class Analytics;
class RemoteSettings;

/// Starts analytics and crash reports once the machine is online, then fetches the remote settings
/// and applies them. It outlives scenes, so all this happens once in a run.
class FirebaseManager : public Singleton<FirebaseManager> {
 public:
  void OnCreate() override { StartRoutine(StartWhenOnline()); }

  void LogFirebaseEvent(std::string_view eventName) const;
  /// Applies the remote setting that belongs to the level hub.
  void loadFetchGameSceneData() const;

  Handle<Analytics> fbAnalytics;
  Handle<RemoteSettings> remoteSettings;
  bool firebaseInitialized = false;

 private:
  Routine StartWhenOnline();
  void InitializeFirebase();
  Routine FetchDataAsync();
  void loadFetchData() const;
};

}  // namespace morvane
