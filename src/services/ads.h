#pragma once

// How the game asks for ads. Each call does nothing when the services are missing.

#include <functional>
#include <string>

namespace morvane {

class Component;

namespace ads {

void ShowBanner();
void HideBanner();
void ShowRectangle();
void HideRectangle();
/// Opens the pre-ad panel, unless the last ad was too recent.
void RequestInterstitial(const std::string& placement);
void StartTimerAds();

/// Plays a rewarded video. Exactly one of the two calls follows, unless `asker` is destroyed first:
/// `onReward` when the video was watched, `onNoReward` when it was abandoned, failed or never came.
void RequestRewardedVideo(Component& asker, std::function<void()> onReward,
                          std::function<void()> onNoReward = {});

}  // namespace ads
}  // namespace morvane
