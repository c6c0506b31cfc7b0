/*
 * Moves the player between walking and driving, and runs what belongs to the ride: hints, the bank
 * getaway, the reset of a stuck car, repairs and the radio. Getting in records the car in
 * CurrentDrivenCar and Currentcarnumber, switches the view and then starts the checks that rely on
 * them. Getting out undoes this after a short delay, and later calls test isPlayerInCar because he
 * may have changed his mind by then. The reset searches the road points for a free place, and the
 * radio keeps his on or off choice from one ride to the next.
 */
#include "core/effects/highlights.h"
#include "core/layers.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "core/view_distance.h"
#include "loot/steal_manager.h"
#include "loot/timer.h"
#include "opponents/heist/alarm_sources.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/look.h"
#include "platform/kits/first_person/walker.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/kits/minimap/minimap.h"
#include "platform/kits/vehicle/chase_camera.h"
#include "platform/kits/vehicle/vehicle_audio.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "services/ads.h"
#include "services/events.h"
#include "story/thief_kidnap_cut_scene.h"
#include "story/tutorials/totorial_control.h"
#include "story/tutorials/totorial_control_b.h"
#include "story/tutorials/tutorial_zones.h"
#include "vehicles/navigation_manager.h"
#include "vehicles/player_car.h"
#include "vehicles/route_graph.h"

namespace morvane {
namespace {

constexpr float kDrivenDrag = 0.05f;
/// Where the player rides, on the side from which he got in. It is where he gets out.
constexpr Vec3 kBesideCar{1.6f, 0.5f, 0};
constexpr float kSeatedYaw = 13;

constexpr float kDoorsCloseAfter = 2.5f;
constexpr float kGettingOutSeconds = 1;
constexpr float kRadioPlaysOnFor = 5;
constexpr float kResetHoldSeconds = 3;

constexpr int kPoliceFollowHint = 9;
constexpr int kNothingLoadedHint = 30;
constexpr int kCarResetHint = 54;
constexpr int kSellHereHint = 70;
constexpr int kSellLaptopHint = 108;
constexpr int kSellBankLootHint = 93;
constexpr int kCrowbarTutorialHint = 116;

// Needs a car to have been entered. Getting out does not clear CurrentDrivenCar, so its doors can
// still be reached just afterwards.
carAssories& DrivenParts() {
  return Level().CurrentDrivenCar->Owner().Get<carAssories>();
}

// Each switch is set from isDriving, so a second call with the same car and false turns back what
// the first one turned. The walking player and the driver's figure in the car are never shown
// together.
void ShowDriverView(Object& car, bool isDriving) {
  const ReferanceManager& refs = Refs();
  const carAssories& parts = car.Get<carAssories>();
  parts.player->SetActive(isDriving);
  parts.changeTag->SetTag(isDriving ? tags::kPlayer : kUntagged);
  car.Get<MapItem>().Icon()->color = {1, 1, 1, isDriving ? 0 : 1};

  refs.FPSplayer->SetActive(!isDriving);
  refs.voskCamera->Get<ChaseCamera>().SetTarget(car);
  refs.voskCamera->SetActive(isDriving);
  refs.mniMap->Get<Minimap>().target = isDriving ? Handle(car) : refs.FPSplayer;
  refs.CarControles->SetActive(isDriving);
  refs.CarOutButton->SetActive(isDriving);
  refs.crossHair->Get<UiImage>().SetEnabled(!isDriving);
  Level().ToggleUi(true);
  Level().CallToggleIsKainamatic(!isDriving);
}

void SeatPlayer(Object& car) {
  Object& player = *Refs().FPSplayer;
  // He becomes the car's child first, so that his local x tells the side. At x = -0.9 the side is
  // -1 and he rides at (-1.6, 0.5, 0).
  player.SetParent(&car);
  const float side = player.LocalPosition().x < 0 ? -1 : 1;
  player.SetLocalPosition(kBesideCar * Vec3(side, 1, 1));
  player.SetLocalRotation(FromYaw(kSeatedYaw));
}

/// The ground on his side of the car, or on the other if a wall is in the way, or else the roof.
Vec3 FindRoomToStand(const Object& car, Vec3 seat) {
  constexpr float kHip = 1;
  constexpr float kRoofHeight = 2;
  constexpr float kDeepestStep = 3;
  Physics& physics = Physics::Get();
  const QueryFilter solids{.layers = layers::kScenery.With({layers::kTraffic, layers::kVehicle}),
                           .ignore = &car};
  // Starts a unit above seat height, so that the sweep to the side passes over kerbs and low
  // steps.
  const Vec3 middle = car.PointToWorld(kUp * kBesideCar.y) + kUp * kHip;
  const Vec3 aside = Direction(Flat(seat - middle));
  for (const Vec3& way : {aside, -aside}) {
    // The sweep is as wide as the walker, so a gap too narrow for him counts as blocked. A side
    // with no ground within 3 below, such as the edge of a bridge, is refused as well.
    if (physics.SphereCast({middle, way}, Walker::kRadius, kBesideCar.x, solids)) continue;
    const Ray down{middle + way * kBesideCar.x, -kUp};
    if (const auto ground = physics.Raycast(down, kDeepestStep, solids)) return ground->point;
  }
  return car.Position() + kUp * kRoofHeight;
}

void StandPlayerBeside(const Object& car) {
  Object& player = *Refs().FPSplayer;
  player.SetParent(nullptr);
  // The found point is at his feet, while his position is measured at kOriginHeight above them.
  // Only the yaw is kept, so a car on a slope does not leave him leaning.
  player.SetPose(FindRoomToStand(car, player.Position()) + kUp * Walker::kOriginHeight,
                 FromYaw(YawOf(player.Forward())));
  Look& look = *player.FindInChildren<Look>(Inactive::Include);
  // The body has just taken over the yaw, so the look's own second angle goes back to 0.
  look.SetAngles({look.Angles().x, 0});
}

// Only these two cars leave a record; getting into another one changes nothing.
void NoteCarUsed(int carNumber, const CustomDate& now) {
  ReferanceManager& refs = Refs();
  if (carNumber == kTruck) {
    refs.isGreenCarUsed = true;
    refs.GreenCarUsedTime = now;
  } else if (carNumber == kSportsCar) {
    refs.isSportsCarUsed = true;
    refs.SportsCarUsedTime = now;
  }
}

void HintAfterLastPlace(LevelManager& level) {
  // By lastAction: a house or shop, the pawn shop, the black market.
  constexpr std::array kHints{2, 6, 1};
  // A lastAction of 2 gives hint 6, and 0 gives none. A value above 3 would throw.
  if (level.lastAction > 0) level.ShowInstruction(kHints.at(level.lastAction - 1));
}

/// A tutorial keeps him on its own route.
const Object& ResetPoints() {
  if (Level().isTotorialAisRuuning) return *Tutorial().RegenratePoints;
  if (Level().isTotorialBisRuuning) return *TotorialControlB::Instance()->RegenratePoints;
  return *NavigationManager::Instance()->NavigationPointsParent;
}

/// The ways the road runs from a point: to its neighbours on the route graph or, on a tutorial's
/// route, to the points before and after it.
std::vector<Vec3> WaysAlongRoad(const Object& point) {
  std::vector<const Object*> neighbours;
  // The route graph names its neighbours. A tutorial's points have only their order under the
  // parent, so the first and the last of them have one neighbour each.
  if (const NodeInfo* node = point.Find<NodeInfo>()) {
    for (const NodeValue& next : node->Nodes) neighbours.push_back(&next.node->Owner());
  } else {
    const Object& route = *point.Parent();
    const int index = point.SiblingIndex();
    if (index > 0) neighbours.push_back(&route.Child(index - 1));
    if (index + 1 < route.ChildCount()) neighbours.push_back(&route.Child(index + 1));
  }
  std::vector<Vec3> ways;
  for (const Object* other : neighbours) {
    ways.push_back(Direction(Flat(other->Position() - point.Position())));
  }
  return ways;
}

/// Along the road, in whichever of its ways is nearest to where the car was heading.
float YawAlongRoad(const Object& point, Vec3 heading) {
  float best = YawOf(heading);
  float bestAlignment = -1;
  for (const Vec3& way : WaysAlongRoad(point)) {
    // Both senses of each way are tried, so the choice is never more than a right angle from the
    // heading. On an east-west road a car facing north-east gets about 0.7 for east and -0.7 for
    // west, and is turned east. A point without neighbours keeps the heading.
    for (const Vec3& direction : {way, -way}) {
      const float alignment = glm::dot(direction, Flat(heading));
      if (alignment > bestAlignment) {
        best = YawOf(direction);
        bestAlignment = alignment;
      }
    }
  }
  return best;
}

/// Nobody and nothing stands where the car would be put: no traffic car, no other car of his, no
/// walker.
bool IsFreeFor(const Object& car, Vec3 spot, float yaw) {
  // The largest of his cars, with a hand's breadth round it, clear of the road.
  constexpr Vec3 kRoom{2.3f, 2.2f, 5.2f};
  constexpr float kAboveRoad = 0.3f;
  const QueryFilter others{.layers = {layers::kDefault, layers::kVehicle, layers::kTraffic,
                                      layers::kPeople, layers::kPedestrian, layers::kPlayer},
                           .ignore = &car};
  // The centre is 1.1 + 0.3 = 1.4 above the spot, so the box reaches from 0.3 to 2.5 and the
  // road's surface does not count as an obstacle.
  const BoxForm room{kRoom, spot + kUp * (kRoom.y / 2 + kAboveRoad), FromYaw(yaw)};
  return Physics::Get().OverlapBox(room, others).empty();
}

struct ResetPose {
  Vec3 position;
  float yaw = 0;
};

/// The nearest free road point, or where the car stands when none is within reach: a car stranded
/// far from every road is lifted where it is rather than carried across the city.
ResetPose FindResetPose(const Object& car) {
  constexpr float kReach = 1000;
  const Vec3 position = car.Position();
  std::vector<const Object*> points;
  for (const Object* point : ResetPoints().Children()) {
    if (glm::distance(point->Position(), position) < kReach) points.push_back(point);
  }
  // The first of equal distances wins.
  std::ranges::stable_sort(
      points, {}, [&](const Object* point) { return glm::distance(point->Position(), position); });
  // The search ends at the first free point. If a traffic car stands on the one at 20 and the
  // next, at 45, is free, the car goes to 45.
  for (const Object* point : points) {
    const float yaw = YawAlongRoad(*point, car.Forward());
    if (IsFreeFor(car, point->Position(), yaw)) return {point->Position(), yaw};
  }
  return {position, YawOf(car.Forward())};
}

// Takes the first two wheels of the set, so the set has to list the front ones first. The hubs are
// stored in the car's own space.
std::array<Vec3, 2> FrontWheelPositions(const VehicleController& car) {
  const Object& body = car.Owner();
  const auto& wheels = body.Get<WheelSet>().Wheels();
  return {body.PointToWorld(wheels[0].hub), body.PointToWorld(wheels[1].hub)};
}

}  // namespace

// Does nothing while the new credits panel is open or when he is already in a car.
void LevelManager::PlayerGetInTheCar(VehicleController& CurrentCar) {
  if (isNewCreditsPanelOpen || isPlayerInCar) return;
  Object& car = CurrentCar.Owner();
  carAssories& parts = car.Get<carAssories>();
  car_.PlayerIntheCarTime = Clock::Get().Time();
  car_.hold.reset();
  isPlayerInCar = true;
  // Set before the steps below, which rely on it: the getaway records the number, and the load
  // check reads the parts through the car.
  CurrentDrivenCar = CurrentCar;
  Currentcarnumber = parts.carNumber;
  NoteCarUsed(parts.carNumber, Owner().Get<Timer>().GetCurrentTime());

  car.Get<CarStarter>().StartCar();
  car.Get<VehicleAudio>().PlayStart();
  car.Get<Rigidbody>().SetDrag(kDrivenDrag);
  if (isWeaponHold) SelectWeapon(weaponNumber);
  ShowDriverView(car, true);
  SeatPlayer(car);
  AnimateOutline::RemoveFrom(*parts.carSeat);
  parts.MakeTheDoorClose();
  parts.ToggleTheColider(false);
  CallLater("SendCloseDoorCall", kDoorsCloseAfter, [this] { SendCloseDoorCall(); });

  // Cleared before the load check starts, so that a box moved on an earlier ride does not count.
  parts.isBoxMoved = false;
  if (isPoliceFollowing) ShowInstruction(kPoliceFollowHint);
  StartRoutine(CheckCarIsLoaded());
  if (isBankRobberyStart) BeginGetaway();
  HintAfterLastPlace(*this);
  PlayMusic();
  ShowThirdCutSceneDialLog();
}

void LevelManager::ShowThirdCutSceneDialLog() {
  const ReferanceManager& refs = Refs();
  // The scene is due between giving the family the money and their move, and only once a house has
  // been bought. It also waits while the family is held.
  const bool isDue =
      IshouseBaught && refs.family.isMonenyGivenToFamily && !refs.family.isFamilyMovedToNewHouse;
  if (isDue && !refs.thiefKidnapCutScene->IsFamilyHeld()) refs.familyThirdCutScene->SetActive(true);
}

// Remembers the car he fled in, since only that one counts as the getaway car, and gives the
// police at most 40 seconds before they follow.
void LevelManager::BeginGetaway() {
  constexpr std::chrono::seconds kLongestHeadStart{40};
  bankRobberyCarNumber = Currentcarnumber;
  NavigationManager::Instance()->RouteTo(*Refs().safePlaceDestination);
  isPlayerDoneSuspecious = true;
  CallPoliceImidiatly(World::Get().Find<policeCaller>()->Owner().Position(), kLongestHeadStart);
}

// False for every car once EndGetaway has run, because that clears isBankRobberyStart. The
// question has to be asked before it.
bool LevelManager::IsGetawayCar(int carNumber) const {
  return isBankRobberyStart && carNumber == bankRobberyCarNumber;
}

void LevelManager::EndGetaway(bool isRobberyCar) {
  if (isRobberyCar) ShowInstruction(kSellBankLootHint);
  isPlayerDoneSuspecious = false;
  isPlayerCarAtSafePlace = false;
  isBankRobberyStart = false;
  CallRobberyExecute(isRobberyCar ? 0 : 1);
}

// Checks at once and again after 15 seconds, and stops as soon as something is loaded or he is
// out. Where isBB() holds, a box must also have been moved on this ride.
Routine LevelManager::CheckCarIsLoaded() {
  constexpr int kChecks = 2;
  constexpr float kSecondsApart = 15;
  for (int countIns = 0; countIns < kChecks && isPlayerInCar; ++countIns) {
    carAssories& parts = DrivenParts();
    if (parts.isWeMoveSomeThing() && (!carAssories::isBB() || parts.isBoxMoved)) co_return;
    ShowInstruction(kNothingLoadedHint);
    co_await Seconds(kSecondsApart);
  }
}

void LevelManager::SendCloseDoorCall() {
  // If he has got out within those seconds, the door that was opened for him stays open.
  if (isPlayerInCar) DrivenParts().MakeTheDoorClose();
}

void LevelManager::GetOutFromMyCar() {
  // Pressing again while he is getting out, or while that is being put off, does not start a
  // second exit.
  if (IsCallPending("PlayerGetOutFromCar_vosk")) return;
  CallLater("PlayerGetOutFromCar_vosk", kGettingOutSeconds, [this] { PlayerGetOutFromCar_vosk(); });
}

void LevelManager::PlayerGetOutFromCar_vosk() {
  constexpr float kRetrySeconds = 0.5f;
  if (!isPlayerInCar) return;
  // In the second since the button, the garage or a panel may have taken over: he gets out once
  // they are done with.
  if (isGaragePanelOpen || isPaused) {
    return CallLater("PlayerGetOutFromCar_vosk", kRetrySeconds,
                     [this] { PlayerGetOutFromCar_vosk(); });
  }
  Object& car = CurrentDrivenCar->Owner();
  // A press begun in the car must not end as a reset after he has left it.
  car_.hold.reset();
  isPlayerInCar = false;
  PlayClick();

  car.Get<CarStarter>().OffCar();
  // He is placed outside before the view is switched, so that he does not become active while
  // still inside the car.
  StandPlayerBeside(car);
  ShowDriverView(car, false);
  RestoreViewDistance();
  DrivenParts().OpenFirstDoor();
  DrivenParts().ToggleTheColider(true);

  // The first case that fits gives the one hint: selling the laptop in the first tutorial, then
  // selling here, then the second tutorial's own.
  if (isTotorialAisRuuning && pawnShopGreenCenter->Get<showInstruction>().checker) {
    ShowInstruction(kSellLaptopHint);
  } else if (isPlayerNearPawnShop && Loot().isStealanyThing(Currentcarnumber)) {
    ShowInstruction(kSellHereHint);
  } else if (isTotorialBisRuuning) {
    ShowInstruction(kCrowbarTutorialHint);
  }
  CallLater("CheckForTimeToPlayCutScene", kRadioPlaysOnFor,
            [this] { CheckForTimeToPlayCutScene(); });
  if (Preferences::Get().Int("isTotorialViewed") == 1) ads::RequestInterstitial("CarExit");
}

void LevelManager::CheckForTimeToPlayCutScene() {
  // He may have got back in during the five seconds. The radio then belongs to the new ride and
  // the scene waits for the next exit.
  if (isPlayerInCar) return;
  OffMusicByCarExit();
  Refs().thiefKidnapCutScene->CheckForDimonds();
}

void LevelManager::StopCar2() {
  if (isPlayerInCar) CurrentDrivenCar->Owner().Get<CarStarter>().StopTheCar();
}

void LevelManager::PressedCarButtonDown() {
  // Notes when the press counts as long, and where the front wheels are, to tell on release
  // whether the car has moved.
  car_.hold = {Clock::Get().Time() + kResetHoldSeconds, FrontWheelPositions(*CurrentDrivenCar)};
}

// Pressed at 10, the button resets the car only when let go from 13 on, and only if both front
// wheels are less than 2 from where they were. A car that is still moving is taken not to be
// stuck. The hold is used up either way.
void LevelManager::PressedCarButtonUp() {
  constexpr float kStuckWithin = 2;
  const auto hold = std::exchange(car_.hold, std::nullopt);
  if (!hold || !HasCome(hold->timeToPressCarButton, Clock::Get().Time())) return;
  const auto isNear = [](Vec3 then, Vec3 now) { return glm::distance(then, now) < kStuckWithin; };
  if (std::ranges::equal(hold->wheels, FrontWheelPositions(*CurrentDrivenCar), isNear)) ReSetPos();
}

void LevelManager::ReSetPos() {
  constexpr float kLeastRideSeconds = 5;
  const bool hasJustGotIn = Clock::Get().Time() < car_.PlayerIntheCarTime + kLeastRideSeconds;
  if (!CurrentDrivenCar || (!isPlayerInCar && hasJustGotIn)) return;
  Object& car = CurrentDrivenCar->Owner();
  const ResetPose pose = FindResetPose(car);
  // Put down one unit above the point, so that it settles on its wheels rather than starting
  // inside the road.
  car.SetPose(pose.position + kUp, FromYaw(pose.yaw));
  car.Get<CarStarter>().StopTheCar();
  ShowInstruction(kCarResetHint);
  events::Send(isTotorialAisRuuning ? "T_Car_Regeneration" : "GP_Car_Regeneration");
}

void LevelManager::payFineToRepairCar() {
  // Having exactly the price is enough. With less, nothing is taken and no car is repaired.
  if (totalMoney < kRepairPrice) return Refs().InsufitientMoneyGlobal->SetActive(true);
  totalMoney -= kRepairPrice;
  Preferences::Get().Set("TotalPlayerMoney", totalMoney);
  UpdateMoney();
  RepairCars();
}

void LevelManager::RepairCars() {
  // Time is set running again here, and every car he owns is repaired, not only the one he drives.
  Clock::Get().SetScale(1);
  currentCarHealth = CarHealth::kFull;
  for (const Handle<Object> car : Refs().cars) car->Get<CarStarter>().RepairCar();
  ads::HideRectangle();
  Refs().RepairPopup->SetActive(false);
}

void LevelManager::PlayMusic() {
  const ReferanceManager& refs = Refs();
  const bool wantsQuiet = isTotorialAisRuuning || isTotorialBisRuuning || thirdCutSceneRunning;
  if (wantsQuiet || !isPlayerInCar) return refs.carMusic->Stop();
  // Set to the opposite of his choice because OnOffCarMusicBtnClick flips it back. If he had the
  // music on, this becomes false, the flip makes it true, and the new song plays.
  isCarMusicRunning = !car_.musicSettings;
  // Goes round the list: after the last clip comes the first.
  lastAudio = (lastAudio + 1) % std::ssize(refs.carMusicClips);
  refs.carMusic->clip = refs.carMusicClips.at(lastAudio);
  OnOffCarMusicBtnClick();
}

// Works both as his button and as the last step of PlayMusic. The picture shows what a press would
// do, not what the radio is doing.
void LevelManager::OnOffCarMusicBtnClick() {
  const ReferanceManager& refs = Refs();
  AudioSource& radio = *refs.carMusic;
  if (!isPlayerInCar) return radio.Stop();
  isCarMusicRunning = !isCarMusicRunning;
  car_.musicSettings = isCarMusicRunning;
  refs.carMusicBtn->picture = isCarMusicRunning ? refs.musicOffBtn : refs.musicOnBtn;
  radio.Owner().SetActive(isCarMusicRunning);

  // The old wait has to end before a new one starts, or two of them would each move on to another
  // song.
  StopRoutine(std::exchange(car_.songEnd, {}));
  if (!isCarMusicRunning) return;
  radio.Play();
  // A song started while the game is paused is held at once, and goes on when the pause ends.
  HoldCarMusic(isPaused);
  car_.songEnd = StartRoutine(PlayNextSongAtTheEnd());
}

Routine LevelManager::PlayNextSongAtTheEnd() {
  const AudioSource& radio = *Refs().carMusic;
  co_await NextFrame();
  // A paused radio is not playing either, so without the second test a pause would count as the
  // end of the song.
  co_await Until([&radio] { return !radio.IsPlaying() && !radio.IsPaused(); });
  // Forgotten before PlayMusic, which leads to stopping whatever songEnd names: otherwise this
  // routine would stop itself in the middle of its own call.
  car_.songEnd = {};
  PlayMusic();
}

void LevelManager::HoldCarMusic(bool isHeld) {
  AudioSource& radio = *Refs().carMusic;
  isHeld ? radio.Pause() : radio.Unpause();
}

// His choice in musicSettings is left alone, and PlayMusic sets the flag from it again on the next
// ride.
void LevelManager::OffMusicByCarExit() {
  isCarMusicRunning = true;
  Refs().carMusic->Owner().SetActive(false);
}

}  // namespace morvane
