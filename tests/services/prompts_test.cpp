/*
 * Launches the game anew for each document that a local web server hands out, and checks whether
 * the update prompt or the cross-promotion panel comes up. Shows does the launching, and Promotes
 * puts a list of games in front of it. Preferences carry over from one launch to the next, which
 * is how the turns of the promoted games are followed. Many cases differ from a good document in a
 * single point, so a refusal can be put down to that point.
 */
#include "services/prompts.h"

#include <fmt/core.h>

#include "platform/net/web_picture.h"
#include "platform/storage/files.h"
#include "platform/ui/ui_rect.h"
#include "scenes/home/home_parts.h"
#include "services/house_ad.h"
#include "support/mutation.h"
#include "support/services_test.h"
#include "support/web_server.h"

namespace morvane {
namespace {

class Prompts : public ServicesTest {
 protected:
  /// Launches anew with only that prompt, and says whether its panel comes up.
  bool Shows(void (*addPrompt)(Object&, const ServiceSettings&), std::string_view panel) {
    engine.reset();
    // The update documents are compared with this version, 1.5.
    engine.emplace(EngineOptions{.version = "1.5", .dataFolder = folder.Path(), .headless = true});
    World::Get().Wire([&] { addPrompt(CreateCanvas("canvas"), settings); });
    RunSeconds(0.2f);
    return IsShown(panel);
  }

  bool Promotes(const std::string& list) {
    settings.crossPromotion = Serve(list);
    return Shows(AddCrossPromotion, "houseAdPanel");
  }

  std::string Serve(std::string body) {
    // Each body gets a path of its own, so serving another one does not replace a picture or
    // document that is still needed.
    return server.Serve(fmt::format("/{}", ++served), std::move(body));
  }

  std::string Png(int width) const {
    // The file stays in the folder after its bytes are returned, and the test of a local address
    // relies on finding it there.
    Image(width, 4, kWhitePixel).SavePng(folder.Path() / "picture.png");
    return *ReadFile(folder.Path() / "picture.png");
  }

  static std::string Game(const std::string& picture, const std::string& value = "1") {
    // The value goes in without quotes, so a caller can pass a number or, with quotes of its own,
    // a text. Doubled braces stand for single ones in the result.
    return fmt::format(R"({{"id": "", "name": "", "desc": "", "image_url": "{}", "value": {}}})",
                       picture, value);
  }

  WebServer server;
  int served = 0;
};

TEST_F(Prompts, AnUpdateIsOfferedOnlyForASoundDocumentWithANewerVersion) {
  const auto document = [](std::string version, int enabled = 1, std::string message = "Get it") {
    return fmt::format(
        R"({{"title": "New", "msg": "{}", "android_version_code": "{}", "android_enabled": {}}})",
        message, version, enabled);
  };
  // The version is compared as a decimal number: 1.10 is 1.1 and so older than 1.5, and 1.6.1 is
  // no number at all. The message in the last document but one is by itself as long as the size
  // limit, so the whole exceeds it. The last is nested 50,000 levels deep.
  const std::pair<std::string, bool> cases[] = {
      {document("1.6"), true},
      {document("1.5"), false},
      {document("1.10"), false},
      {document("1.6.1"), false},
      {document("1.6", 2), false},
      {document("1.6", 1, ""), false},
      {document("1.6", 1, std::string(kDocumentLimits.maxBytes, 'x')), false},
      {std::string(50'000, '['), false},
  };
  for (const auto& [body, isOffered] : cases) {
    settings.updateDocument = Serve(body);
    EXPECT_EQ(Shows(AddUpdatePrompt, "updatePanel"), isOffered) << body.substr(0, 100);
  }
}

TEST_F(Prompts, MutatedDocumentsNeitherCrashNorHangTheGame) {
  const std::string update =
      R"({"title": "New", "msg": "Get it", "android_version_code": "2", "android_enabled": 1})";
  const std::string game = Game(Serve(Png(8)));
  RandomStream random;
  for (int round = Rounds(20); round > 0; --round) {
    settings.updateDocument = Serve(Mutated(update, random));
    // Whether a panel comes up does not matter here: a mutated document may still be a good one.
    // The test passes if every launch returns.
    Shows(AddUpdatePrompt, "updatePanel");
    Promotes(Mutated(fmt::format("[{0},{0}]", game), random));
  }
}

TEST_F(Prompts, OtherGamesTakeTurnsAndAnInactiveOneUsesUpItsRun) {
  const std::string picture = Serve(Png(8));
  const std::string list =
      fmt::format("[{},{},{}]", Game(picture), Game(picture, "0"), Game(picture, "\"1\""));
  // From this count on, each launch moves to the next entry. The first is shown, the second has
  // the value 0 and shows nothing, and the third is shown although its 1 is a text.
  Preferences::Get().Set("houseAdCounter", 9);
  EXPECT_TRUE(Promotes(list));
  EXPECT_FALSE(Promotes(list));
  EXPECT_TRUE(Promotes(list));
  The<HouseAdServerData>().ClickADBtn();
  EXPECT_EQ(Sent("CrossPromotion_AdClicked_Index_MainMenu2").size(), 1u);
  EXPECT_EQ(Preferences::Get().Int("houseAdCounter"), 0);
  // Three launches count as two, because the inactive entry showed no panel.
  EXPECT_EQ(Preferences::Get().Int("HouseAdTottleCount"), 2);

  The<ShowHouseAdAnimation>().OnCloseBtnClick();
  RunSeconds(1);
  EXPECT_FALSE(IsShown("houseAdPanel"));
}

TEST_F(Prompts, NothingIsPromotedFromAListOrAPictureThatCannotBeTrusted) {
  const std::string png = Png(8);
  const std::string local = "file://" + (folder.Path() / "picture.png").string();
  // The file exists and is a sound picture at this moment, so only its kind of address can be the
  // reason for the refusal. The check has to come before the loop, where Png overwrites the file.
  EXPECT_FALSE(Promotes("[" + Game(local) + "]"));
  // The pictures are one pixel too wide, cut off after 30 bytes, or not a bitmap. The other
  // entries have a fractional value, a good game followed by an incomplete one, which spoils the
  // whole list, and a bare number in place of a game.
  for (const std::string& entry :
       {Game(Serve(Png(kMaxPictureSide + 1))), Game(Serve(png.substr(0, 30))),
        Game(Serve("<svg width='8' height='8'/>")), Game(Serve(png), "1.5"),
        Game(Serve(png)) + R"(, {"id": ""})", std::string("7")}) {
    EXPECT_FALSE(Promotes("[" + entry + "]")) << entry;
  }
}

}  // namespace
}  // namespace morvane
