#include "authoring/scenes/main_scene_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/app_manager.h"
#include "app/scene_initializer.h"
#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/picture_point.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/scene_elements.h"
#include "content/interest_point_button.h"
#include "content/save_manager.h"
#include "content/scene_loader.h"
#include "localisation/language_downloader.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/aspect_ratio_fitter.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/oriented_aspect_mode.h"
#include "platform/toolkit/oriented_placement.h"
#include "platform/toolkit/oriented_viewport.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/sorting_order.h"
#include "platform/toolkit/text.h"
#include "ui/splashscreen.h"

namespace hv {
namespace {

bool Overlaps(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Where the map picture sits: as large as fits below the header, centred, its proportions kept.
Rect MapArea(const Sprite* map) {
  const float area_w = SceneElements::kWidth;
  const float area_h = SceneElements::kScreenTop;
  if (!map || map->width() <= 0 || map->height() <= 0) return {0, 0, area_w, area_h};
  const float scale = std::min(area_w / map->width(), area_h / map->height());
  const float w = map->width() * scale;
  const float h = map->height() * scale;
  return {(area_w - w) / 2, (area_h - h) / 2, w, h};
}

// The buttons' areas on the map: centred on their authored positions (pixels of the picture
// from its top-left corner), kept on the screen, and moved aside where two would overlap so that
// each can be tapped.
std::vector<Rect> PointAreas(const VisitBundle& bundle, const Sprite* map, Rect map_area) {
  const float size = MainSceneBuilder::kPointSize;
  const float scale = map && map->width() > 0 ? map_area.width / map->width() : 1.0f;
  std::vector<Rect> placed;
  for (const BundleInterestPoint& p : bundle.interest_points) {
    float cx = p.map_position.x * scale;
    float cy = map_area.height - p.map_position.y * scale;
    Rect r{cx - size / 2, cy - size / 2, size, size};
    auto clamp = [&](Rect& rect) {
      rect.x = std::clamp(rect.x, -map_area.x, SceneElements::kWidth - map_area.x - size);
      rect.y = std::clamp(rect.y, -map_area.y, SceneElements::kScreenTop - map_area.y - size);
    };
    clamp(r);
    // Tries spots on widening rings around the authored one; the first free one wins.
    Rect chosen = r;
    for (int ring = 0; ring < 16; ++ring) {
      bool found = false;
      const int steps = ring == 0 ? 1 : 8 * ring;
      for (int i = 0; i < steps && !found; ++i) {
        const double angle = 2 * 3.14159265358979 * i / steps;
        Rect candidate{r.x + static_cast<float>(std::cos(angle) * ring * size),
                       r.y + static_cast<float>(std::sin(angle) * ring * size), size, size};
        clamp(candidate);
        const bool free = std::none_of(placed.begin(), placed.end(),
                                       [&](const Rect& o) { return Overlaps(o, candidate); });
        if (free) {
          chosen = candidate;
          found = true;
        }
      }
      if (found) break;
    }
    placed.push_back(chosen);
  }
  return placed;
}

}  // namespace

void MainSceneBuilder::Build(Scene& scene, const VisitAssets& assets) {
  const VisitBundle& bundle = assets.bundle();
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = bundle.theme;

  // The components, in the order their creation and first frames must run: the loader before
  // anything asks for it, the progress read at creation, the language check started before the
  // resident scenes are loaded.
  SceneObject* app = scene.CreateRoot("App");
  app->AddComponent<SceneInitializer>();
  app->AddComponent<SceneLoader>();
  auto* save = app->AddComponent<SaveManager>();
  save->_interestPoints = assets.interest_point_list();
  auto* downloader = app->AddComponent<LanguageDownloader>();
  downloader->_languageManager = language;
  auto* app_manager = app->AddComponent<AppManager>();
  app_manager->_interestPoints = assets.interest_point_list();

  // Under every screen, over the whole screen: what a portrait column on a wide screen leaves
  // on its sides shows the visit's colours, never black.
  SceneObject* backdrop = SceneElements::ScreenRoot(scene, "Backdrop");
  backdrop->AddComponent<SortingOrder>()->SetOrder(kBackdropOrder);
  SceneElements::Backdrop(*backdrop, "Colour", theme.colours.header)->SetRaycastTarget(false);

  // The map below the header; its buttons lie directly under it, so their paths are short.
  SceneObject* map = SceneElements::Root(scene, "Map", false);
  SceneElements::LayOutLandscape(*map);
  app_manager->_map = map;
  const Sprite* map_picture = assets.sprite(bundle.map.picture);
  const Rect map_area = MapArea(map_picture);
  // The picture is as large as fits below the header on any screen, and each button follows its
  // spot on it.
  SceneObject* below_header = SceneElements::Element(
      *map, "Area", {0, 0, SceneElements::kWidth, SceneElements::kScreenTop});
  Image* picture = SceneElements::Picture(*below_header, "Picture", map_area, map_picture);
  auto* picture_rect = picture->scene_object().GetComponent<RectTransform>();
  // It covers the area, cropping what does not fit around its centre; the buttons stay on it.
  if (map_picture && map_picture->aspect_ratio() > 0) {
    picture->SetPreserveAspect(false);
    auto* fitter = picture->scene_object().AddComponent<AspectRatioFitter>();
    fitter->SetMode(AspectRatioFitter::AspectMode::kEnvelopeParent);
    fitter->SetAspectRatio(map_picture->aspect_ratio());
    // The bundle counts from the picture's top, the screen from its bottom.
    fitter->SetFocus({bundle.map.focus.x, 1 - bundle.map.focus.y});
    // A landscape screen would crop a portrait map to a band, and shown whole it is too small
    // for its buttons to stand apart: there it covers the width, hangs from the top of its area
    // and scrolls up and down below the header, as the list does.
    auto* placement = picture->scene_object().AddComponent<OrientedPlacement>();
    placement->SetPortrait(OrientedPlacement::Placement::Of(*picture_rect));
    placement->SetLandscape({{0, 1},
                             {1, 1},
                             {0.5f, 1},
                             {0, SceneElements::kLandscapeWidth / map_picture->aspect_ratio()},
                             {0, 0}});
    // After the placement, so that the height follows the width it has just been given.
    picture->scene_object().AddComponent<OrientedAspectMode>()->SetModes(
        AspectRatioFitter::AspectMode::kEnvelopeParent,
        AspectRatioFitter::AspectMode::kWidthControlsHeight);
    // On the root, so that the buttons are clipped to the area, and a button the keyboard
    // reaches is scrolled into view. It opens around the map's focus. Upright the picture is its
    // own viewport: it covers the area and scrolls nowhere.
    auto* scroll = map->AddComponent<ScrollView>();
    scroll->SetContent(picture_rect);
    scroll->SetVerticalNormalizedPosition(1 - bundle.map.focus.y);
    map->AddComponent<OrientedViewport>()->SetViewports(
        picture_rect, below_header->GetComponent<RectTransform>());
    // A screen reader reads the buttons as it did before the map scrolled, not inside a list
    // without a name.
    map->AddComponent<AccessibleLabel>()->SetRole(AccessibleLabel::Role::kText);
  }
  const std::vector<Rect> areas = PointAreas(bundle, map_picture, map_area);
  const Sprite* mark = assets.sprite(bundle.map.progress_mark);
  for (std::size_t i = 0; i < assets.interest_points().size(); ++i) {
    InterestPoint* point = assets.interest_points()[i];
    const Rect a = areas[i];
    SceneObject* object =
        SceneElements::Element(*map, "Point " + std::to_string(point->_id),
                               {map_area.x + a.x, map_area.y + a.y, a.width, a.height});
    // A disc, lifted off the map by its edge; the progress is a ring round it, clear of the
    // number.
    auto* disc = object->AddComponent<Image>();
    disc->SetColor(theme.colours.button);
    disc->SetCornerRadius(a.width / 2);
    disc->SetOutline(theme.colours.text.WithAlpha(0.35f), 4);
    if (map_area.width > 0 && map_area.height > 0) {
      object->AddComponent<PicturePoint>()->Follow(
          picture_rect,
          {(a.x + a.width / 2) / map_area.width, (a.y + a.height / 2) / map_area.height});
    }
    auto* button = object->AddComponent<InterestPointButton>();
    button->_interestPoint = point;
    button->_currentInterestPoint = assets.current_interest_point();
    button->_progression = SceneElements::Picture(*object, "Progress", {0, 0, a.width, a.height},
                                                  mark, Color::White(), false);
    button->_progression->SetCornerRadius(a.width / 2);
    button->_progression->SetRing(kProgressRing);
    button->_idText = SceneElements::PlainText(*object, "Number", {0, 0, a.width, a.height}, "",
                                               theme.font_sizes.title, theme.colours.text);
    // In the middle of the progress mark, drawn over it, rather than in a corner across its edge.
    button->_idText->SetAlignment(Text::Alignment::kMiddleCenter);
    object->AddComponent<Button>()->AddListener([button] { button->OpenInterestPoint(); });
    // The button shows only a number: a screen reader reads the name and whether it is done.
    object->AddComponent<AccessibleLabel>()->SetNameSource([point, language] {
      std::string name = std::to_string(point->_id);
      if (!language || !language->_isLoaded) return name;
      if (auto shown = language->GetText(point->_nameKey)) name += ", " + *shown;
      if (point->GetContentsCompletion() == 1.0f) {
        name += ", " + language->GetText(std::string(text_keys::kPointCompleted)).value_or("");
      }
      return name;
    });
  }

  // Shown by the language check while it runs; it covers the whole app, header included, so
  // that nothing is opened before the texts are settled.
  SceneObject* loading = SceneElements::ScreenRoot(scene, "Loading");
  loading->AddComponent<SortingOrder>()->SetOrder(kCoverOrder);
  loading->SetActive(false);
  SceneElements::Backdrop(*loading, "Veil", theme.colours.veil);
  SceneElements::Label(*loading, "Text", {140, 860, 800, 200}, language, text_keys::kLoadingText,
                       theme.font_sizes.title, theme.colours.light_text);
  downloader->_LoadingPanel = loading;

  // The splash dissolves, and stops catching taps, after its display time.
  SceneObject* splash = SceneElements::ScreenRoot(scene, "Splash");
  splash->AddComponent<SortingOrder>()->SetOrder(kCoverOrder);
  auto* group = splash->AddComponent<ElementGroup>();
  const Sprite* splash_picture = assets.sprite(bundle.splash.picture);
  Image* splash_image = SceneElements::Picture(
      *splash, "Picture", {0, 0, SceneElements::kWidth, SceneElements::kHeight}, splash_picture);
  // It covers the whole screen, whatever its shape, cropping what does not fit.
  if (splash_picture && splash_picture->aspect_ratio() > 0) {
    splash_image->SetPreserveAspect(false);
    auto* fitter = splash_image->scene_object().AddComponent<AspectRatioFitter>();
    fitter->SetMode(AspectRatioFitter::AspectMode::kEnvelopeParent);
    fitter->SetAspectRatio(splash_picture->aspect_ratio());
    fitter->SetFocus({bundle.splash.focus.x, 1 - bundle.splash.focus.y});
  }
  auto* splashscreen = splash->AddComponent<Splashscreen>();
  splashscreen->_canvasGroup = group;
  splashscreen->_displayTime = static_cast<float>(bundle.splash.display_time);
  splashscreen->_fadeTime = static_cast<float>(bundle.splash.fade_time);
}

}  // namespace hv
