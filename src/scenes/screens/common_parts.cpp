/*
 * Assembles the pieces that more than one scene needs and hands back references, so that the
 * caller can fill the bar, set the texts or give out the sounds. The two parts that go on the
 * screen are left inactive, and whoever wants them seen must activate them.
 */
#include "scenes/screens/common_parts.h"

#include "core/effects/relays.h"
#include "core/effects/tweeners.h"
#include "platform/audio/audio_source.h"

namespace morvane {

LoadingPanel AddLoadingPanel(Object& parent) {
  using anchor::kBottom;
  Object& root = AddRect(parent, "loadingPanel");
  root.SetActive(false);
  root.Get<UiRect>().blocksTouches = true;
  AddNightCity(root);
  AddPicture(root, "logo", CenteredOn({0.5f, 0.78f}, {}, {740, 200}));
  AddPicture(root, "moon", At(kBottom, {0, 130}, {330, 330}));
  AddPicture(root, "money_bag", At(kBottom, {0, 212}, {170, 170})).Owner().Add<Pulse>(0.1f, 0.9f);

  AddPicture(root, "coin", CenteredOn(kBottom, {-392, 34}, {48, 48})).Owner().Add<rotate_wheel>();
  UiImage& bar = AddBar(root, "loadingBarFiller", At(kBottom, {0, 18}, {720, 32}), style::kActive);
  // The bar is emptied before it is ever seen, so loading starts from nothing.
  bar.fillAmount = 0;
  return {root, bar, AddLabel(root, "Loading", At(kBottom, {0, 54}, {720, 40}), style::Title(30))};
}

Object& AddMoneyCount(Object& parent, std::string name) {
  using anchor::kLeft;
  const TextStyle gold = style::Title(72).Colored(style::kGold);
  Object& plate =
      AddPlate(parent, std::move(name), Centered({460, 130}, {0, 130}), style::kPanel).Owner();
  AddLabel(plate, "+", At(kLeft, {120, 4}, {50, 90}), gold);
  // Starts blank, and must stay the second child, after the sign. Its left inset clears the rest:
  // the coin spans 24 to 116 and the sign 120 to 170.
  AddLabel(plate, "", Fill({170, 0, 24, 8}), gold).Owner().Add<setFontSizeOfAnimationText>();
  AddPicture(plate, "coin", At(kLeft, {24, 3}, {92, 92}));
  plate.Add<PopIn>();
  plate.SetActive(false);
  return plate;
}

AudioManager& CreateAudioManager() {
  Object& object = World::Get().Create("AudioManager");
  auto& audio = object.Add<AudioManager>();
  audio.soundAudioSource = object.Add<AudioSource>();
  audio.buttonClickSound = LoadSound("click");
  audio.moneyCountingSound = LoadSound("money_count");
  audio.carDoorOpenClickSound = LoadSound("car_door_open");
  audio.carDoorCloseSound = LoadSound("car_door_close");
  return audio;
}

}  // namespace morvane
