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
#include "platform/toolkit/scroll_view.h"
#include "viewers/content_document_manager.h"

namespace hv {

void DocumentSceneBuilder::Build(Scene& scene, const VisitAssets& assets) {
  using E = SceneElements;
  const BundleTheme& theme = assets.bundle().theme;
  const float margin = theme.spacing.margin;
  SceneObject* screen = E::Content(*E::Root(scene, "Document"), "Screen");
  // Filled from the current interest point at each showing.
  auto* manager = screen->AddComponent<ContentDocumentManager>();
  const float bottom = E::kContentBarHeight;
  E::Picture(*screen, "Background", {0, bottom, E::kWidth, E::kScreenTop - bottom}, nullptr,
             theme.colours.panel);
  manager->_mainImage = E::Picture(*screen, "Picture", {margin, 1020, E::kWidth - 2 * margin, 660},
                                   nullptr, Color::White(), false);
  SceneObject* viewport =
      E::Element(*screen, "Viewport", {40, bottom + 20, 1000, 1020 - bottom - 40});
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
  auto* fitter = text->scene_object().AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::kPreferredSize);
  scroll->SetContent(rect);
  manager->_mainText = text;
  manager->_contentSizeFitter = fitter;
  manager->_scrollRect = scroll;
  manager->_interestPoint = assets.current_interest_point();
  // Over the rest of the screen; hidden where the content has no commentary.
  CommentaryButton::Add(*screen, {E::kWidth - margin - 270, 1020 + 660 - 120, 260, 110}, assets,
                        Content::Type::Document);
}

}  // namespace hv
