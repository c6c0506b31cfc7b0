#pragma once

// Components that draw the player's eye to an object or a part of the screen.

#include <vector>

#include "core/effects/seesaw.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace morvane {

class Renderer;

/// Makes its object pulse with a glow, once a second, by adding a pass to the object's renderer, or
/// else to the first one below it. The renderer's own materials are never touched.
class Animate_Glow : public Component {
 public:
  Color GlowColor{0, 1, 0, 1};
  Color GlowEmissionColor{0, 1, 0, 1};
  /// The share of the glow's strength that tints the object.
  float persent = 0.5f;
  /// Seconds between two steps of the pulse.
  float time = 0.05f;
  /// A factor on the pulse's strength.
  float speed = 1;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void AddPasses();
  /// `strength` runs from 0 to 1 and back.
  virtual void ApplyValue(float strength);
  /// The renderer's pass of that kind: one that another highlight has added, or else a new one.
  MaterialPtr SharePass(Shading shading);

 private:
  Routine StartAnimationOutLine();

  Handle<Renderer> rander;
  std::vector<MaterialPtr> addedPasses_;
  MaterialPtr glow;
  Seesaw<int> seesaw_;
  int num = 0;
};

/// The pulsing green glow and outline that marks what the player is to use next.
class AnimateOutline : public Animate_Glow {
 public:
  /// Each does nothing when the object already is as asked.
  static void AddTo(Object& object);
  static void RemoveFrom(const Object& object);

  bool useOut = true;
  Color outLineColor{0, 1, 0, 1};
  int MaxOutLineWidth = 8;

 private:
  void AddPasses() override;
  void ApplyValue(float strength) override;

  MaterialPtr OutLine;
};

/// Lets the image or the sprite on its object breathe.
class UiPanelHighLighter : public Component {
 public:
  Color color = kWhite;
  float glowMinValue = 0;
  float glowMaxValue = 0.7f;

  void OnFrame() override;

 private:
  Seesaw<float> seesaw_;
  float value = 0;
};

/// A current: scrolls the texture of its object's mesh, and lets it dim quickly and recover slowly.
class AnimateElectricity : public Component {
 public:
  /// The scroll of a step, and the rise of the alpha.
  float Speed = 0.002f;
  /// The fall of the alpha in a step.
  float fadeSpeed = 0.1f;
  /// Seconds between steps of the scroll, and of the alpha.
  float time = 0.1f;
  float fadeTime = 0.1f;
  /// The alpha at which it fades least, and most.
  float minFade = 1;
  float maxFade = 0.5f;

  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Material& OwnMaterial() const;
  Routine Scroll();
  Routine Flicker();

  float offeset = 0;
  float fade = 1;
  bool incFade = true;
};

}  // namespace morvane
