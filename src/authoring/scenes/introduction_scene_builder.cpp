#include "authoring/scenes/introduction_scene_builder.h"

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
#include "viewers/content_introduction_manager.h"

namespace hv {

void IntroductionSceneBuilder::Build(Scene& scene, const VisitAssets& assets) {
  using E = SceneElements;
  const BundleTheme& theme = assets.bundle().theme;
  SceneObject* root = E::Root(scene, "Introduction");
  E::LayOutLandscape(*root);
  SceneObject* screen = E::Content(*root, "Screen");
  // Filled from the current interest point at each showing.
  auto* manager = screen->AddComponent<ContentIntroductionManager>();
  const float bottom = E::kContentBarHeight;
  const float height = E::kScreenTop - bottom;
  manager->_backgroundImage = E::Picture(*screen, "Background", {0, bottom, E::kWidth, height},
                                         nullptr, Color::White(), false);
  // The scene behind the character fills the screen, cropped rather than framed.
  manager->_backgroundImage->SetCoverArea(true);
  manager->_characterImage =
      E::Picture(*screen, "Character", {20, bottom + 20, 440, 800}, nullptr, Color::White(), false);
  const float bubble_height = height - 340;
  SceneObject* bubble = E::Element(*screen, "Bubble", {480, bottom + 300, 560, bubble_height});
  // Sideways, left of the content buttons: the character on the left, the bubble beside it,
  // over the commentary button, its text at its own size.
  const float wide_width = E::kLandscapeContentWidth;
  const float wide_height = E::kLandscapeScreenTop;
  const float button_height = theme.spacing.button_height;
  const float wide_bubble_x = 540;
  const float wide_bubble_y = 20 + button_height + 20;
  E::Sideways(manager->_backgroundImage->scene_object(), {0, 0, wide_width, wide_height},
              E::Across::kStretch);
  E::Sideways(manager->_characterImage->scene_object(), {20, 20, 480, wide_height - 40});
  E::Sideways(*bubble,
              {wide_bubble_x, wide_bubble_y, wide_width - wide_bubble_x - 40,
               wide_height - wide_bubble_y - 20},
              E::Across::kStretch);
  auto* bubble_image = bubble->AddComponent<Image>();
  bubble_image->SetColor(theme.colours.panel.WithAlpha(0.9f));
  E::StylePanel(*bubble_image, theme);
  auto* text = E::Label(*bubble, "Text", {20, 0, 520, 0}, assets.language_manager(), "",
                        theme.font_sizes.text, theme.colours.text);
  // Across the bubble, growing downwards from its top as the text needs.
  auto* rect = text->scene_object().GetComponent<RectTransform>();
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({20, -20});
  // Clear of the bubble's edges and of its scroll bar.
  rect->SetSizeDelta({-60, rect->size_delta().y});
  auto* fitter = text->scene_object().AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::kPreferredSize);
  // A text longer than the bubble scrolls in it, and says so as the document's does.
  auto* scroll = bubble->AddComponent<ScrollView>();
  // The text shows and scrolls within the bubble's margin.
  scroll->SetViewport(E::Element(*bubble, "Viewport", {0, 20, 560, bubble_height - 40})
                          ->GetComponent<RectTransform>());
  scroll->SetContent(rect);
  SceneObject* track = E::Element(*bubble, "Scroll track", {560 - 18, 24, 8, bubble_height - 48});
  Image* bar = E::Picture(*track, "Bar", {0, 0, 8, bubble_height - 48}, nullptr,
                          theme.colours.text.WithAlpha(0.35f), false);
  bar->SetCornerRadius(4);
  Image* fade = E::Picture(*bubble, "Fade bottom", {0, 0, 560, 90}, nullptr,
                           theme.colours.panel.WithAlpha(0), false);
  fade->SetBottomColor(theme.colours.panel.WithAlpha(0.9f));
  fade->scene_object().SetActive(false);
  auto* indicator = bubble->AddComponent<ScrollIndicator>();
  indicator->SetScrollView(scroll);
  indicator->SetBar(bar->scene_object().GetComponent<RectTransform>());
  indicator->SetFades(nullptr, &fade->scene_object());
  manager->_mainText = text;
  manager->_contentSizeFitter = fitter;
  manager->_interestPoint = assets.current_interest_point();
  // Over the rest of the screen; hidden where the content has no commentary.
  CommentaryButton::Add(*screen, {E::kWidth - 290, bottom + 20, 270, theme.spacing.button_height},
                        assets, Content::Type::Introduction, &text->scene_object());
  if (SceneObject* commentary = screen->FindDescendant("Commentary")) {
    E::Sideways(*commentary, {wide_width - 40 - 270, 20, 270, button_height}, E::Across::kEnd);
  }
}

}  // namespace hv
