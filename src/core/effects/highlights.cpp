/*
 * Pulses glows, outlines, panels and a current by stepping a strength or an alpha and writing it
 * to a material or a colour. Animate_Glow runs the shared cycle: enabling adds the passes, a
 * routine steps the strength through the virtual ApplyValue, and disabling takes its passes off
 * again. AnimateOutline hooks into that cycle with two more passes.
 */
#include "core/effects/highlights.h"

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_image.h"

namespace morvane {
namespace {

Color WithAlpha(Color color, float alpha) {
  return {Vec3(color), alpha};
}

}  // namespace

void Animate_Glow::OnEnable() {
  rander = Owner().FindInChildren<MeshRenderer>(Inactive::Include);
  if (!rander) return;
  AddPasses();
  // Starts dark, so a new pass does not show its default colours during the lead-in.
  ApplyValue(0);
  StartRoutine(StartAnimationOutLine());
}

void Animate_Glow::OnDisable() {
  StopAllRoutines();
  // Emptying the list lets the next OnEnable add fresh passes. The materials are matched by
  // pointer, so the renderer's own stay.
  for (const MaterialPtr& pass : std::exchange(addedPasses_, {})) {
    if (rander) std::erase(rander->materials, pass);
  }
}

void Animate_Glow::AddPasses() {
  glow = SharePass(Shading::Glow);
}

void Animate_Glow::ApplyValue(float strength) {
  glow->SetColor("_Color", WithAlpha(GlowColor, strength * persent));
  glow->SetColor("_EmissionColor", WithAlpha(GlowEmissionColor, strength));
}

// Looks through the highlights on this object, itself included. A borrowed pass is not entered in
// the borrower's addedPasses_, so removing it is left to the highlight that added it.
MaterialPtr Animate_Glow::SharePass(Shading shading) {
  // A look-at outline comes and goes, so its passes are never shared.
  for (const auto& component : Owner().Components()) {
    const auto* other = dynamic_cast<const Animate_Glow*>(component.get());
    if (!other) continue;
    const auto pass = std::ranges::find(other->addedPasses_, shading, &Material::shading);
    if (pass != other->addedPasses_.end()) return *pass;
  }
  rander->materials.push_back(addedPasses_.emplace_back(MakeMaterial(shading)));
  return addedPasses_.back();
}

Routine Animate_Glow::StartAnimationOutLine() {
  constexpr float kLeadIn = 0.5f;
  constexpr int kSteps = 10;
  co_await Seconds(kLeadIn);
  co_await NextFrame();
  for (;;) {
    // Ten steps up and ten down at 0.05 s make the one-second pulse; num 3 gives strength 0.3 at
    // speed 1. num and seesaw_ are members, so a re-enabled glow resumes where it stopped.
    num = seesaw_.Next(num, 0, kSteps, 1);
    ApplyValue(speed * static_cast<float>(num) / kSteps);
    co_await Seconds(time);
  }
}

void AnimateOutline::AddTo(Object& object) {
  const auto isShowing = [](const auto& component) {
    return dynamic_cast<AnimateOutline*>(component.get()) && component->IsEnabled();
  };
  // Disabled outlines do not count, so one that RemoveFrom has just switched off does not keep a
  // new one from being added.
  if (std::ranges::none_of(object.Components(), isShowing)) object.Add<AnimateOutline>();
}

void AnimateOutline::RemoveFrom(const Object& object) {
  object.ForEach<AnimateOutline>([](AnimateOutline& highlight) {
    highlight.SetEnabled(false);
    highlight.Destroy();
  });
}

void AnimateOutline::AddPasses() {
  Animate_Glow::AddPasses();
  SharePass(Shading::OutlineMask);
  OutLine = SharePass(Shading::OutlineFill);
}

void AnimateOutline::ApplyValue(float strength) {
  // Silences the glow as well as the outline. Otherwise the width follows the pulse: strength 0.5
  // gives 4 of the default 8.
  if (!useOut) strength = 0;
  Animate_Glow::ApplyValue(strength);
  OutLine->SetColor("_OutlineColor", outLineColor);
  OutLine->SetFloat("_OutlineWidth", strength * static_cast<float>(MaxOutLineWidth));
}

void UiPanelHighLighter::OnFrame() {
  constexpr float kStep = 0.01f;
  // The bounds are tested before the step, so the value can pass them by part of one: 0.003 falls
  // to -0.007. Hence the floor at 0 for the alpha below.
  value = seesaw_.Next(value, glowMinValue, glowMaxValue, kStep);
  auto* sprite = Owner().Find<SpriteRenderer>();
  (sprite ? sprite->color : Owner().Get<UiImage>().color) = WithAlpha(color, std::max(value, 0.0f));
}

void AnimateElectricity::OnEnable() {
  StartRoutine(Scroll());
  StartRoutine(Flicker());
}

Material& AnimateElectricity::OwnMaterial() const {
  return Owner().Get<Renderer>().OwnMaterial();
}

Routine AnimateElectricity::Scroll() {
  for (;;) {
    offeset += Speed;
    OwnMaterial().SetTextureOffset("_MainTex", {0, offeset});
    co_await Seconds(time);
  }
}

Routine AnimateElectricity::Flicker() {
  for (;;) {
    // Despite its name, incFade means that the alpha is falling. By default it drops from 1 to
    // about 0.5 in some five steps, half a second, then climbs by 0.002 a step, about 25 seconds,
    // before it falls again.
    incFade = (incFade || fade >= minFade) && fade > maxFade;
    fade += incFade ? -fadeSpeed : Speed;
    OwnMaterial().SetColor("_Color", WithAlpha(kWhite, fade));
    co_await Seconds(fadeTime);
  }
}

}  // namespace morvane
