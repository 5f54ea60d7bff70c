/*
 * Keeps the material's original colour and metallic value from creation, so that Disable and
 * Enable can switch between two fixed looks however often they are called.
 */
#include "games/blazons/flying_blazon.h"

#include "platform/core/scene_object.h"
#include "platform/render/renderer.h"
#include "platform/system/log.h"

namespace hv {

void FlyingBlazon::OnCreate() {
  auto* renderer = scene_object().GetComponent<Renderer>();
  _material = renderer ? renderer->material() : nullptr;
  Material* material = _material.get();
  if (!material) {
    Log::Warning("FlyingBlazon on " + scene_object().name() + ": no material to dull");
    return;
  }
  // Must be read before the first Disable, or the dulled look would become the one Enable
  // restores.
  _defaultColor = material->color();
  _defaultMetallic = material->GetFloat(kMetallic);
}

void FlyingBlazon::Disable() {
  if (Material* material = _material.get()) {
    material->SetColor(_disabledColor);
    material->SetFloat(kMetallic, _disabledMetallic);
  }
}

void FlyingBlazon::Enable() {
  if (Material* material = _material.get()) {
    material->SetColor(_defaultColor);
    material->SetFloat(kMetallic, _defaultMetallic);
  }
}

}  // namespace hv
