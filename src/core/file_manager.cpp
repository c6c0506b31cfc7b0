/*
 * Keeps the stored list of saved games and the panel that shows it in step. An index operation
 * reads the list, changes a copy and writes it back, and the rows are then built anew from what
 * was stored. Creating and deleting from the panel run inside Attempt, which turns an exception
 * into a message. Presses on rows only move a selection, which loading and deleting then act on;
 * it is a position in the list as last read, so a rebuild clears it. Without a panel the list
 * operations still work and the drawing is skipped.
 */
#include "core/file_manager.h"

#include "core/audio_manager.h"
#include "core/home_screen.h"
#include "core/level_manager.h"
#include "core/money.h"
#include "platform/log.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/events.h"

namespace morvane {
namespace {

// Rows find their children by position, so this order must match the order in the row template.
enum RowChild { kBackground, kIcon, kName, kCredits, kDate, kTime };

constexpr float kSelectedScale = 1.02f;
constexpr float kSelectAfterCreating = 0.5f;
constexpr float kSelectAfterDeleting = 0.2f;

bool Answer(std::string& status, bool isDone) {
  status = isDone ? "sucess" : "faild";
  return isDone;
}

// When there is no index, the list counts as empty, so a first save can start from nothing.
std::vector<FileData> ReadSlots() {
  return LoadFilesData().value_or(SaveDataOfSavedFiles{}).fileData;
}

/// Makes the slot the current one, on the disk at once. Throws when that cannot be written.
void MoveCurrentSlot(const std::string& slot) {
  Preferences& preferences = Preferences::Get();
  preferences.Set("FileName", slot);
  if (!preferences.Flush()) {
    throw std::system_error(preferences.WriteFailure(), "the current slot cannot be changed");
  }
}

/// What Continue gives, even when a save stopped before the index heard of it.
std::string CreditsOf(const FileData& slot) {
  if (const std::optional<int> credits = SavedCash(slot.fileName)) {
    return "Credits: " + FormatMoney(*credits);
  }
  // Asked before the listed amount is looked at, so that a damaged save is not reported as a
  // missing one.
  if (IsUnreadable(slot.fileName)) return "Cannot be read";
  // Money is listed only at a save, so such a slot had a save file, and it is gone.
  return slot.CurrentCredits > 0 ? "Save file missing" : "Credits: " + FormatMoney(0);
}

FileData StampedNow(const std::string& name, int icon, int money) {
  const LocalTime now = WallClock::Get().LocalNow();
  // The half of the day comes from the 24-hour value, so hour 0 reads 12 AM and hour 12 reads 12
  // PM. At 15:04:09 the text is "03: 04:09 PM".
  return {.fileName = name,
          .date = now.Format("%d / %m / %Y"),
          .time = now.Format("%I: %M:%S ") + (now.hour < 12 ? "AM" : "PM"),
          .filePic = icon,
          .CurrentCredits = money};
}

Object& PanelOf(const UiText& question) {
  return *question.Owner().Parent()->Parent();
}

}  // namespace

bool FileManager::SaveFilesData(std::string& status, std::vector<FileData> filedata) {
  constexpr int kSlotLimitHint = 89;
  // Checked before anything is written. A list of 16 passes and one of 17 is refused; saving over
  // a listed slot still works at 16, because SaveNewFile has dropped the older entry by then.
  if (filedata.size() > maxLimit) {
    LevelManager::IfPresent(&LevelManager::ShowInstruction, kSlotLimitHint);
    ShowMessage(
        fmt::format("You can save maximum {} games. Please delete any previously saved game to "
                    "create new game.",
                    maxLimit));
    return Answer(status, false);
  }
  WriteSlotIndex({std::move(filedata)});
  Preferences& preferences = Preferences::Get();
  if (preferences.Int("isTotorialViewed") == 1) preferences.Set("isGameSave", 1);
  UpdateGameSlots();
  return Answer(status, true);
}

bool FileManager::SaveNewFile(std::string& status, int Money, int iconIndex,
                              const std::string& File_Name) {
  std::vector<FileData> slots = ReadSlots();
  // Erasing before inserting keeps names unique and the latest save first: with B, A listed,
  // saving A gives A, B.
  std::erase_if(slots, [&](const FileData& slot) { return slot.fileName == File_Name; });
  slots.insert(slots.begin(), StampedNow(File_Name, iconIndex, Money));
  if (!SaveFilesData(status, std::move(slots))) return false;
  // Reached only when the index holds the entry, so a refused or failed write leaves the former
  // slot current.
  Preferences::Get().Set("FileName", File_Name);
  return true;
}

bool FileManager::UpdateFileData(std::string& status, int icon, int money) {
  // The money and the icon change places here, and as both are int the compiler would not notice a
  // mix-up.
  return SaveNewFile(status, money, icon, CurrentSlot());
}

bool FileManager::DeleteFile(int index, std::string& status) {
  std::vector<FileData> slots = ReadSlots();
  if (index < 0 || index >= std::ssize(slots)) return Answer(status, false);
  const std::string name = slots[index].fileName;
  slots.erase(slots.begin() + index);
  // Play goes on with another slot, and is on the disk before the slot goes: after a kill it must
  // not enter the deleted one.
  const bool isCurrent = CurrentSlot() == name && !slots.empty();
  // The entry has already left the copy, so deleting a current A from A, B, C makes B current.
  if (isCurrent) MoveCurrentSlot(slots[0].fileName);
  try {
    WriteSlotIndex({slots});
  } catch (const std::exception&) {
    // The stored index still lists the slot, so the move is taken back before the failure goes on
    // to the caller.
    if (isCurrent) MoveCurrentSlot(name);
    throw;
  }
  // From here on the index no longer names the slot, so a failed write has cost no save file.
  ReleaseHomeMoneyOf(name);
  DeleteSlot(name);
  // Only now: a save file that the index lacks is listed again.
  UpdateGameSlots();
  HomeScreen::IfPresent(&HomeScreen::UpDateCredits);
  return Answer(status, true);
}

void FileManager::OnCreate() {
  if (!HasPanel()) return;
  // Drawn before the index is read, so that Load and Delete are disabled even when reading throws.
  ShowSelection();
  try {
    UpdateGameSlots();
  } catch (const std::exception& error) {
    Log("{}", error.what());
  }
}

void FileManager::UpdateGameSlots() {
  if (!HasPanel()) return;
  std::optional<SaveDataOfSavedFiles> index = LoadFilesData();
  emptyListNote->SetActive(!index || index->fileData.empty());
  // The highlight also serves as a record: EnterFileName reads it to tell the first slot from
  // later ones.
  if (!index) return createHighLighter->SetActive(true);

  savedFilesData_ = std::move(*index);
  if (TakeIndexRebuiltNotice()) {
    ShowMessage(
        "The list of saved games was damaged. It has been made again from the games saved.");
  }
  // Emptying rows_ drops the old handles and lets AddRow number the new rows from 0 again.
  for (const Handle<Object> row : std::exchange(rows_, {})) {
    row->SetActive(false);
    row->Destroy();
  }
  for (const FileData& slot : Listed()) AddRow(slot);
  isCurrentPrresd_ = false;
  ShowSelection();
}

void FileManager::AddRow(const FileData& slot) {
  Object& row = SavedGameSlotPrefab.Make(SaveFileSlotParent.OrNull());
  // A number outside the list falls back to the first icon, so iconsList must hold at least one
  // picture, or at() throws.
  const bool hasIcon = slot.filePic >= 0 && slot.filePic < std::ssize(iconsList);
  row.Child(kIcon).Get<UiImage>().picture = iconsList.at(hasIcon ? slot.filePic : 0);
  row.Child(kName).Get<UiText>().text = slot.fileName;
  row.Child(kCredits).Get<UiText>().text = CreditsOf(slot);
  row.Child(kDate).Get<UiText>().text = slot.date;
  row.Child(kTime).Get<UiText>().text = slot.time;
  // The size is taken before the row is appended, so the first row gets 0 and each number equals
  // the row's place in Listed().
  row.Get<Button>().clicked.Add(*this, [this, index = rows_.size()] { PrssedSlotButton(index); });
  rows_.emplace_back(row);
}

// The pointer goes into savedFilesData_ and must not be kept across UpdateGameSlots, which
// replaces that list.
const FileData* FileManager::Selected() const {
  const bool isListed = isCurrentPrresd_ && pressedButtonIndex_ < std::ssize(Listed());
  return isListed ? &Listed()[pressedButtonIndex_] : nullptr;
}

void FileManager::PrssedSlotButton(int currentPressed) {
  if (!canClick_) return;
  const bool isSelectedAlready = isCurrentPrresd_ && currentPressed == pressedButtonIndex_;
  // With row 2 selected, a press on 2 clears the selection and a press on 0 moves it there. While
  // newFileCreated_ is set, a press selects nothing and only uses up that flag, so the next press
  // on the same row selects it.
  isCurrentPrresd_ = !isSelectedAlready && !newFileCreated_;
  newFileCreated_ = false;
  pressedButtonIndex_ = currentPressed;
  ShowSelection();
}

void FileManager::ShowSelection() {
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    const bool isSelected = &Listed()[index] == Selected();
    rows_[index]->Child(kBackground).Get<UiImage>().color =
        isSelected ? SelectedColor : nonSelectedColor;
    rows_[index]->SetLocalScale(Vec3(isSelected ? kSelectedScale : 1));
  }
  loadBtn->interactable = Selected() != nullptr;
  // The last slot cannot be deleted.
  DeleteBtn->interactable = Selected() && Listed().size() > 1;
}

void FileManager::AutoSelect() {
  if (!rows_.empty()) AutoSelect2();
}

void FileManager::AutoSelect2() {
  // Must come first, or the press below would be dropped.
  canClick_ = true;
  PrssedSlotButton(0);
}

void FileManager::CreatebtnClick() {
  Massage->Owner().SetActive(false);
  EnterName->SetActive(true);
  events::Send("MM_SG_Create_Tapped");
}

void FileManager::EnterNameClosebtnClick() {
  EnterName->SetActive(false);
  events::Send("MM_SG_NamePanel_Close");
}

void FileManager::EnterFileName() {
  PlayClickSound();
  const std::string name = TrimmedName(TextOfFileName->Text());
  TextOfFileName->SetText("");
  if (!IsFreeSlotName(name, Listed())) {
    return Massage->Owner().Parent()->Get<Blink>()._Blink(Massage->Owner());
  }

  const bool isFirstSlot = createHighLighter->IsActive();
  if (Attempt([&](std::string& status) { return SaveNewFile(status, 0, 0, name); }) &&
      isFirstSlot) {
    createHighLighter->SetActive(false);
    loadHighLighter->SetActive(true);
    CreteBtn->interactable = false;
  }
  // The first press only clears the selection, and the second selects the new slot.
  canClick_ = false;
  newFileCreated_ = true;
  // Both calls wait the same 0.5 seconds, and either may run first, since each ends in the same
  // press on row 0. Until then canClick_ drops the player's own presses.
  CallLater("AutoSelect", kSelectAfterCreating, [this] { AutoSelect(); });
  CancelCalls("AutoSelect2");
  CallLater("AutoSelect2", kSelectAfterCreating, [this] { AutoSelect2(); });
  events::Send("MM_SG_NameEntered");
  EnterName->SetActive(false);
}

void FileManager::DeletebtnClick() {
  if (!Selected()) return;
  deleteGameMassage->text =
      "Do you want to delete your saved game '" + Selected()->fileName + "' ?";
  PanelOf(*deleteGameMassage).SetActive(true);
  events::Send("MM_SG_Delete_Tapped");
}

void FileManager::ComfirmDelete() {
  PlayClickSound();
  PanelOf(*deleteGameMassage).SetActive(false);
  // Only one press is scheduled here, and this flag uses it up, so after a deletion no row is
  // selected.
  newFileCreated_ = true;
  canClick_ = false;
  CallLater("AutoSelect", kSelectAfterDeleting, [this] { AutoSelect(); });
  Attempt([this](std::string& status) { return DeleteFile(pressedButtonIndex_, status); });
}

void FileManager::LoadTheLevel() {
  if (!Selected()) return;
  const FileData slot = *Selected();
  // If the player starts the slot anew, this method runs again from the top.
  if (HomeScreen::Instance()->AskIfUnreadable(slot.fileName, [this] { LoadTheLevel(); })) return;
  PlayClickSound();
  events::Send("MM_SG_Load_Tapped");
  SavedFileParent->SetActive(false);

  Preferences& preferences = Preferences::Get();
  // Stored before onPlayBtnClick, because WritePlayMode looks at the current slot's flag.
  preferences.Set("FileName", slot.fileName);
  preferences.Set("File_Index", pressedButtonIndex_);
  if (preferences.Int(slot.fileName) == 1 || slot.CurrentCredits > 0 || HoldsGame(slot.fileName)) {
    HomeScreen::Instance()->onPlayBtnClick(PlayMode::Continue);
    // WritePlayMode zeroes the tutorial flags while the slot's own flag is 0, so they are set
    // after it. A slot continued for its 500 credits alone thus still has both at 1.
    preferences.Set(slot.fileName, 1);
    preferences.Set("isTotorialViewed", 1);
    preferences.Set("UiTotorial", 1);
  } else {
    HomeScreen::Instance()->onPlayBtnClick(PlayMode::NewGame);
  }
  createHighLighter->SetActive(false);
  loadHighLighter->SetActive(false);
  CreteBtn->interactable = true;
  // From now on HomeScreen::OnEnable shows the back and close buttons.
  preferences.Set("FirstTutorialComplete", 1);
}

void FileManager::ShowMessage(std::string text) const {
  if (!HasPanel()) return;
  maxlimtGameMassage->SetActive(true);
  maxlimtGameMassage->FindDescendant("message")->Get<UiText>().text = std::move(text);
}

// False stands for a refusal as well as an exception, but only the exception gets the message
// here; SaveFilesData has shown its own.
bool FileManager::Attempt(const std::function<bool(std::string&)>& operation) const {
  try {
    std::string status;
    return operation(status);
  } catch (const std::exception& error) {
    Log("{}", error.what());
    ShowMessage("The list of saved games cannot be read or written.");
    return false;
  }
}

void Blink::_Blink(Object& object) {
  StopAllRoutines();
  StartRoutine(Flash(object));
}

// Each round ends with the object on, so 3 blinks take 1.2 seconds and leave it shown. The handle
// is held by value because the routine outlives the call that started it.
Routine Blink::Flash(Handle<Object> object) {
  constexpr float kPhaseSeconds = 0.2f;
  for (int blink = 0; blink < blinkCount; ++blink) {
    object->SetActive(false);
    co_await Seconds(kPhaseSeconds);
    object->SetActive(true);
    co_await Seconds(kPhaseSeconds);
  }
}

}  // namespace morvane
