#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/input_event_system.h"
#include "platform/toolkit/pointer_handlers.h"
#include "platform/toolkit/rect_transform.h"
#include "support/scripted_pointer.h"
#include "support/world_test.h"

namespace hv::test {

// A full-screen canvas root.
inline SceneObject* MakeCanvas(Scene& scene, const std::string& name = "Canvas") {
  SceneObject* canvas = scene.CreateRoot(name);
  canvas->AddComponent<RectTransform>()->Stretch();
  return canvas;
}

// A child whose screen rectangle is (x, y, w, h) when its parent fills the screen.
inline SceneObject* MakeElement(SceneObject& parent, const std::string& name, Rect r,
                                bool with_image = true) {
  SceneObject* o = parent.CreateChild(name);
  auto* rect = o->AddComponent<RectTransform>();
  // With both anchors and the pivot at the lower left corner, the size delta is the whole size and
  // the anchored position is the corner itself: {0, 200, 100, 100} spans y 200 to 300.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({r.width, r.height});
  rect->SetAnchoredPosition({r.x, r.y});
  if (with_image) o->AddComponent<Image>();
  return o;
}

// Records every pointer callback it receives as "object:Event".
class PointerProbe : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler {
  HV_KIND(PointerProbe)

 public:
  // The log is borrowed and must outlive the probe; several probes can share one, which keeps
  // their callbacks in a single order.
  explicit PointerProbe(std::vector<std::string>* log) : log_(log) {}

  void OnPointerDown(PointerEventData&) override { Add("Down"); }
  void OnPointerUp(PointerEventData&) override { Add("Up"); }
  void OnPointerClick(PointerEventData&) override { Add("Click"); }
  void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
  void OnPointerExit(PointerEventData&) override { Add("Exit"); }
  void OnBeginDrag(PointerEventData&) override { Add("BeginDrag"); }
  void OnDrag(PointerEventData& data) override {
    Add("Drag");
    last_drag_position = data.position();
  }
  void OnEndDrag(PointerEventData&) override { Add("EndDrag"); }
  void OnDrop(PointerEventData& data) override {
    Add("Drop");
    dropped = data.pointer_drag();
  }

  Vector2 last_drag_position;
  SceneObject* dropped = nullptr;

 private:
  void Add(const char* what) { log_->push_back(scene_object().name() + ":" + what); }
  std::vector<std::string>* log_;
};

// An engine with a scripted pointer; the screen is reset after each test.
class ToolkitTest : public WorldTest {
 protected:
  ToolkitTest() : pointer_(std::make_unique<ScriptedPointer>(engine())) {}
  // The pointer leaves the engine's frame services before the engine goes.
  void TearDown() override {
    pointer_.reset();
    WorldTest::TearDown();
  }
  ~ToolkitTest() override { Screen::Reset(); }

  ScriptedPointer& pointer() { return *pointer_; }
  // A finger down for one frame and lifted the next: a press and a release never share one.
  void Tap(Vector2 at) {
    pointer_->Press(at);
    pointer_->Release();
    Step(2);
  }

  std::vector<std::string> events_;

 private:
  std::unique_ptr<ScriptedPointer> pointer_;
};

}  // namespace hv::test
