#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/content_game.h"
#include "games/selfie/raw_image_fitter.h"
#include "games/selfie/selfie_manager.h"
#include "platform/backends/headless/headless_photo_gallery.h"
#include "platform/backends/headless/headless_share_sheet.h"
#include "platform/backends/posix/posix_data_folder.h"
#include "platform/core/scene_object.h"
#include "platform/media/screen_capture.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/system/scoped_service.h"
#include "platform/toolkit/aspect_ratio_fitter.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/raw_image.h"
#include "platform/toolkit/rect_transform.h"
#include "support/temp_folder.h"
#include "support/world_test.h"
#include "ui/sprite_changer.h"

namespace hv::test {

// A capture that paints each photograph in one flat colour, a new one for each shot, in place
// of a renderer; `during` runs inside the render, while the shutter should be locked.
class PaintingCapture : public ScreenCapture {
 public:
  // Called before `fail` is looked at, so it runs for a failing shot too. An empty function is
  // skipped.
  std::function<void()> during;
  bool fail = false;
  // Counts successful shots: a failing one returns before the increment and uses up no colour.
  int shots = 0;

  // The colour of shot `n` (from 1).
  static Color ShotColor(int n) { return n % 2 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1}; }

 protected:
  std::unique_ptr<Texture> Render(const Camera*, int width, int height,
                                  std::string& error) override {
    if (during) during();
    if (fail) {
      error = "the renderer failed";
      return nullptr;
    }
    const Color c = ShotColor(++shots);
    // Filling with 255 makes the picture opaque, as the loop below writes red, green and blue and
    // leaves the fourth byte alone. At 90 by 160 this is 57600 bytes; the cast comes first so that
    // the product is computed in size_t.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = static_cast<std::uint8_t>(c.r * 255);
      rgba[i + 1] = static_cast<std::uint8_t>(c.g * 255);
      rgba[i + 2] = static_cast<std::uint8_t>(c.b * 255);
    }
    return std::make_unique<Texture>("Shot", width, height, std::move(rgba));
  }
};

// The data folder's real files, with a switch that makes every write fail as a full device
// would.
class FillableDataFolder : public PosixDataFolder {
 public:
  using PosixDataFolder::PosixDataFolder;
  bool full = false;

  Status WriteText(const std::string& path, std::string_view text) override {
    if (full) return Status::Failure(path + ": no space left on the device");
    return PosixDataFolder::WriteText(path, text);
  }
};

// The selfie scene's parts around one SelfieManager, its data folder real files in a
// temporary folder. The screen is small, so that photographs are quick to encode.
class SelfieTest : public WorldTest {
 protected:
  SelfieTest() {
    // Set before the scene loads, so that layout and photographs both use this size. The
    // destructor resets it, because the screen's size is static state shared with other tests.
    Screen::SetSize(90, 160);
    game = engine().assets().Create<ContentGame>("Selfie");
    Register("Selfie", [this](Scene& s) {
      SceneObject* root = s.CreateRoot("Root");
      root->AddComponent<RectTransform>()->Stretch();
      overlay = root->CreateChild("Overlay")->AddComponent<Image>();
      changer = overlay->scene_object().AddComponent<SpriteChanger>();
      // The position in this list is the index that ChangeSprite takes: 0 for `sprite_a`, 1 for
      // `sprite_b`.
      changer->_sprites = {&sprite_a, &sprite_b};
      camera = root->AddComponent<Camera>();
      shutter = root->CreateChild("Shutter")->AddComponent<Button>();
      preview = root->CreateChild("Preview", false);
      SceneObject* photo = preview->CreateChild("Photo");
      photo->AddComponent<RectTransform>();
      photo_image = photo->AddComponent<RawImage>();
      photo_fitter = photo->AddComponent<AspectRatioFitter>();
      fitter = photo->AddComponent<RawImageFitter>();
      popup = preview->CreateChild("Saved")->AddComponent<ElementGroup>();
      popup->SetAlpha(0);
      introduction = root->CreateChild("Introduction", false);
      end = root->CreateChild("End", false);

      // Added once its parts exist, then wired to them before the builder returns.
      manager = root->AddComponent<SelfieManager>();
      manager->_contentGame = game;
      manager->_spriteChanger = changer;
      manager->_uiCamera = camera;
      manager->_previewScreenshot = fitter;
      manager->_savePopUp = popup;
      manager->_selfieButton = shutter;
      manager->_previewPanel = preview;
      manager->_introductionPanel = introduction;
      manager->_endPanel = end;
    });
    Load("Selfie");
    // Runs one frame, so that a test's first action does not fall before the scene's first update.
    Step();
  }
  ~SelfieTest() override { Screen::Reset(); }

  std::string SelfieFile() const { return TempFolder::Read(folder / "selfie.jpg"); }

  TempFolder folder;
  FillableDataFolder data{folder.path().string()};
  ScopedService<DataFolder> scoped_data{&data};
  PaintingCapture capture;
  ScopedService<ScreenCapture> scoped_capture{&capture};
  HeadlessPhotoGallery gallery;
  ScopedService<PhotoGallery> scoped_gallery{&gallery};
  HeadlessShareSheet share;
  ScopedService<ShareSheet> scoped_share{&share};

  Sprite sprite_a{"a", nullptr, 8, 8};
  Sprite sprite_b{"b", nullptr, 8, 8};
  ContentGame* game = nullptr;
  Image* overlay = nullptr;
  SpriteChanger* changer = nullptr;
  Camera* camera = nullptr;
  Button* shutter = nullptr;
  SceneObject* preview = nullptr;
  RawImage* photo_image = nullptr;
  AspectRatioFitter* photo_fitter = nullptr;
  RawImageFitter* fitter = nullptr;
  ElementGroup* popup = nullptr;
  SceneObject* introduction = nullptr;
  SceneObject* end = nullptr;
  SelfieManager* manager = nullptr;
};

}  // namespace hv::test
