#include "authoring/scenes/document_scene_builder.h"

#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/commentary_button.h"
#include "authoring/scenes/scene_elements.h"
#include "localisation/text_translated.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/content_size_fitter.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_indicator.h"
#include "platform/toolkit/scroll_view.h"
#include "viewers/content_document_manager.h"

namespace hv {
namespace {

constexpr float kBarWidth = 10;
constexpr float kBarRoom = 36;
constexpr float kFade = 110;

}  // namespace

void DocumentSceneBuilder::Build(Scene& scene, const VisitAssets& assets) {
  using E = SceneElements;
  const BundleTheme& theme = assets.bundle().theme;
  const float margin = theme.spacing.margin;
  SceneObject* root = E::Root(scene, "Document");
  E::LayOutLandscape(*root);
  SceneObject* screen = E::Content(*root, "Screen");
  // Filled from the current interest point at each showing.
  auto* manager = screen->AddComponent<ContentDocumentManager>();
  const float bottom = E::kContentBarHeight;
  Image* background =
      E::Picture(*screen, "Background", {0, bottom, E::kWidth, E::kScreenTop - bottom}, nullptr,
                 theme.colours.panel);
  manager->_mainImage = E::Picture(*screen, "Picture", {margin, 1020, E::kWidth - 2 * margin, 660},
                                   nullptr, Color::White(), false);
  const float view_height = 1020 - bottom - 40;
  SceneObject* viewport = E::Element(*screen, "Viewport", {40, bottom + 20, 1000, view_height});
  // Sideways, left of the content buttons: the picture on the left and the text beside it, at
  // its own size and over the whole height.
  const float wide_height = E::kLandscapeScreenTop;
  const float wide_picture_width = 700;
  const float wide_text_x = margin + wide_picture_width + 40;
  E::Sideways(background->scene_object(), {0, 0, E::kLandscapeContentWidth, wide_height},
              E::Across::kStretch);
  E::Sideways(manager->_mainImage->scene_object(),
              {margin, 20, wide_picture_width, wide_height - 40});
  E::Sideways(*viewport,
              {wide_text_x, 20, E::kLandscapeContentWidth - wide_text_x - 40, wide_height - 40},
              E::Across::kStretch);
  // The view catches drags anywhere over it, also below a short text.
  viewport->AddComponent<Image>()->SetColor(theme.colours.panel);
  auto* scroll = viewport->AddComponent<ScrollView>();
  auto* text = E::Label(*viewport, "Text", {0, 0, 1000, 0}, assets.language_manager(), "",
                        theme.font_sizes.text, theme.colours.text);
  auto* rect = text->scene_object().GetComponent<RectTransform>();
  // Across the whole view, from its top down.
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({0, 0});
  // Clear of the scroll bar along the right.
  rect->SetSizeDelta({-kBarRoom, rect->size_delta().y});
  auto* fitter = text->scene_object().AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::kPreferredSize);
  scroll->SetContent(rect);

  // Where the text goes on past the view, its edge fades into the panel and a bar shows how
  // much is left: a first screen that ends at a paragraph does not look like the end.
  auto fade = [&](const char* name, Rect area, float top_alpha, float bottom_alpha) {
    Image* image =
        E::Picture(*viewport, name, area, nullptr, theme.colours.panel.WithAlpha(top_alpha), false);
    image->SetBottomColor(theme.colours.panel.WithAlpha(bottom_alpha));
    image->scene_object().SetActive(false);
    return &image->scene_object();
  };
  SceneObject* top_fade = fade("Fade top", {0, view_height - kFade, 1000, kFade}, 1, 0);
  SceneObject* bottom_fade = fade("Fade bottom", {0, 0, 1000, kFade}, 0, 1);
  SceneObject* track =
      E::Element(*viewport, "Scroll track", {1000 - kBarWidth - 4, 8, kBarWidth, view_height - 16});
  Image* bar = E::Picture(*track, "Bar", {0, 0, kBarWidth, view_height - 16}, nullptr,
                          theme.colours.text.WithAlpha(0.35f), false);
  bar->SetCornerRadius(kBarWidth / 2);
  auto* indicator = viewport->AddComponent<ScrollIndicator>();
  indicator->SetScrollView(scroll);
  indicator->SetBar(bar->scene_object().GetComponent<RectTransform>());
  indicator->SetFades(top_fade, bottom_fade);
  manager->_mainText = text;
  manager->_contentSizeFitter = fitter;
  manager->_scrollRect = scroll;
  manager->_interestPoint = assets.current_interest_point();
  // Over the rest of the screen; hidden where the content has no commentary.
  CommentaryButton::Add(*screen,
                        {E::kWidth - margin - 280, 1020 + 660 - theme.spacing.button_height - 10,
                         270, theme.spacing.button_height},
                        assets, Content::Type::Document, &text->scene_object());
  if (SceneObject* commentary = screen->FindDescendant("Commentary")) {
    // In the picture's top right corner, as on a portrait screen.
    E::Sideways(
        *commentary,
        {margin + wide_picture_width - 280, wide_height - 20 - theme.spacing.button_height - 10,
         270, theme.spacing.button_height},
        E::Across::kStart);
  }
}

}  // namespace hv
