/*
 * Builds the "How to play" screen and the credits view that opens from its header. The goal and
 * the controls come from help.json: each group under "controls" becomes a column, and each member
 * of a group a line with its keys and their action. The credits are read from the files of a
 * folder while the screen is built, then shown as one long text that sets its own height when
 * enabled.
 */
#include <set>

#include "core/home_screen.h"
#include "platform/storage/data_file.h"
#include "platform/storage/files.h"
#include "scenes/home/home_parts.h"
#include "scenes/screens/kit.h"

namespace morvane {
namespace {

using namespace anchor;

constexpr float kLineHeight = 52;

void AddControlsGroup(Object& parent, const std::string& title, const DataNode& controls) {
  constexpr float kKeysWidth = 132;
  Object& panel = AddPanel(parent, title, {});
  AddLabel(panel, title, AlongTop(14, 48), style::Title(34));
  Object& lines = AddPlate(panel, "lines", Fill({14, 68, 14, 20}), style::kWell).Owner();

  // Lines start at 12, 64, 116 and so on. A panel is 486 high and its well 486 - 68 - 20 = 398, so
  // seven lines fit (12 + 7 * 52 = 376) and an eighth would run out at 428.
  float top = 12;
  for (const auto& [keys, action] : controls.Members()) {
    Object& line = AddRect(lines, "line", AlongTop(top, kLineHeight, 16));
    AddLabel(line, keys, At(kLeft, {}, {kKeysWidth - 12, kLineHeight}),
             style::Title(23).Colored(style::kGold).Aligned(kLeft));
    AddLabel(line, action.As<std::string>(), Fill({.left = kKeysWidth}),
             style::kBody.Aligned(kLeft));
    top += kLineHeight;
  }
}

/// What the licences of the baked assets ask for.
std::string ReadCredits() {
  // The directory iterator gives files in no fixed order; the set sorts them by path, so the
  // credits read the same on each machine. The iterator throws if the folder is absent.
  const std::set<std::filesystem::path> files(
      std::filesystem::directory_iterator(AssetPath("credits")), {});
  std::string credits = "Morvane is made with these fine things:\n\n";
  // A file that cannot be read adds just an empty line and does not stop the rest.
  for (const std::filesystem::path& file : files) credits += ReadFile(file).value_or("") + "\n";
  return credits;
}

/// Makes its label as tall as the text, to be scrolled.
class FitsItsText : public Component {
 public:
  // The height is opened wide first, so that the old height cannot limit the measurement. The
  // measured text plus one line of spare room then becomes the real height.
  void OnEnable() override {
    UiRect& rect = Owner().Get<UiRect>();
    rect.size.y = kAnyHeight;
    rect.size.y = Owner().Get<UiText>().Extent().y + kLineHeight;
  }

 private:
  static constexpr float kAnyHeight = 1e5f;
};

Object& AddCreditsView(Object& panel) {
  auto& back = panel.Add<InfoViewBack>();
  const Sheet view = AddScreen(panel, "creditsView", "Credits", "trophy",
                               Call(back, &InfoViewBack::InfoViewBackBtn));
  back.infoViewPanel = view.root;

  Object& page = AddList(AddPanel(view.body, "panel", Fill()), "page", Fill({14, 16, 14, 20}), {});
  // The page is a single text, not rows of cells, so the list's grid is turned off and leaves the
  // size to FitsItsText.
  page.Get<Grid>().SetEnabled(false);
  page.Get<UiRect>().size.x = -56;
  // Licence texts may hold angle brackets, which must be printed and not read as tags.
  page.Add<UiText>(ReadCredits(), style::kBody.Aligned(kLeft)).readsTags = false;
  page.Add<FitsItsText>();
  return view.root;
}

}  // namespace

void AddInformationPanel(Object& canvas, HomeScreen& home) {
  const Sheet screen = AddScreen(canvas, "informationPanel", "How to play", "bulb",
                                 Call(home, &HomeScreen::OnBackOfInformationPanel));
  home.informationPanel = screen.root;

  const DataNode help = DataNode::Load("help.json");
  Object& goal = AddPlate(screen.body, "goal", AlongTop(0, 84), style::kCard).Owner();
  AddPicture(goal, "house", At(kLeft, {14, 4}, {66, 66}));
  AddLabel(goal, help["goal"].As<std::string>(), Fill({96, 4, 20, 10}),
           style::kCardBody.Colored(style::kInk));

  // The number of groups sets the number of columns, so a group added to help.json gets its column
  // without a change here.
  const auto groups = help["controls"].Members();
  Object& columns = AddRect(screen.body, "controls", AlongTop(100, 0).PivotAt(kTop));
  columns.Add<Grid>(Grid::Cells{
      .size = {0, 486}, .gap = {style::kGap, 0}, .columns = static_cast<int>(groups.size())});
  for (const auto& [title, controls] : groups) AddControlsGroup(columns, title, controls);

  // Built under this screen's root, so it is hidden along with the screen, and built before the
  // button whose action shows it.
  Object& credits = AddCreditsView(screen.root);
  AddButton(*screen.root.FindDescendant("header"), "creditsBtn",
            At(kTopRight, {-104, -8}, {190, 68}), {.label = "Credits", .onClick = Show(credits)});
}

}  // namespace morvane
