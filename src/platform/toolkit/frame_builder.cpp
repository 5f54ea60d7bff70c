#include "platform/toolkit/frame_builder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/accessibility_tree.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/hit_tester.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/raw_image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/selectable.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/text_layout.h"

namespace hv {
namespace {

// How much of a control that cannot be pressed shows.
constexpr float kDisabledAlpha = 0.45f;

// 16-bit indices reach this many vertices from a batch's first one.
constexpr std::uint32_t kMaxBatchVertices = 65532;

// Rectangles that do not overlap give a width or height of zero, not a negative one, which is what
// callers test for.
Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::uint8_t Channel(float value) {
  // Clamping comes before the conversion so that a colour outside 0..1 saturates instead of
  // wrapping; 0.5 becomes 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Rect FrameBuilder::ToPixels(Rect r) const {
  return {r.x * scale_x_, r.y * scale_y_, r.width * scale_x_, r.height * scale_y_};
}

RenderFrame FrameBuilder::Build(const SceneManager& scenes, const Camera* camera) {
  atlas_.TrimIfFull();
  frame_ = RenderFrame{};
  batch_closed_ = false;
  frame_.width = Screen::pixel_width();
  frame_.height = Screen::pixel_height();
  scale_x_ = static_cast<float>(frame_.width) / static_cast<float>(Screen::width());
  scale_y_ = static_cast<float>(frame_.height) / static_cast<float>(Screen::height());

  const Rect whole{0, 0, static_cast<float>(frame_.width), static_cast<float>(frame_.height)};
  const SceneObject* subject = camera ? &camera->scene_object() : nullptr;
  if (subject != nullptr && subject->GetComponent<RectTransform>() != nullptr) {
    Axes axes;
    if (const SceneObject* parent = subject->parent()) {
      const Transform& t = parent->transform();
      const Vector3 origin = t.TransformPoint({});
      axes = {t.TransformPoint(Vector3::Right()) - origin, t.TransformPoint(Vector3::Up()) - origin,
              t.TransformPoint(Vector3::Forward()) - origin};
    }
    VisitElement(*subject, 1.0f, whole, axes);
    return std::move(frame_);
  }
  const bool gather = tree_ && tree_->Stale();
  if (gather) tree_->BeginWalk();
  std::vector<const Camera*> cameras(Camera::AllActive().begin(), Camera::AllActive().end());
  // The order hit tests use, so that what is drawn on top is what takes the tap.
  for (SceneObject* root : HitTester::RootsInDrawingOrder(scenes)) {
    // A scene's views go under its first root's interface.
    for (auto it = cameras.begin(); it != cameras.end();) {
      if ((*it)->scene_object().scene() == root->scene()) {
        AddView(**it);
        it = cameras.erase(it);
      } else {
        ++it;
      }
    }
    VisitElement(*root, 1.0f, whole, Axes{}, gather);
  }
  for (const Camera* camera : cameras) AddView(*camera);
  return std::move(frame_);
}

void FrameBuilder::AddView(const Camera& camera) {
  RenderFrame::View view;
  view.eye = camera.position();
  view.view = Matrix4x4::View(camera.position(), camera.rotation());
  const Rect area = ToPixels(camera.pixel_rect());
  view.x = static_cast<int>(std::lround(area.x));
  view.y = static_cast<int>(std::lround(area.y));
  // The far edge is rounded and the start subtracted, so that adjoining views meet without a gap.
  // From x 10.4 with width 10.4 the edges round to 10 and 21, giving 11, where rounding the width
  // alone would give 10. The minimum of 1 keeps the aspect division below from dividing by zero.
  view.width = std::max(1, static_cast<int>(std::lround(area.x + area.width)) - view.x);
  view.height = std::max(1, static_cast<int>(std::lround(area.y + area.height)) - view.y);
  const float aspect = static_cast<float>(view.width) / static_cast<float>(view.height);
  view.projection = Matrix4x4::Perspective(camera.drawn_field_of_view(), aspect,
                                           camera.near_clip_plane(), camera.far_clip_plane());
  view.background = camera.background();
  // The view records how many batches precede it. Closing the batch stops later quads from joining
  // one of those, which would put them beneath the view.
  view.first_batch = frame_.batches.size();
  batch_closed_ = true;
  if (Scene* scene = camera.scene_object().scene()) {
    scene->Visit([&](SceneObject& object) {
      if (!object.active_in_hierarchy()) return false;
      const auto* renderer = object.GetComponent<Renderer>();
      if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->mesh()) return false;
      const Material* material = renderer->drawn_material();
      RenderFrame::MeshDraw draw;
      draw.mesh = renderer->mesh();
      const Transform& t = object.transform();
      draw.model = Matrix4x4::TRS(t.position(), t.rotation(), t.lossy_scale());
      // Without a material the draw keeps the default colour, texture and lighting of MeshDraw.
      if (material) {
        draw.color = material->color();
        draw.texture = material->main_texture();
        draw.metallic = std::clamp(material->GetFloat("_Metallic"), 0.0f, 1.0f);
        draw.lit = material->lit();
      }
      view.meshes.push_back(draw);
      return false;
    });
  }
  frame_.views.push_back(std::move(view));
}

void FrameBuilder::VisitElement(const SceneObject& object, float alpha, Rect clip,
                                const Axes& parent_axes, bool gather) {
  if (object.destroyed() || !object.active_in_hierarchy()) return;
  // The tree reads the element while it is at hand, and leaves it once its children are done.
  const bool gather_below = gather && tree_->Enter(object);
  if (const auto* group = object.GetComponent<ElementGroup>()) {
    if (group->enabled()) alpha *= group->alpha();
  }
  // A control switched off looks it, so that nobody presses what does nothing; one held off only
  // by its groups (a panel fading) keeps its look.
  if (const auto* control = object.GetComponent<Selectable>()) {
    if (control->enabled() && !control->interactable()) alpha *= kDisabledAlpha;
  }
  // The parent's axes after this object's own turn and scale: mirrors and turns compose in
  // the order the transforms give, whatever their depth.
  const Transform& transform = object.transform();
  const Quaternion local_rotation = transform.local_rotation();
  const Vector3 local_scale = transform.local_scale();
  auto through_parent = [&](Vector3 v) {
    return parent_axes.x * v.x + parent_axes.y * v.y + parent_axes.z * v.z;
  };
  const Axes axes{through_parent(local_rotation * (Vector3::Right() * local_scale.x)),
                  through_parent(local_rotation * (Vector3::Up() * local_scale.y)),
                  through_parent(local_rotation * (Vector3::Forward() * local_scale.z))};
  const auto* rect = object.GetComponent<RectTransform>();
  if (rect && alpha > 0 && clip.width > 0 && clip.height > 0) {
    // Its rectangle holds its position and its scales, signs included (a negative one reads
    // the picture from the other side); the turn maps that rectangle onto the axes.
    const Rect area = ToPixels(rect->screen_rect());
    turn_.reset();
    const Vector3 scale = transform.lossy_scale();
    if (scale.x != 0 && scale.y != 0) {
      Turn turn{axes.x.x / scale.x, axes.y.x / scale.y, axes.x.y / scale.x, axes.y.y / scale.y};
      constexpr float kStraight = 1e-5f;
      if (std::abs(turn.xx - 1) > kStraight || std::abs(turn.yy - 1) > kStraight ||
          std::abs(turn.xy) > kStraight || std::abs(turn.yx) > kStraight) {
        // From canvas units to pixels, which may be scaled differently across and down.
        turn.xy *= scale_x_ / scale_y_;
        turn.yx *= scale_y_ / scale_x_;
        const Vector3 pivot = transform.position();
        turn.pivot_x = pivot.x * scale_x_;
        turn.pivot_y = pivot.y * scale_y_;
        turn_ = turn;
      }
    }
    for (const auto& component : object.components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(component.get())) {
        AddImage(*image, area, alpha, clip);
      } else if (const auto* raw = dynamic_cast<const RawImage*>(component.get())) {
        AddRawImage(*raw, area, alpha, clip);
      } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
        AddText(*text, alpha, clip);
      }
    }
    turn_.reset();
  }
  Rect child_clip = clip;
  if (const auto* scroll = object.GetComponent<ScrollView>()) {
    if (scroll->IsActiveAndEnabled()) {
      if (const RectTransform* viewport = scroll->viewport()) {
        child_clip = Intersect(clip, ToPixels(viewport->screen_rect()));
      }
    }
  }
  for (std::size_t i = 0; i < object.child_count(); ++i) {
    VisitElement(*object.child(i), alpha, child_clip, axes, gather_below);
  }
  if (gather) tree_->Leave();
}

void FrameBuilder::AddImage(const Image& image, Rect area, float alpha, Rect clip) {
  Color color = image.color();
  color.a *= alpha;
  if (color.a <= 0) return;
  const Sprite* sprite = image.sprite();
  const Texture* texture = sprite ? sprite->texture() : nullptr;
  // The part of the picture shown, as fractions of it from its top left.
  float s0 = 0, t0 = 0, s1 = 1, t1 = 1;
  if (sprite && image.preserve_aspect() && sprite->aspect_ratio() > 0 && area.height > 0 &&
      area.width > 0) {
    const float ratio = sprite->aspect_ratio();
    const float area_ratio = area.width / area.height;
    if (image.cover_area()) {
      // The crop is moved towards the focus as far as the picture still covers the area.
      const Vector2 focus = image.cover_focus();
      if (ratio > area_ratio) {
        const float shown = area_ratio / ratio;
        s0 = std::clamp(focus.x - shown / 2, 0.0f, 1 - shown);
        s1 = s0 + shown;
      } else {
        const float shown = ratio / area_ratio;
        t0 = std::clamp(1 - focus.y - shown / 2, 0.0f, 1 - shown);
        t1 = t0 + shown;
      }
    } else {
      float w = area.width, h = area.width / ratio;
      if (h > area.height) {
        h = area.height;
        w = h * ratio;
      }
      area = {area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h};
    }
  }
  // Corners and rings in pixels, no larger than the shape allows.
  const float shortest_half = std::min(std::abs(area.width), std::abs(area.height)) / 2;
  const bool shaped = image.corner_radius() > 0 || image.ring() > 0;
  // Corners, rings and lines are in the element's own units, drawn at its scale.
  const float shape_scale = scale_y_ * std::abs(image.scene_object().transform().lossy_scale().y);
  const float radius = shaped ? std::min(image.corner_radius() * shape_scale, shortest_half) : -1;
  const float ring = image.ring() > 0 ? std::max(1.0f, image.ring() * shape_scale) : 0;
  std::optional<Color> bottom = image.bottom_color();
  if (bottom) bottom->a *= alpha;
  std::optional<TextureAtlas::Region> region =
      texture ? atlas_.Place(*texture) : std::optional(atlas_.White());
  if (region) {
    auto u = [&](float f) { return region->u0 + f * (region->u1 - region->u0); };
    auto v = [&](float f) { return region->v0 + f * (region->v1 - region->v0); };
    AddQuad(
        {area, u(s0), v(t0), u(s1), v(t1), {region->page, nullptr}, color, radius, ring, bottom},
        clip);
  } else {
    AddQuad({area, s0, t0, s1, t1, {-1, texture}, color, radius, ring, bottom}, clip);
  }
  Color line = image.outline_color();
  line.a *= alpha;
  if (image.outline_width() > 0 && line.a > 0) {
    const TextureAtlas::Region white = atlas_.White();
    const float u = (white.u0 + white.u1) / 2, v = (white.v0 + white.v1) / 2;
    AddQuad({area,
             u,
             v,
             u,
             v,
             {white.page, nullptr},
             line,
             std::max(0.0f, radius),
             std::max(1.0f, image.outline_width() * shape_scale)},
            clip);
  }
}

void FrameBuilder::AddRawImage(const RawImage& image, Rect area, float alpha, Rect clip) {
  Color color = image.color();
  color.a *= alpha;
  if (color.a <= 0) return;
  const Texture* texture = image.texture();
  // The uv rectangle counts from the bottom of the picture; texture rows from its top.
  const Rect uv = image.uv_rect();
  float u0 = uv.x, u1 = uv.x + uv.width;
  // A uv rectangle with y 0 and height 0.25 gives 0.75 at the top and 1 at the bottom, the lowest
  // quarter of the picture.
  float v_top = 1 - (uv.y + uv.height), v_bottom = 1 - uv.y;
  std::optional<TextureAtlas::Region> region =
      texture ? atlas_.Place(*texture) : std::optional(atlas_.White());
  Quad quad{area, u0, v_top, u1, v_bottom, {-1, texture}, color};
  if (region) {
    auto map_u = [&](float u) { return region->u0 + u * (region->u1 - region->u0); };
    auto map_v = [&](float v) { return region->v0 + v * (region->v1 - region->v0); };
    quad = {area, map_u(u0), map_v(v_top), map_u(u1), map_v(v_bottom), {region->page, nullptr},
            color};
  }
  AddQuad(quad, clip);
}

void FrameBuilder::AddText(const Text& text, float alpha, Rect clip) {
  Color color = text.color();
  color.a *= alpha;
  if (color.a <= 0 || text.text().empty() || text.font_size() <= 0) return;
  const Rect canvas = text.rect_transform() ? text.rect_transform()->screen_rect() : Rect{};
  // Laid out in the text's own units, as its fitters measure it, and drawn at its scale.
  const Vector3 lossy = text.scene_object().transform().lossy_scale();
  const float sx = std::abs(lossy.x) > 0 ? std::abs(lossy.x) : 1;
  const float sy = std::abs(lossy.y) > 0 ? std::abs(lossy.y) : 1;
  const auto size = static_cast<float>(text.shown_font_size());
  const TextLayout layout = TextLayout::Make(text.shown_text(), size, canvas.width / sx);
  const int row = static_cast<int>(text.alignment()) / 3;
  const int column = static_cast<int>(text.alignment()) % 3;
  const float block = layout.height() * sy;
  const float top = row == 0   ? canvas.y + canvas.height
                    : row == 1 ? canvas.y + (canvas.height + block) / 2
                               : canvas.y + block;
  const int pixel_size = std::max(1, static_cast<int>(std::lround(size * sy * scale_y_)));
  for (std::size_t l = 0; l < layout.lines().size(); ++l) {
    const TextLayout::Line& line = layout.lines()[l];
    const float start = column == 0   ? canvas.x
                        : column == 1 ? canvas.x + (canvas.width - line.width * sx) / 2
                                      : canvas.x + canvas.width - line.width * sx;
    const float baseline =
        (top - (layout.ascent() + layout.line_height() * static_cast<float>(l)) * sy) * scale_y_;
    for (std::size_t g = line.first; g < line.first + line.count; ++g) {
      const TextLayout::Glyph& glyph = layout.glyphs()[g];
      if (glyph.codepoint == U' ') continue;
      const std::optional<TextureAtlas::Glyph> placed =
          atlas_.PlaceGlyph(glyph.codepoint, pixel_size);
      if (!placed) continue;
      const float pen = std::round((start + glyph.x * sx) * scale_x_);
      const float y_top = std::round(baseline) - static_cast<float>(placed->top);
      const Rect quad_area{pen + static_cast<float>(placed->left),
                           y_top - static_cast<float>(placed->height),
                           static_cast<float>(placed->width), static_cast<float>(placed->height)};
      const TextureAtlas::Region& r = placed->region;
      AddQuad({quad_area, r.u0, r.v0, r.u1, r.v1, {r.page, nullptr}, color}, clip);
    }
  }
}

void FrameBuilder::AddQuad(const Quad& given, Rect clip) {
  // A negative scale mirrors: the same picture, read from the other side.
  Quad quad = given;
  if (quad.area.width < 0) {
    quad.area.x += quad.area.width;
    quad.area.width = -quad.area.width;
    std::swap(quad.u0, quad.u1);
  }
  if (quad.area.height < 0) {
    quad.area.y += quad.area.height;
    quad.area.height = -quad.area.height;
    std::swap(quad.v0, quad.v1);
  }
  Rect a = quad.area;
  if (a.width <= 0 || a.height <= 0) return;
  const Rect visible = Intersect(a, clip);
  if (visible.width <= 0 || visible.height <= 0) return;
  // Texture coordinates follow the clipped edges.
  auto u_at = [&](float x) { return quad.u0 + (quad.u1 - quad.u0) * (x - a.x) / a.width; };
  auto v_at = [&](float y) {
    return quad.v1 + (quad.v0 - quad.v1) * (y - a.y) / a.height;  // v1 at the bottom
  };
  const float x0 = visible.x, x1 = visible.x + visible.width;
  const float y0 = visible.y, y1 = visible.y + visible.height;

  if (frame_.batches.empty() || batch_closed_ || frame_.batches.back().source != quad.source ||
      frame_.batches.back().vertex_count + 4 > kMaxBatchVertices) {
    batch_closed_ = false;
    RenderFrame::Batch batch;
    batch.source = quad.source;
    batch.first_vertex = static_cast<std::uint32_t>(frame_.vertices.size());
    batch.first_index = static_cast<std::uint32_t>(frame_.indices.size());
    frame_.batches.push_back(batch);
  }
  RenderFrame::Batch& batch = frame_.batches.back();
  const std::uint8_t r = Channel(quad.color.r), g = Channel(quad.color.g),
                     b = Channel(quad.color.b), al = Channel(quad.color.a);
  // A fading quad's colour at a height, so that a clipped edge keeps its share of the blend.
  auto shade = [&](float y, RenderFrame::Vertex& vertex) {
    if (!quad.bottom_color) return;
    const float t = std::clamp((y - a.y) / a.height, 0.0f, 1.0f);
    const Color& low = *quad.bottom_color;
    vertex.r = Channel(low.r + (quad.color.r - low.r) * t);
    vertex.g = Channel(low.g + (quad.color.g - low.g) * t);
    vertex.b = Channel(low.b + (quad.color.b - low.b) * t);
    vertex.a = Channel(low.a + (quad.color.a - low.a) * t);
  };
  const auto base = static_cast<std::uint16_t>(batch.vertex_count);
  const float centre_x = a.x + a.width / 2, centre_y = a.y + a.height / 2;
  auto corner = [&](float x, float y) {
    RenderFrame::Vertex vertex{
        x,           y,        u_at(x),      v_at(y),      r,           g,
        b,           al,       x - centre_x, y - centre_y, a.width / 2, a.height / 2,
        quad.radius, quad.ring};
    shade(y, vertex);
    if (turn_) {
      const float dx = x - turn_->pivot_x, dy = y - turn_->pivot_y;
      vertex.x = turn_->pivot_x + turn_->xx * dx + turn_->xy * dy;
      vertex.y = turn_->pivot_y + turn_->yx * dx + turn_->yy * dy;
    }
    frame_.vertices.push_back(vertex);
  };
  corner(x0, y0);
  corner(x1, y0);
  corner(x1, y1);
  corner(x0, y1);
  frame_.indices.insert(
      frame_.indices.end(),
      {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2), base,
       static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
  batch.vertex_count += 4;
  batch.index_count += 6;
}

}  // namespace hv
