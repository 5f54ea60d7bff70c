#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/vector2.h"

namespace hv {

class RectTransform;

// Holds two placements of its element, one for a portrait canvas and one for a landscape one,
// and applies the one the canvas's shape asks for: a turned phone or a resized window re-lays
// the screen out without building it again. It writes only when the shape changes, so that a
// fitter driving the element's size keeps it between turns.
class OrientedPlacement : public Component {
  HV_KIND(OrientedPlacement)

 public:
  // A layout rectangle's placement in its parent.
  struct Placement {
    Vector2 anchor_min{0.5f, 0.5f};
    Vector2 anchor_max{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size_delta{100, 100};
    Vector2 anchored_position;
    // Uniform, in the plane: a board drawn smaller on one shape keeps the places of its cells.
    float scale = 1;

    static Placement Of(const RectTransform& rect);
    void ApplyTo(RectTransform& rect) const;
    bool operator==(const Placement&) const = default;
  };

  // Whether the canvas is laid out for the landscape reference now.
  static bool CanvasIsLandscape();

  const Placement& portrait() const { return portrait_; }
  const Placement& landscape() const { return landscape_; }
  const Placement& For(bool landscape) const { return landscape ? landscape_ : portrait_; }
  void SetPortrait(const Placement& placement);
  void SetLandscape(const Placement& placement);

  // Applies the placement of the canvas's shape unless it was the last one applied.
  void Apply();

 protected:
  void OnActivate() override { Apply(); }
  void OnLateFrame() override { Apply(); }

 private:
  Placement portrait_;
  Placement landscape_;
  std::optional<bool> applied_landscape_;
};

}  // namespace hv
