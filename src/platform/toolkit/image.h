#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/core/ref.h"
#include "platform/core/vector2.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/graphic.h"

namespace hv {

// Shows a sprite tinted by its colour; without a sprite it is a plain tinted rectangle.
class Image : public Graphic {
  HV_KIND(Image)

 public:
  const Sprite* sprite() const { return sprite_.get(); }
  void SetSprite(const Sprite* sprite);

  // The sprite's own size.
  Vector2 preferred_size() const override;

  // Draws the sprite as large as fits in the rectangle, centred, with its own proportions,
  // rather than stretched over it.
  bool preserve_aspect() const { return preserve_aspect_; }
  void SetPreserveAspect(bool preserve);
  // With preserve_aspect, covers the whole rectangle instead, cropping what does not fit.
  bool cover_area() const { return cover_area_; }
  void SetCoverArea(bool cover);
  // The point of the sprite (a fraction of it from its bottom-left corner) that a cover keeps
  // as near the rectangle's centre as covering allows; the centre by default.
  Vector2 cover_focus() const { return cover_focus_; }
  void SetCoverFocus(Vector2 focus);

  // Rounded corners of this radius, in canvas units (half the shorter side makes a disc or a
  // pill); 0 for square ones.
  float corner_radius() const { return corner_radius_; }
  void SetCornerRadius(float radius);
  // Above 0: only a band this wide inside the edge is drawn (an empty box, a progress ring).
  float ring() const { return ring_; }
  void SetRing(float width);
  // A line of this colour and width (canvas units) along the inside of the edge, over the
  // image; none when the width is 0.
  Color outline_color() const { return outline_color_; }
  float outline_width() const { return outline_width_; }
  void SetOutline(Color color, float width);
  // A colour for the image's bottom edge, blending into its colour at the top (a fading edge);
  // none: one colour throughout.
  const std::optional<Color>& bottom_color() const { return bottom_color_; }
  void SetBottomColor(std::optional<Color> color);

 private:
  Ref<const Sprite> sprite_;
  bool preserve_aspect_ = false;
  bool cover_area_ = false;
  Vector2 cover_focus_{0.5f, 0.5f};
  float corner_radius_ = 0;
  float ring_ = 0;
  Color outline_color_ = Color::Clear();
  float outline_width_ = 0;
  std::optional<Color> bottom_color_;
};

}  // namespace hv
