#pragma once

#include "content/content.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Image;
class InterestPoint;

// The interest point screen: four content buttons coloured by the state of their content
// (open, visited, not yet visited), hidden for a content the interest point lacks, and the
// game button locked while the game scene loads.
class InterestPointManager : public Component {
  HV_KIND(InterestPointManager)

 public:
  // Bound to the buttons; each opens that content on the slot.
  void OpenIntroduction();
  void OpenDocument();
  void Open360();
  void OpenGame();

  // The content-changed callback; the argument is not used.
  void UpdateContentButtons(Content* newContent);

  // Each image carries the button it colours.
  Ref<Image> _introductionButton;
  Ref<Image> _documentButton;
  Ref<Image> _view360Button;
  Ref<Image> _gameButton;
  Color _activeButtonColor;
  Color _visitedButtonColor;
  Color _defaultButtonColor;
  Ref<InterestPoint> _currentInterestPoint;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void UpdateButton(const Ref<Image>& imageButton, Content* content);
  void OnOpened();
  void OnContentLoadBegin(Content::Type contentType);
  void OnContentLoadEnd(Content::Type contentType);
  void SetGameButtonInteractable(bool interactable);
};

}  // namespace hv
