/*
 * Builds the screen of saved games: a list of slots on the left, a column of actions on the right,
 * and three dialogs for naming, deleting and reaching the limit. AddSlotPanel creates the
 * FileManager and stores the widgets in its fields, and a few buttons go to HomeScreen as well.
 * The build order matters, because the actions use the screen's root as soon as they are made.
 * After that, control runs from the buttons into FileManager's methods.
 */
#include "core/file_manager.h"
#include "core/home_screen.h"
#include "scenes/home/home_parts.h"
#include "scenes/screens/prompt.h"

namespace morvane {
namespace {

using namespace anchor;

// Counted in characters and enforced by the text field as the player types.
constexpr int kLongestName = 24;

// The recipe for one slot, run through the template rather than on a row of the screen. Its texts
// and icon start blank, to be filled in for a particular saved game.
void BuildRow(Object& row) {
  MakeRect(row, {});
  row.Add<Button>();
  AddPlate(row, "background", Fill(), style::kCard);
  AddImage(row, "icon", At(kLeft, {16, 3}, {80, 80}));
  // With tags off, a text that happens to contain markup characters is shown as it was written.
  AddLabel(row, "", Fill({112, 12, 220, 52}), style::CardTitle(34)).readsTags = false;
  AddLabel(row, "", Fill({112, 56, 220, 16}), style::CardTitle(24).Colored(style::kOnCard));
  const TextStyle stamp = style::kCardBody.Aligned(anchor::kRight);
  // The stamps take 24 + 190 = 214 from the right edge, within the 220 that both labels above
  // leave free, so their rectangles do not overlap. They are 28 high with centres 32 apart, which
  // leaves a gap of 4 between them.
  AddLabel(row, "", At(anchor::kRight, {-24, 19}, {190, 28}), stamp);
  AddLabel(row, "", At(anchor::kRight, {-24, -13}, {190, 28}), stamp);
}

// files.SavedFileParent has to be set before this call, because the Back button dereferences it
// while being built.
void AddActions(Object& side, FileManager& files, HomeScreen& home) {
  constexpr float kHeight = 84;
  constexpr Vec2 kPointedAt{0.84f, 0.65f};
  // Rows count upwards from the bottom: row 0 starts at 26 and row 3 at 326.
  const auto row = [](int index) { return AlongBottom(26 + index * 100, kHeight, 20); };
  // The picture ends 432 above the bottom edge, which clears the top button, whose upper edge is
  // at 326 + 84 = 410. A fifth button would need this margin raised.
  AddPicture(AddShowcase(side, Fill({20, 20, 20, 432})), "money_bag", Fill(12));
  home.backBtn = AddButton(side, "backBtn", row(0),
                           {.label = "Back", .onClick = Hide(*files.SavedFileParent)});
  files.DeleteBtn = AddButton(side, "DeleteBtn", row(1),
                              {.label = "Delete",
                               .role = style::kStop,
                               .onClick = Call(files, &FileManager::DeletebtnClick)});
  files.loadBtn = AddButton(
      side, "loadBtn", row(2),
      {.label = "Load", .role = style::kGo, .onClick = Call(files, &FileManager::LoadTheLevel)});
  files.CreteBtn = AddButton(side, "CreteBtn", row(3),
                             {.label = "New game",
                              .role = style::kNavigate,
                              .onClick = Call(files, &FileManager::CreatebtnClick)});
  files.loadBtn->keys = {Key::Enter};
  files.createHighLighter =
      AddPointingHand(files.CreteBtn->Owner(), "createHighLighter", kPointedAt);
  files.loadHighLighter = AddPointingHand(files.loadBtn->Owner(), "loadHighLighter", kPointedAt);
}

void AddNameDialog(Object& panel, FileManager& files, HomeScreen& home) {
  // The prompt is a local helper. The objects it makes belong to the panel and stay after it is
  // gone, which is why the pointers are copied into `files` and `home`.
  const Prompt prompt(
      panel, "EnterName", "New game", "floppy",
      "Choose another name: at least 2 letters that the game can show, no slash or leading dot, "
      "and not one that is taken.");
  Object& body = prompt.Dialog().body;
  files.EnterName = prompt.Root();
  prompt.Picture().Owner().Get<UiRect>().SetLayout(At(kTop, {0, -52}, {92, 92}));
  files.TextOfFileName = AddTextField(body, "TextOfFileName", AlongTop(156, 80, 32), "Type a name");
  files.TextOfFileName->maxCharacters = kLongestName;

  // The advice given to the prompt above doubles as the message, moved here to sit below the text
  // field, which ends at 156 + 80 = 236.
  files.Massage = prompt.Message();
  files.Massage->Owner().Get<UiRect>().SetLayout(AlongTop(248, 68, 32));
  files.Massage->color = style::kGold;
  body.Add<Blink>();

  // The cross and Cancel share one action, so both ways out leave the dialog through the same
  // method.
  const Action close = Call(files, &FileManager::EnterNameClosebtnClick);
  AddCloseButton(prompt.Dialog(), "EnterNameClose", close);
  home.inputCloseBtn = prompt.AddChoice("inputCloseBtn", {.label = "Cancel", .onClick = close});
  prompt.AddChoice("createConfirmBtn", {.label = "Create",
                                        .role = style::kGo,
                                        .keys = {Key::Enter},
                                        .onClick = Call(files, &FileManager::EnterFileName)});
}

void AddDeleteDialog(Object& panel, FileManager& files) {
  const Prompt prompt(panel, "deletePanel", "Delete game", "warning", "");
  // The prompt is made with an empty message, and the pointer is kept so that the text can be set
  // before the dialog is shown.
  files.deleteGameMassage = prompt.Message();
  files.deleteGameMassage->readsTags = false;
  prompt.AddWayBack("deleteCancelBtn", "Keep it");
  prompt.AddChoice("deleteConfirmBtn", {.label = "Yes, delete",
                                        .role = style::kStop,
                                        .onClick = Call(files, &FileManager::ComfirmDelete)});
}

void AddLimitDialog(Object& panel, FileManager& files) {
  const Prompt prompt(panel, "maxlimtGameMassage", "Sorry", "warning", "");
  prompt.AddWayBack("limitOkBtn", "OK");
  files.maxlimtGameMassage = prompt.Root();
}

}  // namespace

Object& AddSlotPanel(Object& canvas, HomeScreen& home) {
  auto& files = home.Owner().Add<FileManager>();
  // The red cross always works, which backBtn does not.
  const Sheet screen =
      AddScreen(canvas, "SavedFileParent", "Saved games", "floppy",
                [files = Handle(files)] { files->SavedFileParent->SetActive(false); });
  // The cross's action reads this field when it is tapped, so it could be made before the field
  // was set. AddActions reads it during the build and must stay below.
  files.SavedFileParent = screen.root;
  files.SavedGameSlotPrefab = Template("SavedFile", BuildRow);
  files.SelectedColor = Rgb(0xFFE366);
  for (const char* icon : {"money_bag", "sports_car", "truck", "stun_gun", "house"}) {
    files.iconsList.push_back(Picture::Named(icon));
  }

  Object& slots = AddPanel(screen.body, "slots", Fill({.right = 360}));
  files.SaveFileSlotParent = AddList(slots, "SaveFileSlotParent", Fill({14, 16, 14, 20}),
                                     {.size = {0, 104}, .gap = {0, 10}, .margin = 16});
  // Lies in the same panel as the list and is kept apart from it, so that it can be shown or
  // hidden without touching the rows.
  files.emptyListNote = AddLabel(slots, "No saved games yet. Tap New game to start one.", Fill(48),
                                 style::kBody.Aligned(anchor::kCenter))
                            .Owner();
  // The column is 340 wide with its centre 170 in from the right edge, so it ends flush with the
  // body. The slots panel keeps 360 free, which leaves a gap of 20 between them.
  const Layout rightColumn{kBottomRight, kTopRight, kCenter, {-170, 0}, {340, 0}};
  AddActions(AddPanel(screen.body, "actions", rightColumn), files, home);

  // The dialogs are children of the screen's root, so hiding the screen hides an open dialog with
  // it.
  AddNameDialog(screen.root, files, home);
  AddDeleteDialog(screen.root, files);
  AddLimitDialog(screen.root, files);
  return screen.root;
}

}  // namespace morvane
