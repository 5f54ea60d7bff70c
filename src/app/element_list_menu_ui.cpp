#include "app/element_list_menu_ui.h"

#include <string>
#include <unordered_map>

#include "content/interest_point.h"
#include "localisation/text_translated.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/system/log.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/text_row_fitter.h"

namespace hv {
namespace {

using CopyMap = std::unordered_map<const Component*, Component*>;

void CopyGraphic(const Graphic& from, Graphic& to) {
  to.SetColor(from.color());
  to.SetRaycastTarget(from.raycast_target());
}

// The components a row is made of; anything else is reported so that a template that needs
// more is noticed when it is authored.
void CopyComponent(const Component& from, SceneObject& to, CopyMap& copies) {
  Component* made = nullptr;
  if (const auto* row = dynamic_cast<const ElementListMenuUI*>(&from)) {
    auto* copy = to.AddComponent<ElementListMenuUI>();
    copy->_defaultBlasonImage = row->_defaultBlasonImage;
    made = copy;
  } else if (const auto* translated = dynamic_cast<const TextTranslated*>(&from)) {
    auto* copy = to.AddComponent<TextTranslated>();
    copy->_languageManager = translated->_languageManager;
    copy->_textKey = translated->_textKey;
    made = copy;
  } else if (const auto* text = dynamic_cast<const Text*>(&from)) {
    auto* copy = to.AddComponent<Text>();
    copy->SetText(text->text());
    copy->SetFontSize(text->font_size());
    copy->SetAlignment(text->alignment());
    copy->SetBestFit(text->best_fit_min());
    copy->SetEllipsis(text->ellipsis());
    CopyGraphic(*text, *copy);
    made = copy;
  } else if (const auto* image = dynamic_cast<const Image*>(&from)) {
    auto* copy = to.AddComponent<Image>();
    copy->SetSprite(image->sprite());
    copy->SetPreserveAspect(image->preserve_aspect());
    CopyGraphic(*image, *copy);
    made = copy;
  } else if (const auto* fitter = dynamic_cast<const TextRowFitter*>(&from)) {
    // Its text is pointed at the copy's own once the whole row is copied.
    auto* copy = to.AddComponent<TextRowFitter>();
    copy->_text = fitter->_text;
    copy->_minHeight = fitter->_minHeight;
    copy->_padding = fitter->_padding;
    copy->_below = fitter->_below;
    copy->_keepTop = fitter->_keepTop;
    made = copy;
  } else if (const auto* button = dynamic_cast<const Button*>(&from)) {
    // Listeners are not copied: they belong to the template's own bindings.
    auto* copy = to.AddComponent<Button>();
    copy->SetInteractable(button->interactable());
    made = copy;
  } else if (const auto* rect = dynamic_cast<const RectTransform*>(&from)) {
    auto* copy = to.AddComponent<RectTransform>();
    copy->SetAnchors(rect->anchor_min(), rect->anchor_max());
    copy->SetPivot(rect->pivot());
    copy->SetSizeDelta(rect->size_delta());
    copy->SetAnchoredPosition(rect->anchored_position());
    made = copy;
  } else {
    Log::Warning("ElementListMenuUI: " + std::string(from.kind()) + " of " +
                 from.scene_object().name() + " is not copied into the rows");
    return;
  }
  made->SetEnabled(from.enabled());
  copies[&from] = made;
}

void CopyTree(const SceneObject& from, SceneObject& to, CopyMap& copies) {
  to.SetLayer(from.layer());
  to.transform().SetLocalRotation(from.transform().local_rotation());
  to.transform().SetLocalScale(from.transform().local_scale());
  // A rectangle is placed by its anchors and anchored position, copied with the component, so the
  // plain local position is taken only for objects without one.
  if (!from.GetComponent<RectTransform>()) {
    to.transform().SetLocalPosition(from.transform().local_position());
  }
  for (const auto& component : from.components()) {
    // Components marked destroyed are left out, like destroyed children below.
    if (!component->destroyed()) CopyComponent(*component, to, copies);
  }
  for (std::size_t i = 0; i < from.child_count(); ++i) {
    const SceneObject* child = from.child(i);
    if (child->destroyed()) continue;
    CopyTree(*child, *to.CreateChild(child->name(), child->active_self()), copies);
  }
}

// The copy of `target` when it lies in the copied tree, else `target` itself.
template <class T>
Ref<T> Remap(const Ref<T>& target, const CopyMap& copies) {
  // A null reference has no entry in the map and so comes back null.
  const auto it = copies.find(target.get());
  if (it == copies.end()) return target;
  return dynamic_cast<T*>(it->second);
}

}  // namespace

ElementListMenuUI* ElementListMenuUI::CopyUnder(SceneObject& parent) const {
  CopyMap copies;
  const SceneObject& from = scene_object();
  parent.Instantiate([&](SceneObject& to) { CopyTree(from, to, copies); }, from.name());
  auto* row = dynamic_cast<ElementListMenuUI*>(copies.at(this));
  row->_id = Remap(_id, copies);
  row->_name = Remap(_name, copies);
  row->_blasonImage = Remap(_blasonImage, copies);
  row->_visitedIdImage = Remap(_visitedIdImage, copies);
  row->_button = Remap(_button, copies);
  for (const auto& [original, made] : copies) {
    if (auto* fitter = dynamic_cast<TextRowFitter*>(made))
      fitter->_text = Remap(fitter->_text, copies);
  }
  return row;
}

void ElementListMenuUI::Init(InterestPoint* interestPoint, std::vector<Action> buttonAction) {
  _interestPoint = interestPoint;
  _buttonAction.clear();
  // The open request is raised at the tap rather than copied now, so an interest point that
  // has stopped answering requests is not opened behind its back.
  Ref<InterestPoint> target = interestPoint;
  _buttonAction.push_back([target] {
    if (target) target->_openInterestPointEvent.Raise();
  });
  // With the three actions ListMenuUI passes, a tap runs four: the open request, closing the list,
  // hiding the settings and closing the final scene.
  for (Action& action : buttonAction) _buttonAction.push_back(std::move(action));

  // Without an interest point the row keeps the template's number and name, and its first action
  // does nothing.
  if (interestPoint) {
    if (_id) _id->SetText(std::to_string(interestPoint->_id));
    if (_name) _name->SetTextKey(interestPoint->_nameKey);
  }
  if (_button) {
    // The listener tests its Ref before use, so nothing runs once it no longer holds a row.
    Ref<ElementListMenuUI> self = this;
    _button->AddListener([self] {
      if (self) self->RunActions();
    });
  }
  Refresh();
}

void ElementListMenuUI::RunActions() {
  // Copied: an action may re-initialise the row.
  const std::vector<Action> actions = _buttonAction;
  for (const Action& action : actions) action();
}

void ElementListMenuUI::Refresh() {
  InterestPoint* interestPoint = _interestPoint.get();
  if (!interestPoint) return;

  // An interest point without a game never counts as won and keeps the default blazon.
  const bool won = interestPoint->_contentGame && interestPoint->_contentGame->isCompleted;
  if (_blasonImage)
    _blasonImage->SetSprite(won ? interestPoint->_blasonImage : _defaultBlasonImage.get());

  const float completion = interestPoint->GetContentsCompletion();
  // Only the alpha changes: a completion of 0.5 shows the mark in its own colour at half opacity.
  if (_visitedIdImage) _visitedIdImage->SetColor(_visitedIdImage->color().WithAlpha(completion));
  // White needs a completion of exactly 1; at 0.75 the number is still black.
  if (_id) _id->SetColor(completion == 1.0f ? Color::White() : Color::Black());
}

}  // namespace hv
