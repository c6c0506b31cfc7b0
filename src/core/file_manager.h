#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/slot_index.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/ui/picture.h"

namespace morvane {

class Button;
class TextField;
class UiText;

/// Keeps the slot index. On the home screen it also drives the slot panel, which lists, creates,
/// deletes and loads slots; in the city none of its fields is set, and it only serves the save.
///
/// The index operations answer in `status` too, with "sucess" or "faild". When the file cannot be
/// read or written they throw, and leave it as it was.
class FileManager : public Component {
 public:
  static constexpr std::size_t maxLimit = 16;

  /// A row's children: background, icon, name, credits, date, time. Its root has the button.
  Template SavedGameSlotPrefab;
  Handle<Object> SaveFileSlotParent;
  Handle<Object> maxlimtGameMassage;
  Handle<Object> SavedFileParent;
  Handle<TextField> TextOfFileName;
  Handle<Button> DeleteBtn;
  Handle<Object> EnterName;
  Handle<Button> CreteBtn;
  Handle<Button> loadBtn;
  /// Says that there is no slot yet.
  Handle<Object> emptyListNote;
  Handle<Object> createHighLighter;
  Handle<Object> loadHighLighter;
  std::vector<Picture> iconsList;
  Color nonSelectedColor = kWhite;
  Color SelectedColor = kWhite;
  /// Says why a name was refused. Its parent has the Blink.
  Handle<UiText> Massage;
  /// The confirmation panel is the parent of its parent.
  Handle<UiText> deleteGameMassage;

  /// Refuses more than maxLimit entries, and tells the player so.
  bool SaveFilesData(std::string& status, std::vector<FileData> filedata);
  /// Lists a slot first, stamped with the time, and makes it the current one. An older entry of
  /// that name is replaced in the same write.
  bool SaveNewFile(std::string& status, int Money, int iconIndex, const std::string& File_Name);
  /// After a save in the city: the same for the current slot, with the money that it saved.
  bool UpdateFileData(std::string& status, int icon, int money);
  /// Removes the entry, its save files and its preferences. Play then goes on with another slot.
  bool DeleteFile(int index, std::string& status);

  void UpdateGameSlots();
  void PrssedSlotButton(int currentPressed);
  void CreatebtnClick();
  void EnterNameClosebtnClick();
  void EnterFileName();
  void DeletebtnClick();
  void ComfirmDelete();
  void LoadTheLevel();

  void OnCreate() override;

 private:
  bool HasPanel() const { return static_cast<bool>(SavedFileParent); }
  const std::vector<FileData>& Listed() const { return savedFilesData_.fileData; }
  /// Null while no row is selected.
  const FileData* Selected() const;
  void AddRow(const FileData& slot);
  void ShowSelection();
  void AutoSelect();
  void AutoSelect2();
  void ShowMessage(std::string text) const;
  /// Runs an index operation for the panel, and tells the player if it throws.
  bool Attempt(const std::function<bool(std::string& status)>& operation) const;

  /// As last listed.
  SaveDataOfSavedFiles savedFilesData_;
  std::vector<Handle<Object>> rows_;
  int pressedButtonIndex_ = 0;
  bool isCurrentPrresd_ = false;
  /// The next press of a row only clears the selection.
  bool newFileCreated_ = false;
  bool canClick_ = true;
};

/// Flashes a message, which ends up shown.
class Blink : public Component {
 public:
  int blinkCount = 3;

  void _Blink(Object& object);

 private:
  Routine Flash(Handle<Object> object);
};

}  // namespace morvane
