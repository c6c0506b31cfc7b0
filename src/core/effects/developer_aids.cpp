/*
 * Aids for working on a scene: an overlay of memory and frame rate, cheat buttons, a list of
 * lights and a navigation probe. The overlay builds its text once in OnStart and rewrites it
 * through the kept handle in every OnFrame.
 */
#include "core/effects/developer_aids.h"

#include <malloc.h>

#include <cmath>

#include "core/level_manager.h"
#include "platform/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/spot_light.h"
#include "platform/scene/clock.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace morvane {

void EffectiveLogs::OnStart() {
  constexpr int kAboveEverything = 1000;
  constexpr Vec2 kSize{620, 340};
  constexpr float kMargin = 5;
  Object& box = AddRect(CreateCanvas("developerOverlay", kAboveEverything), "box",
                        At(anchor::kTopLeft, {1, -1}, kSize));
  box.Add<UiImage>(Plate{.face = {Rgb(0x000000, 0.3f)}});
  const TextStyle style{.font = "body", .size = 50, .align = anchor::kTopLeft};
  text_ = AddRect(box, "text", Fill(kMargin)).Add<UiText>("", style);
}

void EffectiveLogs::OnFrame() {
  constexpr float kSmoothing = 0.1f;
  constexpr std::size_t kMemoryUnit = 100000;
  // Moves a tenth of the way to the newest frame's length, so that the count does not flicker: a
  // 100 ms frame after steady 20 ms ones raises it to 28 ms, shown as 36 rather than 10.
  deltaTime = std::lerp(deltaTime, Clock::Get().RealDelta(), kSmoothing);
  text_->text = fmt::format("Total Memory: _{}___MB\nFps Count {}\n____________________",
                            mallinfo2().uordblks / kMemoryUnit, std::ceil(1 / deltaTime));
}

void GameTest::OnStart() {
  // Sets both ways, so buttons left visible in the scene are hidden when isTest is off.
  for (const Handle<Object> button : Buttons) button->SetActive(isTest);
}

void GameTest::AddMoney() {
  constexpr int kGift = 5000;
  Level().AddCash(kGift);
}

void Lisht::OnStart() {
  const std::vector<SpotLight*> lights = World::Get().All<SpotLight>();
  Log("len_ {}", lights.size());
  for (const SpotLight* light : lights) Log("  ___ {}", light->Owner().Name());
}

void newcubetest::OnFrame() {
  // Set again every frame, so the agent follows the point if it is moved.
  Owner().Get<NavAgent>().SetDestination(carWonderPointParent->Child(0).Position());
}

}  // namespace morvane
