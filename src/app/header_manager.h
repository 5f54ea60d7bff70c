#pragma once

#include <string>

#include "base/singleton_component.h"
#include "platform/core/ref.h"

namespace hv {

class Button;
class Content;
class InterestPoint;
class LanguageManager;
class ListMenuUI;
class ScriptableList;
class TextTranslated;

// The strip at the top of every screen: a title and a subtitle that follow the visitor, and the
// back-to-map, interest point list and settings buttons. While the final scene is loaded over
// the app, back to the map closes it instead of leaving an interest point.
class HeaderManager : public SingletonComponent<HeaderManager> {
  HV_KIND(HeaderManager)

 public:
  // Bound to the header's buttons.
  void OpenMap();
  void ToggleInterestPointsListDisplay();
  void OpenSettings();
  void HideSettings();
  // The games panel opened the final scene.
  void OpenLastScene();
  // Bound to every row of the interest point list.
  void ExitLastScene();
  void EnableMapButton();

  bool last_scene_opened() const { return _lastSceneOpened; }

  Ref<TextTranslated> _headerTitle;
  Ref<TextTranslated> _headerSubtitle;
  Ref<ListMenuUI> _interestPointList;
  Ref<ScriptableList> _interestPoints;
  Ref<InterestPoint> _currentInterestPoint;
  Ref<LanguageManager> _languageManager;
  Ref<Button> _mapButton;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  // The title is written into the element, not set as a key: a language load puts the title
  // key's text back.
  void UpdateTitle(InterestPoint* interestPoint);
  void UpdateSubtitle(Content* newContent);
  void InitListInterestPoint();
  void UnloadLastScene();

  bool _lastSceneOpened = false;
  // The subtitle's key when the settings opened, put back when they close unless something
  // else wrote the subtitle meanwhile.
  std::string _subtitleBeforeSettings;
};

}  // namespace hv
