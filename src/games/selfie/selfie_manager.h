#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"

namespace hv {

class Button;
class Camera;
class ContentGame;
class ElementGroup;
class RawImageFitter;
class SceneObject;
class ScreenCapture;
class SpriteChanger;

// The selfie game: the live camera picture under an overlay the visitor chooses, a shutter that
// photographs the composed screen into "selfie.jpg" of the data folder and wins the game, and a
// preview from which the photograph is shared, copied to the photo gallery or closed; the first
// closing shows the end panel.
class SelfieManager : public Component {
  HV_KIND(SelfieManager)

 public:
  // Bound to the overlay choice buttons; an index outside the pictures keeps the overlay.
  void ChangeSprite(int spriteIndex);
  // The shutter.
  void TakeScreenshot();
  // Receives each photograph from the capture service.
  void OnScreenshot(const Texture& texture2D);
  // The preview's three buttons.
  void ShareScreenshot();
  void SaveScreenshotToCameraRoll();
  void ClosePopUp();

  Ref<ContentGame> _contentGame;
  Ref<SpriteChanger> _spriteChanger;
  Ref<Camera> _uiCamera;
  Ref<RawImageFitter> _previewScreenshot;
  Ref<ElementGroup> _savePopUp;
  Ref<Button> _selfieButton;
  Ref<SceneObject> _previewPanel;
  Ref<SceneObject> _introductionPanel;
  Ref<SceneObject> _endPanel;

  static constexpr float kPopUpFadeTime = 0.5f;
  static constexpr float kPopUpShownTime = 2.5f;

  // The state, for tests.
  const std::string& ImagePath() const { return _imagePath; }
  bool EndPanelWasDisplayed() const { return _endPanelWasDisplayed; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  bool _endPanelWasDisplayed = false;
  std::string _imagePath;
  // Set when a photograph failed to be written, until one is: the file at _imagePath is then
  // an older one, not the picture the visitor took.
  bool photo_unwritten_ = false;
  // The capture subscribed to, so that the same one is left.
  ScreenCapture* snapShot = nullptr;
};

}  // namespace hv
