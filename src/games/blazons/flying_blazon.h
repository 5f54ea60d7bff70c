#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace hv {

// One blazon flying about the blazons game: what selecting it shows, whether it is the right
// one, and its dulled look once wrongly chosen.
class FlyingBlazon : public Component {
  HV_KIND(FlyingBlazon)

 public:
  static constexpr const char* kMetallic = "_Metallic";

  // Dulls the blazon: the disabled colour and metallic value.
  void Disable();
  // Restores the look it was made with.
  void Enable();

  std::string _textKey;
  Ref<Sprite> _blazonSprite;
  bool _correctOne = false;
  Color _disabledColor;
  float _disabledMetallic = 0;

  // Its renderer's own material, and the look read from it at creation.
  Ref<Material> _material;
  Color _defaultColor;
  float _defaultMetallic = 0;

 protected:
  void OnCreate() override;
};

}  // namespace hv
