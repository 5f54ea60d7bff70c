#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Button;
class Image;
class InterestPoint;
class SceneObject;
class Sprite;
class Text;
class TextTranslated;

// One row of the interest point list: the number, the translated name, the blazon (the
// interest point's own once its game is won) and a mark behind the number whose opacity shows
// how far the visitor has got.
class ElementListMenuUI : public Component {
  HV_KIND(ElementListMenuUI)

 public:
  using Action = std::function<void()>;

  // A copy of this row's object tree under `parent`: the objects with their names, active flags
  // and layout rectangles, and the components a row is made of (texts, translated texts,
  // images, buttons, the fitter that grows the row to its text, the row itself). The copy's
  // references point at its own elements; those that point outside this row keep their target. The
  // copy is active whatever the template is.
  ElementListMenuUI* CopyUnder(SceneObject& parent) const;

  // A tap runs the interest point's open request, then `buttonAction` in order.
  void Init(InterestPoint* interestPoint, std::vector<Action> buttonAction);
  void Refresh();

  InterestPoint* interest_point() const { return _interestPoint.get(); }

  Ref<Text> _id;
  Ref<TextTranslated> _name;
  Ref<Image> _blasonImage;
  Ref<Image> _visitedIdImage;
  Ref<Button> _button;
  Ref<Sprite> _defaultBlasonImage;

 private:
  void RunActions();

  Ref<InterestPoint> _interestPoint;
  std::vector<Action> _buttonAction;
};

}  // namespace hv
