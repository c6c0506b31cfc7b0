#pragma once

#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/scene/event.h"

namespace morvane {

enum class AdFormat { Interstitial, Rewarded, Banner, Rectangle };

/// Something that happened to an ad.
struct AdReport {
  enum class What {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Hidden,
    Clicked,
    RevenuePaid,
    RewardEarned
  };

  What what;
  AdFormat format;
  std::string unitId;
  /// The network that served it, and that network's word for the format.
  std::string source;
  std::string formatName;
  /// In US dollars.
  double revenue = 0;
  /// The name of a failure's code.
  std::string error;
};

/// Serves ads by ad-unit identifier. Its events are raised on the main thread.
class AdNetwork : public Component {
 public:
  virtual std::string VendorName() const = 0;
  virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
  /// Raises `initialized` once it has succeeded, and never again.
  virtual void Initialize() = 0;
  virtual void OpenDebugger() = 0;

  /// For an interstitial or a rewarded video, each of which is loaded for one showing.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  /// For a banner or a rectangle: makes it, hidden, at that point of the screen (see `anchor`).
  virtual void Create(AdFormat format, const std::string& unitId, Vec2 point) = 0;
  virtual void Show(const std::string& unitId) = 0;
  virtual void Hide(const std::string& unitId) = 0;

  Event<> initialized;
  Event<const AdReport&> reported;
};

}  // namespace morvane
