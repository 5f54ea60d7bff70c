/*
 * Gives the sphere its material once, at creation, and refreshes that material's texture at each
 * activation from the current interest point. Each activation also closes the pop-up, which
 * OpenPopUp later shows and fills from the hotspot passed in. A missing sphere doesn't keep the
 * pop-up from working.
 */
#include "viewers/content_360_manager.h"

#include "content/interest_point.h"
#include "localisation/text_translated.h"
#include "platform/core/scene_object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/system/log.h"
#include "viewers/button_360.h"

namespace hv {
namespace {

Renderer* SphereRenderer(const Ref<SceneObject>& sphere) {
  SceneObject* object = sphere.get();
  return object ? object->GetComponent<Renderer>() : nullptr;
}

}  // namespace

void Content360Manager::OnCreate() {
  Renderer* renderer = SphereRenderer(_invertedSphere);
  if (!renderer || !_baseMat) {
    Log::Warning("Content360Manager: no sphere renderer or base material, no panorama shown");
    return;
  }
  // A copy, because OnActivate changes the texture of this material and `_baseMat` must stay as it
  // is.
  renderer->SetMaterial(Material::Copy(*_baseMat));
  renderer->material()->SetName("arMat");
}

void Content360Manager::OnActivate() {
  if (Renderer* renderer = SphereRenderer(_invertedSphere)) {
    if (Material* material = renderer->material()) {
      const Content360* content = _interestPoint ? _interestPoint->_content360.get() : nullptr;
      if (!content) {
        Log::Warning("Content360Manager: the current interest point has no 360 content");
      }
      // Without a panorama the sphere is left blank rather than showing the previous one.
      material->SetMainTexture(content ? content->_image360 : nullptr);
    }
  }
  // Outside the renderer test, so a pop-up left open is closed even when there is no sphere to
  // draw on.
  if (SceneObject* popUp = _popUp.get()) popUp->SetActive(false);
}

void Content360Manager::OpenPopUp(const Button360* _button360) {
  if (!_button360) {
    Log::Warning("Content360Manager: no hotspot to open the pop-up for");
    return;
  }
  SceneObject* popUp = _popUp.get();
  TextTranslated* text = _popUpText.get();
  // Both are needed before anything is shown, so the pop-up doesn't open without a text element to
  // fill.
  if (!popUp || !text) {
    Log::Warning("Content360Manager: no pop-up to open");
    return;
  }
  popUp->SetActive(true);
  text->SetTextKey(_button360->_descriptionKey);
}

}  // namespace hv
