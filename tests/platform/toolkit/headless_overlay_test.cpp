/*
 * Runs an immediate-mode overlay through a component that draws its panel afresh each frame, then
 * checks the recorded items and simulated presses. The fixture builds the overlay on the test
 * engine before the scene loads, so a Step reaches OnOverlay with it. A press made between steps
 * is answered by Button during the following one, and the tests read the component's counter to
 * see when that happened.
 */
#include "platform/backends/headless/headless_overlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "support/world_test.h"

namespace hv::test {
namespace {

using Kind = HeadlessOverlay::Kind;
using Item = HeadlessOverlay::Item;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A diagnostics panel: a reading, a frame and a button that counts its presses.
class Diagnostics : public Component {
  HV_KIND(Diagnostics)

 public:
  int presses = 0;
  bool show_button = true;

 protected:
  void OnOverlay(Overlay& overlay) override {
    overlay.Box({0, 0, 300, 120}, "Sensors");
    overlay.Label({10, 10, 280, 20}, "presses " + std::to_string(presses));
    // When show_button is false the call to Button is skipped altogether, so a waiting press finds
    // no one to answer.
    if (show_button && overlay.Button({10, 40, 120, 40}, "Reset")) ++presses;
  }
};

class HeadlessOverlayTest : public WorldTest {
 protected:
  HeadlessOverlayTest() : overlay_(std::make_unique<HeadlessOverlay>(engine())) {
    Register("S", [this](Scene& s) {
      diagnostics_ = s.CreateRoot("Diagnostics")->AddComponent<Diagnostics>();
    });
    Load("S");
  }
  void TearDown() override {
    // The overlay was built on the engine, so it is released before the base class tears its world
    // down.
    overlay_.reset();
    WorldTest::TearDown();
  }

  std::unique_ptr<HeadlessOverlay> overlay_;
  Diagnostics* diagnostics_ = nullptr;
};

TEST_F(HeadlessOverlayTest, RecordsWhatWasDrawnInTheLastFrameOnly) {
  EXPECT_EQ(engine().overlay(), overlay_.get());
  Step();
  EXPECT_THAT(overlay_->items(), ElementsAre(Item{Kind::kBox, {0, 0, 300, 120}, "Sensors"},
                                             Item{Kind::kLabel, {10, 10, 280, 20}, "presses 0"},
                                             Item{Kind::kButton, {10, 40, 120, 40}, "Reset"}));
  // An inactive object gets no overlay callback, so the list must become empty instead of keeping
  // the three earlier items.
  diagnostics_->scene_object().SetActive(false);
  Step();
  EXPECT_THAT(overlay_->items(), IsEmpty());
}

TEST_F(HeadlessOverlayTest, APressedButtonAnswersTrueOnceInTheNextFrame) {
  EXPECT_FALSE(overlay_->PressButton("Reset")) << "nothing drawn yet";
  Step();
  EXPECT_FALSE(overlay_->PressButton("Sensors")) << "a box is not a button";
  ASSERT_TRUE(overlay_->PressButton("Reset"));
  EXPECT_EQ(diagnostics_->presses, 0);
  Step();
  EXPECT_EQ(diagnostics_->presses, 1);
  EXPECT_EQ(overlay_->items()[1].text, "presses 0") << "drawn before the button answered";
  // A further frame without a new press must leave the count at 1.
  Step();
  EXPECT_EQ(diagnostics_->presses, 1);

  // A press that the next frame does not use is dropped, not kept for a later frame.
  ASSERT_TRUE(overlay_->PressButton("Reset"));
  // If the press outlived this buttonless frame, the second Step would raise the count to 2.
  diagnostics_->show_button = false;
  Step();
  diagnostics_->show_button = true;
  Step();
  EXPECT_EQ(diagnostics_->presses, 1);
}

TEST_F(HeadlessOverlayTest, TheEngineForgetsAnOverlayThatGoes) {
  overlay_.reset();
  EXPECT_EQ(engine().overlay(), nullptr);
  Step();  // the frame runs without an overlay
}

}  // namespace
}  // namespace hv::test
