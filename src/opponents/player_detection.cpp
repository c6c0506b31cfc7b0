/*
 * Turns the player's entering and leaving of a trigger into one report, which goes to a house sale
 * or a listener on the parent, and to the level's zone flags. Which of these apply is read from
 * the object's tag and name, so renaming a zone in the scene silences it.
 */
#include "opponents/player_detection.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"

namespace morvane {
namespace {

constexpr int kSupermarketCamerasHint = 46;
constexpr int kLeftBlackMarketHint = 47;

}  // namespace

void PlayerDetection::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) Report(true);
}

void PlayerDetection::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) Report(false);
}

void PlayerDetection::Report(bool isInside) {
  LevelManager& level = Level();
  // The tag goes before the parent, so a "Wood" trigger reports to no listener. The name is tested
  // in either case.
  if (Owner().HasTag("Wood")) {
    level.ShowBuyHouseBtn(isInside);
  } else if (auto* listener = Owner().Parent()->Find<RangeListener>()) {
    isInside ? listener->PlayerInRange() : listener->PlayerOutFromRange();
  }

  const std::string& zone = Owner().Name();
  if (zone == kSupermarketZone) {
    level.isPlayerInRangeOfSupperMarkeet = isInside;
    ReportAlarmZone(isInside);
  } else if (zone == kGarageZone) {
    level.isPlayerInRangeOfGarage = isInside;
    ReportAlarmZone(isInside);
  } else if (zone == kCameraZone) {
    level.isIRGunUseCorrect = isInside;
    if (isInside && Owner().Root().Name() == "supermarket") {
      level.ShowInstruction(kSupermarketCamerasHint);
    }
  } else if (zone == kBlackMarketExit && !isInside) {
    level.ShowInstruction(kLeftBlackMarketHint);
  }
}

void PlayerDetection::ReportAlarmZone(bool isInside) {
  if (Owner().ChildCount() == 0) return;
  Object& alarm = Owner().Child(0);
  // Leaving switches the alarm off. Entering does not start it, but makes it the registry's
  // current alarm if the zone is marked for that.
  if (!isInside) return alarm.SetActive(false);
  if (Owner().Find<AlramSoundPosition>()) Refs().Alarm = alarm.Get<AudioSource>();
}

}  // namespace morvane
