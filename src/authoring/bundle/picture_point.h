#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/vector2.h"

namespace hv {

class RectTransform;

// Keeps its element centred on one point of a picture that is fitted to the screen, such as a
// map button on its spot of the map, whatever size and place the picture takes. The point is a
// fraction of the picture from its bottom-left corner. The element and the picture share a
// parent that fills the screen.
class PicturePoint : public Component {
  HV_KIND(PicturePoint)

 public:
  void Follow(RectTransform* picture, Vector2 point);
  Vector2 point() const { return point_; }
  // Moves the element onto the point now.
  void Place();

 protected:
  void OnActivate() override { Place(); }
  // Again only once the scene has changed since the last placing: a map holds thousands.
  void OnLateFrame() override;

 private:
  Ref<RectTransform> picture_;
  Vector2 point_;
  // SceneChanges' count when it was last placed.
  std::optional<std::uint64_t> placed_at_;
};

}  // namespace hv
