/*
 * Keeps one route and draws it as a line. EndNode only stores a destination; SetDestinationPath
 * makes it the current one, has ShortestPath find the points and draws them. PlayerDetected then
 * moves the start of the line forward, while OnAfterFrame ties its first point to the traveller.
 */
#include "vehicles/navigation_manager.h"

#include <algorithm>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/ui_text.h"
#include "services/events.h"
#include "story/tutorials/totorial_control.h"
#include "vehicles/route_graph.h"

namespace morvane {
namespace {

constexpr float kUnderground = -20;

Vec3 TravellerPosition() {
  const LevelManager& level = Level();
  return (level.isPlayerInCar ? level.CurrentDrivenCar->Owner() : *Refs().FPSplayer).Position();
}

template <class Points>
Object& Nearest(const Points& points, Vec3 position) {
  return *std::ranges::min(
      points, {}, [&](const auto& point) { return glm::distance(point->Position(), position); });
}

Plate Tinted(Plate plate, Color color) {
  // Scales the colour but sets alpha to 1: a green of 1 becomes 0.8 on the face and 0.55 on the
  // lip.
  const auto shade = [&](float factor) { return Color(Vec3(color) * factor, 1); };
  plate.face = {color, shade(0.8f)};
  plate.lipColor = shade(0.55f);
  return plate;
}

}  // namespace

void NavigationManager::OnCreate() {
  // Kept before ChangeIcon first tints the button, so that the plain look can be put back.
  plainButton_ = Refs().setRemoveMarkerButton->Get<UiImage>().plate.value();
}

void NavigationManager::EndNode(Object& node, Color lc, std::string house) {
  pending_ = {node, lc, std::move(house)};
}

void NavigationManager::HouseChanged(const std::string& s) {
  // lastSelectedHouse outlives its route, which is why ChangeIcon asks startNavigation as well.
  isHouseChanged = s != lastSelectedHouse;
  ChangeIcon();
}

void NavigationManager::SetDestinationPath() {
  if (Level().isTotorialAisRuuning) Tutorial().MapSetDestinationClick();
  events::Send(Level().isTotorialAisRuuning ? "T_Set_Destination" : "GP_Set_Destination");
  // Worked out before the removal below, which clears startNavigation. With a route to A, pressing
  // on A only removes it, while pressing after a tap on B replaces it.
  const bool onlyRemoves = startNavigation && !isHouseChanged;
  RemoveDestinationPath();
  if (!onlyRemoves && pending_.node) {
    isHouseChanged = false;
    startNavigation = true;
    startNode = GetStartNode();
    endNode = pending_.node;
    lineColor = pending_.color;
    lastSelectedHouse = pending_.house;
    // If there is no way, paths holds the end alone; DrawPath then does not find startNode and
    // leaves the line empty.
    paths = ShortestPath::findShortestPath(*startNode, *endNode);
    DrawPath();
  }
  ChangeIcon();
}

void NavigationManager::RemoveDestinationPath() {
  startNavigation = false;
  paths.clear();
  line->points.clear();
}

void NavigationManager::RouteTo(Object& node) {
  // With no route running, SetDestinationPath cannot take the call for a mere removal.
  RemoveDestinationPath();
  EndNode(node, kRouteGreen, "0_5000");
  SetDestinationPath();
}

Object& NavigationManager::NearestNode(Vec3 position) const {
  return Nearest(NavigationPointsParent->Children(), position);
}

void NavigationManager::PlayerDetected(Object& node) {
  if (!startNavigation) return;
  if (startNode == endNode) {
    events::Send("GP_Reached_Destination");
    RemoveDestinationPath();
  } else if (std::ranges::count(paths, Handle(node)) > 0) {
    // Points may be skipped: on a route A, B, C, D, reaching C leaves the line C, D. paths stays
    // whole, so turning back to B lengthens the line again.
    startNode = node;
    DrawPath();
  }
}

void NavigationManager::ChangeIcon() {
  const Object& button = *Refs().setRemoveMarkerButton;
  const bool sets = !startNavigation || isHouseChanged;
  button.Child(0).Get<UiText>().text = sets ? "set destination" : "remove destination";
  button.Get<UiImage>().plate = sets ? plainButton_ : Tinted(plainButton_, lineColor);
}

void NavigationManager::OnAfterFrame() {
  // Overwrites the position of startNode, so the line leads from the traveller straight to the
  // point after it.
  if (!line->points.empty()) line->points.front() = TravellerPosition();
}

Object& NavigationManager::GetStartNode() const {
  const Vec3 position = TravellerPosition();
  // At a height of -25 only the underground list is searched, so it needs at least one entry.
  return position.y < kUnderground ? Nearest(navigationPointUnderGround, position)
                                   : NearestNode(position);
}

void NavigationManager::DrawPath() {
  line->points.clear();
  for (auto point = std::ranges::find(paths, startNode); point != paths.end(); ++point) {
    line->points.push_back((*point)->Position());
  }
}

}  // namespace morvane
