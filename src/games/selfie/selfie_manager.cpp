#include "games/selfie/selfie_manager.h"

#include "content/content_game.h"
#include "games/selfie/raw_image_fitter.h"
#include "platform/core/scene_object.h"
#include "platform/media/photo_gallery.h"
#include "platform/media/screen_capture.h"
#include "platform/media/share_sheet.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/storage/data_folder.h"
#include "platform/system/log.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "ui/fade_canvas_group.h"
#include "ui/sprite_changer.h"

namespace hv {

void SelfieManager::OnCreate() {
  const DataFolder* folder = DataFolder::Current();
  // The name is fixed, so each photograph is written to the same path as the one before. Without a
  // data folder it is "./selfie.jpg".
  _imagePath = (folder ? folder->Path() : std::string(".")) + "/selfie.jpg";
}

void SelfieManager::OnActivate() {
  snapShot = ScreenCapture::Current();
  snapShot->OnScreenshotTaken().Subscribe(this, &SelfieManager::OnScreenshot);
  if (_previewPanel) _previewPanel->SetActive(false);
  if (_introductionPanel) _introductionPanel->SetActive(true);
  if (_endPanel) _endPanel->SetActive(false);
}

// Undoes the subscription of OnActivate, so that hiding and showing the game again does not
// deliver a photograph twice.
void SelfieManager::OnDeactivate() {
  if (snapShot) snapShot->OnScreenshotTaken().Unsubscribe(this, &SelfieManager::OnScreenshot);
  snapShot = nullptr;
}

void SelfieManager::ChangeSprite(int spriteIndex) {
  if (_spriteChanger) _spriteChanger->ChangeSprite(spriteIndex);
}

void SelfieManager::TakeScreenshot() {
  // No second shot while one is being taken.
  if (_selfieButton) _selfieButton->SetInteractable(false);
  ScreenCapture* capture = snapShot ? snapShot : ScreenCapture::Current();
  if (!capture->CaptureCamera(_uiCamera.get(), Screen::pixel_width(), Screen::pixel_height(),
                              _imagePath)) {
    // No photograph: the shutter is offered again and the game is not won by a failure. A
    // picture reported before its file failed to be written is not previewed, and the file
    // left at the path is an older photograph, which Save and Share must not pass off as it.
    photo_unwritten_ = true;
    if (_previewPanel) _previewPanel->SetActive(false);
    if (_selfieButton) _selfieButton->SetInteractable(true);
    return;
  }
  photo_unwritten_ = false;
  if (_contentGame) _contentGame->SetIsCompleted(true);
}

void SelfieManager::OnScreenshot(const Texture& texture2D) {
  if (_selfieButton) _selfieButton->SetInteractable(true);
  if (_previewPanel) _previewPanel->SetActive(true);
  // A copy: the capture releases its picture once the file is written.
  if (_previewScreenshot) _previewScreenshot->SetTexture2DAndUpdateAspectRatio(texture2D);
}

void SelfieManager::ShareScreenshot() {
  if (photo_unwritten_) {
    Log::Warning("Share: the last photograph was not written, there is nothing to share");
    return;
  }
  if (Status shared = ShareSheet::Current()->ShareFile(_imagePath); !shared) {
    Log::Error("Share: " + shared.error());
  }
}

void SelfieManager::SaveScreenshotToCameraRoll() {
  if (photo_unwritten_) {
    Log::Warning("Gallery: the last photograph was not written, there is nothing to save");
    return;
  }
  if (Status saved = PhotoGallery::Current()->AddPicture(_imagePath); !saved) {
    // The confirmation would say the picture is in the gallery when it is not.
    Log::Error("Gallery: " + saved.error());
    return;
  }
  StartTask(FadeCanvasGroup::FadeIn(_savePopUp, kPopUpFadeTime, 0));
  StartTask(FadeCanvasGroup::FadeOut(_savePopUp, kPopUpFadeTime, kPopUpShownTime));
}

void SelfieManager::ClosePopUp() {
  if (_previewPanel) _previewPanel->SetActive(false);
  // OnActivate does not reset this flag, so the end panel opens once in the life of the component,
  // however many photographs follow.
  if (!_endPanelWasDisplayed) {
    if (_endPanel) _endPanel->SetActive(true);
    _endPanelWasDisplayed = true;
  }
}

}  // namespace hv
