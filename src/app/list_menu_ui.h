#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Animator;
class Content;
class ElementListMenuUI;
class InterestPoint;
class SceneObject;

// The panel of every interest point that slides in from the header. Its rows are made once, by
// the header, and follow the progress while the panel is active.
class ListMenuUI : public Component {
  HV_KIND(ListMenuUI)

 public:
  // A new row for `interestPoint`, copied from the template under the container. A tap on it
  // opens the interest point, closes the list, hides the settings and closes the final scene.
  void AddElement(InterestPoint* interestPoint);

  void ToggleDisplay();
  // Each does nothing when the list is already in that state.
  void Display();
  void Hide();
  void HideSettings();

  void RefreshInterestPoints();
  // The content-changed callback; the content is not used.
  void RefreshInterestPoints(Content* content);

  bool is_displayed() const { return _isDisplayed; }
  const std::vector<Ref<ElementListMenuUI>>& elements() const { return _elementsList; }

  Ref<SceneObject> _content;
  Ref<ElementListMenuUI> _elementTemplate;
  Ref<SceneObject> _outsideArea;
  // Taken from this object at creation when left empty.
  Ref<Animator> _animator;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void SetTrigger(const char* trigger);

  bool _isDisplayed = false;
  std::vector<Ref<ElementListMenuUI>> _elementsList;
};

}  // namespace hv
