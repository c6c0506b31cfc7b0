/*
 * Reads the quest catalogue, then builds the board that lists it and the HUD button that opens it.
 * Rows of the file are checked against the city's places while loading, so a bad entry is reported
 * at its own field. The QuestsManager receives the quests, a template for one row, and handles to
 * the panel's parts, and its methods serve the open and close buttons.
 */
#include "scenes/screens/quest_screen.h"

#include <fmt/core.h>

#include "platform/storage/data_file.h"
#include "scenes/city/city.h"
#include "scenes/city/map_places.h"
#include "scenes/screens/hud.h"
#include "story/quests_manager.h"

namespace morvane {
namespace {

using namespace anchor;

// Turns one row into a quest in stages: the fields common to all types, then the litres of a bag,
// then the place for those types that have one. The row's "is" decides how far it gets.
Quest ReadQuest(const DataNode& row, const PlaceTable& places) {
  // A new field has to be added to this list as well as read below.
  row.AllowOnly({"id", "is", "goal", "place", "litres", "reward", "icon", "title", "text"});
  const int id = row["id"].As<int>();
  // The title is the first line and the text follows below it at 70% size, in the same colour as
  // style::kOnCard, written out by hand. The event name comes from the id: 7 gives
  // "Quest7_Completed".
  Quest quest{
      .id = id,
      .description = fmt::format("{}\n<size=70%><color=#5A4585>{}</color></size>",
                                 row["title"].As<std::string>(), row["text"].As<std::string>()),
      .fbEventString = fmt::format("Quest{}_Completed", id),
      .locationImage = row["icon"].As<std::string>(),
      .questType = row["is"].OneOf<QuestType>({{"steal", QuestType::StealItems},
                                               {"sell", QuestType::SellItems},
                                               {"bag", QuestType::PurchaseBag},
                                               {"tool", QuestType::PurchaseTool},
                                               {"task", QuestType::SpecificTask}}),
      .questStatus = {.isActive = true},
      .rewardAmount = row["reward"].As<float>(),
      .requiredItems = row["goal"].As<float>()};
  // An unknown picture is to fail now, and not when the quest reaches the board.
  Picture::Named(quest.locationImage);
  // A bag quest keeps its litres in currentItems, beside the goal in requiredItems.
  if (quest.questType == QuestType::PurchaseBag) quest.currentItems = row["litres"].As<float>();
  // Purchases are not tied to a place, so "place" is not read for them and the map fields keep
  // their defaults.
  if (quest.questType == QuestType::PurchaseBag || quest.questType == QuestType::PurchaseTool) {
    return quest;
  }
  const Place& place = places.Get(row["place"].As<std::string>());
  // Has to come before MapIdOf, since a place without a map index cannot be pointed out to the
  // player.
  if (!place.mapIndex) row["place"].Fail("is not on the map");
  // A theft quest must be possible to finish: with 5 items in the place a goal of 5 passes and 6
  // fails. Selling and tasks have no such limit.
  if (quest.questType == QuestType::StealItems && quest.requiredItems > place.itemCount) {
    row["goal"].Fail("is more than the place holds");
  }
  quest.mapInfo = MapIdOf(place);
  // Zero stands for a place that has no number of its own.
  quest.HouseNumber = place.houseNumber.value_or(0);
  quest.counterIndex = place.placeNumber.value_or(0);
  return quest;
}

std::vector<Quest> LoadQuests(const PlaceTable& places) {
  std::vector<Quest> quests;
  for (const DataNode& row : DataNode::Load("quests.json").Items()) {
    Quest quest = ReadQuest(row, places);
    // Compared with the rows already read, so for the ids 1, 2, 1 the third row is the one
    // reported. The quests keep the order of the file.
    if (std::ranges::count(quests, quest.id, &Quest::id) > 0) row["id"].Fail("is used twice");
    quests.push_back(std::move(quest));
  }
  return quests;
}

// Fills the template from which the board's rows are made. The left holds the picture, the middle
// the text above its bar, and the right the reward and buttons; the two text insets keep the
// middle clear of both sides.
void BuildRow(Object& root) {
  constexpr float kTextLeft = 126;
  constexpr float kTextRight = 530;
  MakeRect(root, Fill());
  auto& row = root.Add<QuestUI>();
  row.questBg = root.Add<UiImage>(style::kCard);
  Object& tile = AddShowcase(root, At(kLeft, {10, 3}, {102, 100}), style::kUtility);
  row.locationBg = AddImage(tile, "locationBg", Fill(10));
  row.questDescriptionText =
      AddLabel(root, "", Fill({kTextLeft, 8, kTextRight, 46}), style::CardTitle(30));
  // Stretches with the row: it starts 126 from the left and is 126 + 530 = 656 narrower than the
  // row, which puts it right below the description.
  row.itemBarFiller = AddBar(
      root, "itemBarFiller",
      Layout{
          kBottomLeft, kBottomRight, kBottomLeft, {kTextLeft, 14}, {-kTextLeft - kTextRight, 30}});
  // AddBar returns the filler, and its parent is the track that also carries the count.
  row.itemBar = row.itemBarFiller->Owner().Parent();
  row.itemCountText = AddLabel(*row.itemBar, "", Fill(), style::kCaption);

  row.descriptionBg = AddPlate(root, "reward", At(anchor::kRight, {-336, 3}, {176, 76}), {});
  row.questRewardText =
      AddLabel(row.descriptionBg->Owner(), "", Fill(8), style::CardTitle(32).Aligned(kCenter));
  // Claim and 2x share the space of the direction button: both groups reach from 14 to 320 off the
  // right edge, with 10 between Claim and 2x. The direction button must therefore not be shown
  // together with them.
  row.claimButton = AddButton(root, "claimButton", At(anchor::kRight, {-156, 1}, {164, 78}),
                              {.label = "Claim", .role = style::kGo, .keys = {Key::Enter}});
  row.claim2XButton = AddButton(root, "claim2XButton", At(anchor::kRight, {-14, 1}, {132, 78}),
                                {.label = "2x", .icon = "clapper", .role = style::kVideo});
  row.seeDirectionButton =
      AddButton(root, "seeDirectionButton", At(anchor::kRight, {-14, 1}, {306, 78}),
                {.label = "see direction", .icon = "location", .role = style::kNavigate});
}

}  // namespace

void AddQuestScreen(const City& city) {
  // The manager hangs on the hub and not on the panel that it opens and closes.
  auto& quests = city.hub.AddChild("questsManager").Add<QuestsManager>();
  quests.questInfo = LoadQuests(city.places);
  quests.questUiPrefab = Template("quest", BuildRow);
  // Entry 0 is the ordinary card and entry 1 the selected one.
  quests.questBg = {style::kCard, style::kSelectedCard};
  quests.questDescriptionBg = {Plate{.face = {Rgb(0xF4DBA8)}, .radius = 16},
                               Plate{.face = {Rgb(0xFFF8D2)}, .radius = 16}};

  const Sheet screen = AddScreen(city.panels, "questPanel", "Quests", "scroll",
                                 Call(quests, &QuestsManager::CloseQuestPanel));
  quests.questPanel = screen.root;
  AddWallet(city, screen);
  Object& panel = AddPanel(screen.body, "board", Fill({.left = 24, .right = 24}));
  Object& list = AddList(panel, "questUiContent", Fill({14, 14, 14, 20}),
                         {.size = {0, 122}, .gap = {0, 15}, .margin = 16});
  quests.questUiContent = list;
  // AddList returns the content, whose parent is the scroll view.
  quests.questUiSR = list.Parent()->Get<ScrollView>();
  // Added after the list so that it lies over it. While active it catches touches meant for the
  // board; it starts inactive.
  quests.interactableLay = AddRect(panel, "interactableLay");
  quests.interactableLay->Get<UiRect>().blocksTouches = true;
  quests.interactableLay->SetActive(false);

  Button& open = AddMenuButton(city, "questBtn", MenuSlot::Quests,
                               {.icon = "scroll",
                                .caption = "Quests",
                                .keys = {Key::Q},
                                .onClick = Call(quests, &QuestsManager::OpenQuestPanel)});
  Object& marker = AddBadge(open.Owner(), "!");
  marker.SetName("exclamationSign");
  marker.SetActive(false);
  quests.exclamationSign = {marker};
}

}  // namespace morvane
