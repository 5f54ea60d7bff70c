#include "games/selfie/kind/selfie_scene_builder.h"

#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/game_scene_elements.h"
#include "authoring/scenes/scene_elements.h"
#include "camera/device_camera_controller.h"
#include "games/selfie/kind/selfie_parameters.h"
#include "games/selfie/raw_image_fitter.h"
#include "games/selfie/selfie_manager.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/toolkit/aspect_ratio_fitter.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/camera_viewport.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/raw_image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/text.h"
#include "ui/sprite_changer.h"

namespace hv {
namespace {

using E = SceneElements;

constexpr float kChoiceSize = 150;
constexpr float kChoiceGap = 24;
// Sideways: the viewfinder on the left, as high as the screen allows and of its upright shape,
// the controls right of it.
constexpr float kWideMargin = 40;

}  // namespace

void SelfieSceneBuilder::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                               const SelfieParameters& selfie, ContentGame* content) {
  using G = GameSceneElements;
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  const float margin = theme.spacing.margin;
  const float button_height = theme.spacing.button_height;
  const float bottom = E::kContentBarHeight;
  SceneObject* screen = G::Screen(scene, game.scene);
  E::LayOutLandscape(*screen->parent());
  auto* manager = screen->AddComponent<SelfieManager>();
  Ref<SelfieManager> manager_ref = manager;
  manager->_contentGame = content;

  // What the photograph shows: the camera picture under the overlay, over the game area. Taps
  // go through to the controls.
  SceneObject* viewfinder = E::Element(*screen, "Viewfinder", G::Area());
  const Rect wide = G::LandscapeArea();
  const Vector2 wide_finder{wide.height * G::Area().width / G::Area().height, wide.height};
  // Held at its size, so that the overlay keeps its shape on a taller canvas.
  G::SidewaysScaled(*viewfinder, {kWideMargin, 0, wide_finder.x, wide_finder.y}, 1,
                    E::Across::kStart);
  const float wide_x = 2 * kWideMargin + wide_finder.x;
  const float wide_width = wide.width - wide_x - kWideMargin;
  manager->_uiCamera = viewfinder->AddComponent<Camera>();
  // The camera draws the viewfinder's area, and so the photograph is of that area alone.
  viewfinder->AddComponent<CameraViewport>()->SetCamera(manager->_uiCamera.get());
  // The camera picture covers the viewfinder and is cropped to it: a view clips what it holds,
  // and with nothing to scroll it scrolls nothing.
  viewfinder->AddComponent<ScrollView>();
  E::Picture(*viewfinder, "Background", {0, 0, G::Area().width, G::Area().height}, nullptr,
             Color::Black(), false);
  SceneObject* frame = E::Fill(*viewfinder, "Frame");
  SceneObject* feed = E::Fill(*frame, "Feed");
  feed->AddComponent<RawImage>()->SetRaycastTarget(false);
  feed->AddComponent<AspectRatioFitter>();
  auto* camera = feed->AddComponent<DeviceCameraController>();
  Ref<DeviceCameraController> camera_ref = camera;

  const Sprite* first = selfie.overlays.empty() ? nullptr : assets.sprite(selfie.overlays.front());
  Image* overlay = E::Picture(*viewfinder, "Overlay", {0, 0, G::Area().width, G::Area().height},
                              first, Color::White(), false);
  auto* changer = overlay->scene_object().AddComponent<SpriteChanger>();
  for (const std::string& path : selfie.overlays) changer->_sprites.push_back(assets.sprite(path));
  manager->_spriteChanger = changer;

  // The overlay choices, centred in a row above the content buttons.
  const float count = static_cast<float>(selfie.overlays.size());
  const float row_width = count * kChoiceSize + (count > 0 ? (count - 1) * kChoiceGap : 0);
  SceneObject* choices = E::Element(
      *screen, "Overlays", {(E::kWidth - row_width) / 2, bottom + 30, row_width, kChoiceSize});
  const float wide_choices_y = (wide.height - kChoiceSize) / 2;
  E::Sideways(*choices,
              {wide_x + (wide_width - row_width) / 2, wide_choices_y, row_width, kChoiceSize});
  for (std::size_t i = 0; i < selfie.overlays.size(); ++i) {
    const float x = static_cast<float>(i) * (kChoiceSize + kChoiceGap);
    SceneObject* choice =
        E::Element(*choices, "Overlay " + std::to_string(i + 1), {x, 0, kChoiceSize, kChoiceSize});
    choice->AddComponent<Image>()->SetColor(theme.colours.button);
    E::Picture(*choice, "Picture", {8, 8, kChoiceSize - 16, kChoiceSize - 16},
               assets.sprite(selfie.overlays[i]), Color::White(), false);
    const int index = static_cast<int>(i);
    choice->AddComponent<Button>()->AddListener([manager_ref, index] {
      if (manager_ref) manager_ref->ChangeSprite(index);
    });
  }

  // With larger text a label is drawn smaller, down to its designed size, rather than run out
  // of its button: the buttons keep their places around the camera's picture.
  auto keep_to_button = [](Button* button) {
    if (Text* label = button->scene_object().GetComponentInChildren<Text>(true)) {
      label->SetBestFit(label->font_size());
    }
  };
  const float switch_width = 300;
  Button* switch_button = E::TextButton(
      *screen, "Switch",
      {E::kWidth - margin - switch_width, E::kScreenTop - 40 - button_height, switch_width,
       button_height},
      language, selfie.switch_key,
      [camera_ref] {
        if (camera_ref) camera_ref->SwitchCamera();
      },
      theme);
  keep_to_button(switch_button);
  E::Sideways(switch_button->scene_object(),
              {wide.width - kWideMargin - switch_width, wide.height - kWideMargin - button_height,
               switch_width, button_height},
              E::Across::kEnd);
  const Rect shutter_area = G::PanelButtonArea(assets);
  manager->_selfieButton = E::TextButton(
      *screen, "Shutter",
      {shutter_area.x, bottom + 60 + kChoiceSize, shutter_area.width, shutter_area.height},
      language, selfie.shutter_key,
      [manager_ref] {
        if (manager_ref) manager_ref->TakeScreenshot();
      },
      theme);
  keep_to_button(manager->_selfieButton.get());
  E::Sideways(manager->_selfieButton->scene_object(),
              {wide_x + (wide_width - shutter_area.width) / 2,
               wide_choices_y - kWideMargin - shutter_area.height, shutter_area.width,
               shutter_area.height});

  // The preview of the photograph, over everything but the panels.
  SceneObject* preview = E::Element(*screen, "Preview", G::Area(), false);
  preview->AddComponent<Image>()->SetColor(theme.colours.veil);
  E::Sideways(*preview, wide, E::Across::kStretch);
  const float buttons_y = 60;
  const float picture_y = buttons_y + button_height + 40;
  SceneObject* picture =
      E::Element(*preview, "Picture",
                 {margin, picture_y, E::kWidth - 2 * margin, G::Area().height - picture_y - 40});
  SceneObject* photo = E::Fill(*picture, "Photo");
  photo->AddComponent<RawImage>()->SetRaycastTarget(false);
  photo->AddComponent<AspectRatioFitter>();
  const float gap = theme.spacing.gap;
  const float button_width = (E::kWidth - 2 * margin - 2 * gap) / 3;
  // Sideways, the photograph on the left and its buttons in a column on its right.
  const float wide_buttons_x = wide.width - kWideMargin - button_width;
  E::Sideways(
      *picture,
      {kWideMargin, kWideMargin, wide_buttons_x - 3 * kWideMargin, wide.height - 2 * kWideMargin},
      E::Across::kStretch);
  manager->_previewScreenshot = photo->AddComponent<RawImageFitter>();
  const struct {
    const char* name;
    const std::string& key;
    void (SelfieManager::*action)();
  } buttons[] = {{"Share", selfie.share_key, &SelfieManager::ShareScreenshot},
                 {"Save", selfie.save_key, &SelfieManager::SaveScreenshotToCameraRoll},
                 {"Close", selfie.close_key, &SelfieManager::ClosePopUp}};
  float x = margin;
  float wide_y = (wide.height + 3 * button_height + 2 * gap) / 2 - button_height;
  for (const auto& button : buttons) {
    Button* pressed = E::TextButton(
        *preview, button.name, {x, buttons_y, button_width, button_height}, language, button.key,
        [manager_ref, action = button.action] {
          if (manager_ref) (manager_ref.get()->*action)();
        },
        theme);
    E::Sideways(pressed->scene_object(), {wide_buttons_x, wide_y, button_width, button_height},
                E::Across::kEnd);
    x += button_width + gap;
    wide_y -= button_height + gap;
  }
  // Hidden until a save: it fades in, stays and fades out without catching taps.
  SceneObject* saved = E::Element(
      *preview, "Saved", {margin, G::Area().height / 2 - 100, E::kWidth - 2 * margin, 200});
  E::Sideways(*saved, {kWideMargin, wide.height / 2 - 100, wide.width - 2 * kWideMargin, 200},
              E::Across::kStretch);
  auto* saved_group = saved->AddComponent<ElementGroup>();
  saved_group->SetAlpha(0);
  saved_group->SetBlocksHits(false);
  saved_group->SetInteractable(false);
  Image* saved_back = saved->AddComponent<Image>();
  saved_back->SetColor(theme.colours.panel);
  saved_back->SetRaycastTarget(false);
  E::Label(*saved, "Text", {20, 0, E::kWidth - 2 * margin - 40, 200}, language, selfie.saved_key,
           theme.font_sizes.text, theme.colours.text);
  manager->_savePopUp = saved_group;
  manager->_previewPanel = preview;

  manager->_introductionPanel = G::IntroductionPanel(*screen, assets, selfie.introduction_key);
  manager->_endPanel = G::EndPanel(*screen, assets, selfie.end_key);
}

}  // namespace hv
