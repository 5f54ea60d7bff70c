#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backends/headless/headless_overlay.h"
#include "platform/backends/headless/headless_sensors.h"
#include "platform/backends/headless/headless_system_info.h"
#include "platform/core/scene_object.h"
#include "platform/system/scoped_service.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"
#include "support/installed.h"
#include "support/world_test.h"
#include "ui/debug_input.h"
#include "ui/rect_transform_fitter.h"
#include "ui/set_dirty.h"
#include "ui/version_number.h"

namespace hv {
namespace {

class RectTransformFitterTest : public test::WorldTest {
 protected:
  // Builds two references that differ in width and position, 100x40 at (10, 20) and 150x40 at (20,
  // 20), so copying from the wrong one shows. They are anchored to a corner of a frame, while the
  // fitted object is a root of its own.
  RectTransformFitterTest() {
    Register("S", [this](Scene& s) {
      SceneObject* frame = s.CreateRoot("Frame");
      frame->AddComponent<RectTransform>()->SetSizeDelta({600, 800});
      for (int i = 0; i < 2; ++i) {
        auto* reference =
            frame->CreateChild("Reference " + std::to_string(i))->AddComponent<RectTransform>();
        reference->SetAnchors({0, 0}, {0, 0});
        reference->SetSizeDelta({100.0f + 50 * i, 40});
        reference->SetAnchoredPosition({10.0f * (i + 1), 20});
        references.push_back(reference);
      }
      SceneObject* own = s.CreateRoot("Fitted");
      rect = own->AddComponent<RectTransform>();
      fitter = own->AddComponent<RectTransformFitter>();
      fitter->_rectTransforms = {references[0], references[1]};
    });
    Load("S");
  }
  std::vector<RectTransform*> references;
  RectTransform* rect = nullptr;
  RectTransformFitter* fitter = nullptr;
};

TEST_F(RectTransformFitterTest, CopiesSizeThenPlacementWithTheLocalPositionLast) {
  fitter->SetRectTransform(1);
  EXPECT_EQ(rect->size_delta(), (Vector2{150, 40}));
  // Read from the reference instead of being written as numbers, because it depends on the frame's
  // size and the anchors.
  const Vector3 expected = references[1]->local_position();
  EXPECT_FLOAT_EQ(rect->local_position().x, expected.x);
  EXPECT_FLOAT_EQ(rect->local_position().y, expected.y);
  EXPECT_NE(rect->anchored_position(), references[1]->anchored_position())
      << "other anchors and parent: the local position, copied last, decides";
}

TEST_F(RectTransformFitterTest, IndexOutsideTheReferencesChangesNothing) {
  // A valid fit first gives a known state to compare with.
  fitter->SetRectTransform(0);
  const Vector2 size = rect->size_delta();
  const Vector3 position = rect->local_position();
  // The nearest invalid indices on either side of the two references.
  for (int index : {-1, 2}) {
    fitter->SetRectTransform(index);
    EXPECT_EQ(rect->size_delta(), size);
    EXPECT_EQ(rect->local_position().x, position.x);
    EXPECT_EQ(rect->local_position().y, position.y);
  }
  // A bad index is ignored without a log entry.
  EXPECT_TRUE(log().Entries().empty());
}

class DiagnosticsTest : public test::WorldTest {
 protected:
  void TearDown() override {
    overlay.reset();  // before the engine it draws for
    WorldTest::TearDown();
  }
  std::unique_ptr<HeadlessOverlay> overlay = std::make_unique<HeadlessOverlay>(engine());
  test::InstalledSensors sensors;
};

TEST_F(DiagnosticsTest, VersionNumberShowsVPrefixedVersionAtItsFirstFrame) {
  HeadlessSystemInfo info;
  info.SetAppVersion("2.3.1");
  // Installed before the scene loads, and declared after info so that it is uninstalled before
  // info goes.
  ScopedService<SystemInfo> installed(&info);
  Text* text = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* o = s.CreateRoot("Version");
    text = o->AddComponent<Text>();
    o->AddComponent<VersionNumber>();
  });
  Load("S");
  // Still empty after loading: the text is set in the first frame, not while the scene is built.
  EXPECT_EQ(text->text(), "");
  Step();
  EXPECT_EQ(text->text(), "v2.3.1");
}

TEST_F(DiagnosticsTest, SetDirtyAsksForARebuildEveryFrame) {
  Image* own = nullptr;
  Image* other = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* o = s.CreateRoot("Label");
    own = o->AddComponent<Image>();
    o->AddComponent<SetDirty>();  // filled as the authoring tool's reset does
    other = s.CreateRoot("Other")->AddComponent<Image>();
    auto* pointed = s.CreateRoot("Refresher")->AddComponent<SetDirty>();
    pointed->m_graphic = other;
  });
  Load("S");
  // Counted after loading, so that only the three stepped frames enter the difference.
  const int own_before = own->vertices_dirty_count();
  const int other_before = other->vertices_dirty_count();
  Step(3);
  EXPECT_EQ(own->vertices_dirty_count() - own_before, 3);
  EXPECT_EQ(other->vertices_dirty_count() - other_before, 3);
}

TEST_F(DiagnosticsTest, DebugInputDrawsTheAccelerationOnlyWhenSwitchedOn) {
  sensors.SetAcceleration({0.1f, -0.98f, 0});
  DebugInput* debug = nullptr;
  Register("S", [&](Scene& s) { debug = s.CreateRoot("Debug")->AddComponent<DebugInput>(); });
  Load("S");
  Step();
  EXPECT_TRUE(overlay->items().empty());
  // Switched on after a frame has already run, so the flag has to be read per frame and not just
  // at the start.
  debug->_accelerometer = true;
  Step();
  // Exactly one box is expected, with each component shown to two decimals: 0.1 becomes 0.10.
  EXPECT_EQ(overlay->items(),
            (std::vector<HeadlessOverlay::Item>{
                {HeadlessOverlay::Kind::kBox, Rect{10, 10, 100, 20}, "(0.10, -0.98, 0.00)"}}));
}

}  // namespace
}  // namespace hv
