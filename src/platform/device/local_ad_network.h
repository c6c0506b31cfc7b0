#pragma once

#include <functional>
#include <map>
#include <set>

#include "platform/device/ad_network.h"

namespace morvane {

class Button;
class UiImage;

/// An ad network without a server: it shows placards that the game supplies, earns nothing, and
/// otherwise behaves as a real one does, down to loading only while the machine is online. A
/// banner or a rectangle steps aside while it would cover a control.
class LocalAdNetwork final : public AdNetwork {
 public:
  static constexpr float kLoadSeconds = 0.2f;
  static constexpr float kClipSeconds = 5;

  /// What is seen of one format. The root starts hidden.
  struct Placard {
    Handle<Object> root;
    /// Puts the next advertisement on it.
    std::function<void()> turnOver;
    /// A banner's or a rectangle's face; a full-screen ad's close button.
    Handle<Button> button;
    /// Fills while a clip plays.
    Handle<UiImage> progress;
  };

  /// What real networks do now and then.
  struct Quirks {
    std::set<AdFormat> failsToLoad;
    bool failsToDisplay = false;
    bool closesBeforeReward = false;
  };

  void OnCreate() override;
  void OnAfterFrame() override;

  std::string VendorName() const override { return "local"; }
  void SetExtraParameter(std::string_view key, std::string_view value) override;
  void Initialize() override;
  void OpenDebugger() override;
  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(const std::string& unitId) const override;
  void Create(AdFormat format, const std::string& unitId, Vec2 point) override;
  void Show(const std::string& unitId) override;
  void Hide(const std::string& unitId) override;

  std::map<AdFormat, Placard> placards;
  Quirks quirks;

 private:
  struct Unit {
    std::string id;
    AdFormat format;
    bool isReady = false;
    RoutineId loading{};
  };

  Unit& Enlist(AdFormat format, const std::string& unitId);
  Routine Fill(Unit* unit);
  void Report(const Unit& unit, AdReport::What what) const;
  void Display(const Unit& unit);
  void OnButton(AdFormat format);
  Routine PlayClip();
  void CloseFullScreen(bool isEarned);

  bool isInitialized_ = false;
  std::map<std::string, Unit> units_;
  /// The unit that each placard showed last.
  std::map<AdFormat, const Unit*> displayed_;
  const Unit* fullScreen_ = nullptr;
  RoutineId clip_{};
};

}  // namespace morvane
