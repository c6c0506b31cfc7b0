#pragma once

namespace morvane {

/// What the black market sells, by its index in BlackMarkeetManager::DeviceBoughted.
namespace devices {
enum Device {
  /// Owned from the start.
  kLockPicks,
  kHackingDevice,
  kWireCutter,
  kScrewDriver,
  kFlashlight,
  kKnife,
  kCrowbar,
  kInfraRed,
  kDoorKey,
  kStunGun,
  kRelayHack,
  kStorageBox,
  kGloves,
  /// Sold by the piece: see BlackMarkeetManager::asidBottlesCount.
  kAcidBottle,
  kVaultBreaker,
  kBankMap,
  kCount
};
}  // namespace devices

/// What the hands can hold, by its number in LevelManager::SelectWeapon and weaponNumber. Those
/// below 100 are the first-person kit's weapons, whose weapon 0 is the bare hands.
namespace tools {
enum Tool {
  kFlashlight = 0,
  kKnife = 1,
  kBankMap = 7,
  kCrowbar = 9,
  kStunGun = 15,
  kInfraRed = 101,
  kWireCutter,
  kScrewDriver,
  kHackingDevice,
  kDoorKey,
  kRelayHack,
  kAcidBottle
};
}  // namespace tools

struct ToolSlot {
  tools::Tool tool;
  devices::Device device;
};

/// The slots of the tool bar, from the left.
inline constexpr ToolSlot kToolSlots[] = {
    {tools::kCrowbar, devices::kCrowbar},
    {tools::kFlashlight, devices::kFlashlight},
    {tools::kKnife, devices::kKnife},
    {tools::kInfraRed, devices::kInfraRed},
    {tools::kScrewDriver, devices::kScrewDriver},
    {tools::kWireCutter, devices::kWireCutter},
    {tools::kHackingDevice, devices::kHackingDevice},
    {tools::kBankMap, devices::kBankMap},
    {tools::kStunGun, devices::kStunGun},
    {tools::kRelayHack, devices::kRelayHack},
    {tools::kDoorKey, devices::kDoorKey},
    {tools::kAcidBottle, devices::kAcidBottle},
};

/// Whether the player has bought it.
bool OwnsDevice(int device);

}  // namespace morvane
