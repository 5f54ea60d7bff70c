#include "platform/toolkit/hit_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "platform/toolkit/element_group.h"
#include "platform/toolkit/hit_tester.h"
#include "platform/toolkit/sorting_order.h"
#include "toolkit_fixture.h"

namespace hv::test {
namespace {

class HitGridTest : public ToolkitTest {
 protected:
  // Every point the grid is asked about must get the raycast's own answer.
  void ExpectSameAnswers(const std::vector<Vector2>& points) {
    const HitGrid grid(scenes());
    std::set<const SceneObject*> hit;
    for (Vector2 point : points) {
      SceneObject* expected = HitTester::Raycast(scenes(), point);
      ASSERT_EQ(grid.Raycast(point), expected) << "at " << point.x << ", " << point.y;
      hit.insert(expected);
    }
    // The layouts below give many different answers, so agreeing means something.
    EXPECT_GT(hit.size(), 20u);
  }
};

TEST_F(HitGridTest, AnswersAsTheRaycastOverOverlapsGroupsOrdersAndFarLists) {
  std::mt19937 random(7);  // the same layout every run
  auto between = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  std::vector<Vector2> points;
  Register("Map", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    MakeElement(*canvas, "Background", {0, 0, 1080, 1920});
    for (int i = 0; i < 300; ++i) {
      const Rect r{between(-50, 1000), between(-50, 1800), between(0, 250), between(0, 250)};
      SceneObject* element = MakeElement(*canvas, "Point " + std::to_string(i), r);
      // Some cannot be hit for each of the raycast's reasons.
      if (i % 7 == 1) element->GetComponent<Image>()->SetRaycastTarget(false);
      if (i % 11 == 2) element->SetActive(false);
      if (i % 13 == 3) element->AddComponent<ElementGroup>()->SetBlocksHits(false);
      if (i % 17 == 4) MakeElement(*element, "Badge", {r.x, r.y, 30, 30});
      points.push_back(r.center());
      points.push_back(r.min());
      points.push_back(r.max());
    }
    // A long list scrolled far below the screen.
    SceneObject* rows = MakeElement(*canvas, "Rows", {0, -300000, 1080, 300000}, false);
    for (int i = 0; i < 200; ++i) {
      const Rect r{0, -1500.0f * static_cast<float>(i + 1), 1080, 150};
      MakeElement(*rows, "Row " + std::to_string(i), r);
      points.push_back(r.center());
    }
  });
  // Loaded after the map but drawn below it.
  Register("Under", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    canvas->AddComponent<SortingOrder>()->SetOrder(-1);
    MakeElement(*canvas, "Wide", {-2000, -2000, 5000, 5000});
  });
  // Drawn above everything, over the top left corner only.
  Register("Over", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    canvas->AddComponent<SortingOrder>()->SetOrder(2);
    MakeElement(*canvas, "Corner", {0, 1500, 300, 420});
  });
  Load("Map");
  Load("Under");
  Load("Over");
  for (float x = -2100; x <= 3100; x += 37) {
    for (float y = -2100; y <= 3100; y += 41) points.push_back({x, y});
  }
  ExpectSameAnswers(points);
}

TEST_F(HitGridTest, PointsOutsideEveryElementOrNotANumberHitNothing) {
  EXPECT_EQ(HitGrid(scenes()).Raycast({0, 0}), nullptr) << "no scene loaded";
  Register("Small", [](Scene& s) { MakeElement(*MakeCanvas(s), "Box", {100, 100, 10, 10}); });
  Load("Small");
  const HitGrid grid(scenes());
  EXPECT_NE(grid.Raycast({105, 105}), nullptr);
  EXPECT_EQ(grid.Raycast({-1e9f, 105}), nullptr);
  EXPECT_EQ(grid.Raycast({105, std::nanf("")}), nullptr);
}

}  // namespace
}  // namespace hv::test
