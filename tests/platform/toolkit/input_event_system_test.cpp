#include "platform/toolkit/input_event_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/hit_tester.h"
#include "platform/toolkit/pointer_input_module.h"
#include "platform/toolkit/sorting_order.h"
#include "platform/toolkit/text.h"
#include "toolkit_fixture.h"

namespace hv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Hears only the pointer coming and going, as a letter tile does.
class HoverProbe : public Component, public PointerEnterHandler, public PointerExitHandler {
  HV_KIND(HoverProbe)

 public:
  // The log is borrowed, so it must outlive the probe; here it belongs to the fixture.
  explicit HoverProbe(std::vector<std::string>* log) : log_(log) {}
  void OnPointerEnter(PointerEventData&) override { log_->push_back(Name() + ":Enter"); }
  void OnPointerExit(PointerEventData&) override { log_->push_back(Name() + ":Exit"); }

 private:
  std::string Name() const { return scene_object().name(); }
  std::vector<std::string>* log_;
};

// Hides another element when the pointer arrives.
class HideOnEnter : public Component, public PointerEnterHandler {
  HV_KIND(HideOnEnter)

 public:
  // The target is a bare pointer, so it must still exist when the pointer arrives; it is
  // deactivated, not destroyed.
  explicit HideOnEnter(SceneObject* target) : target_(target) {}
  void OnPointerEnter(PointerEventData&) override { target_->SetActive(false); }

 private:
  SceneObject* target_;
};

// The pointers below lead into the loaded board. They are set while BuildBoard loads it and go
// stale when it is unloaded, until BuildBoard runs again.
class InputEventSystemTest : public ToolkitTest {
 protected:
  // A canvas with the event system, a slot at (100,100) and a piece at (500,500), both 200 px.
  void BuildBoard() {
    Register("Board", [this](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      InputEventSystem::AddWithInputModule(*canvas);
      slot_ = MakeElement(*canvas, "Slot", {100, 100, 200, 200});
      slot_->AddComponent<PointerProbe>(&events_);
      piece_ = MakeElement(*canvas, "Piece", {500, 500, 200, 200});
      piece_probe_ = piece_->AddComponent<PointerProbe>(&events_);
      // The group lets a test stop the piece from blocking hits while it is being dragged.
      piece_group_ = piece_->AddComponent<ElementGroup>();
    });
    Load("Board");
  }

  SceneObject* slot_ = nullptr;
  SceneObject* piece_ = nullptr;
  PointerProbe* piece_probe_ = nullptr;
  ElementGroup* piece_group_ = nullptr;
};

TEST_F(InputEventSystemTest, TapDeliversDownUpClickToThePressedElement) {
  BuildBoard();
  // The piece spans 500 to 700 on both axes, so this is its centre. Hover is settled before the
  // press, hence Enter comes ahead of Down.
  Tap({600, 600});
  EXPECT_THAT(events_, ElementsAre("Piece:Enter", "Piece:Down", "Piece:Up", "Piece:Click"));
}

TEST_F(InputEventSystemTest, ReleaseOverAnotherElementGivesNoClick) {
  BuildBoard();
  pointer().Press({600, 600});
  pointer().MoveTo({605, 605});  // below the drag threshold
  Step();
  // The long move and the release share one frame. The move is worked through first, so the drag
  // starts and the slot is entered before Up is sent. Up still goes to the pressed piece, while
  // Drop goes to what lies under the pointer.
  pointer().MoveTo({150, 150});
  pointer().Release();
  Step();
  // The drag begins where the path crossed the threshold, still over the piece.
  EXPECT_THAT(events_,
              ElementsAre("Piece:Enter", "Piece:Down", "Piece:BeginDrag", "Piece:Exit",
                          "Slot:Enter", "Piece:Drag", "Piece:Up", "Slot:Drop", "Piece:EndDrag"));
}

// The dragged piece keeps blocking hits, so the drop lands on the piece itself, not the slot.
TEST_F(InputEventSystemTest, DropGoesToTopmostTargetUnlessTheDraggedGroupStopsBlocking) {
  for (bool blocks : {true, false}) {
    SCOPED_TRACE(blocks);
    events_.clear();
    // The board of the previous round has to go first, or two slots and two pieces would lie on
    // top of each other.
    scenes().UnloadAllNow();
    BuildBoard();
    pointer().Press({600, 600});
    Step();
    pointer().MoveTo({150, 150});
    Step();
    // Drag the piece over the slot, the way a draggable follows the finger.
    piece_->GetComponent<RectTransform>()->SetAnchoredPosition({60, 60});
    // The pointer stays at (150, 150) while the piece has moved beneath it. Whether the piece
    // blocks hits therefore decides alone what the release finds.
    piece_group_->SetBlocksHits(blocks);
    // Only the release frame matters, so the events of the press and the drag are thrown away.
    events_.clear();
    pointer().Release();
    Step();
    if (blocks) {
      // Hover is worked out again although the pointer did not move: the piece now covers the
      // slot, so the slot is left and the piece entered before the release is handled.
      EXPECT_THAT(events_, ElementsAre("Slot:Exit", "Piece:Enter", "Piece:Up", "Piece:Drop",
                                       "Piece:EndDrag"));
      EXPECT_EQ(piece_probe_->dropped, piece_);
    } else {
      // With the piece ignored by hits, the slot stays hovered, so there is no Enter or Exit, and
      // it receives the drop.
      EXPECT_THAT(events_, ElementsAre("Piece:Up", "Slot:Drop", "Piece:EndDrag"));
      EXPECT_EQ(slot_->GetComponent<PointerProbe>()->dropped, piece_);
    }
  }
}

TEST_F(InputEventSystemTest, DragFollowsThePointerAndStartsAfterTheThreshold) {
  BuildBoard();
  pointer().Press({600, 600});
  Step();
  // 9 px from the press is still below the threshold, so neither BeginDrag nor Drag may appear.
  pointer().MoveTo({609, 600});
  Step();
  EXPECT_THAT(events_, ElementsAre("Piece:Enter", "Piece:Down"));
  // 20 px from the press is past it. BeginDrag and the first Drag both arrive in this one frame.
  pointer().MoveTo({620, 600});
  Step();
  Step();  // no movement: no drag callback
  pointer().MoveTo({640, 610});
  Step();
  EXPECT_THAT(events_, ElementsAre("Piece:Enter", "Piece:Down", "Piece:BeginDrag", "Piece:Drag",
                                   "Piece:Drag"));
  // The handler must see the position of the latest move, not that of the press or of the drag's
  // start.
  EXPECT_EQ(piece_probe_->last_drag_position, (Vector2{640, 610}));
  pointer().Release();
  Step();
  EXPECT_EQ(events_.back(), "Piece:EndDrag");
  // A drag is not a click.
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "Piece:Click"), 0);
}

TEST_F(InputEventSystemTest, EventsBubbleToTheNearestAncestorWithAHandler) {
  Register("S", [this](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    InputEventSystem::AddWithInputModule(*canvas);
    SceneObject* button = MakeElement(*canvas, "Button", {0, 0, 400, 400});
    button->AddComponent<PointerProbe>(&events_);
    SceneObject* label = MakeElement(*button, "Label", {0, 0, 100, 100}, false);
    // The label has no pointer callbacks of its own, so a tap where it lies must be answered by
    // the button above it in the hierarchy.
    label->AddComponent<Text>();
  });
  Load("S");
  Tap({50, 50});
  EXPECT_THAT(events_, ElementsAre("Button:Enter", "Button:Down", "Button:Up", "Button:Click"));
}

TEST_F(InputEventSystemTest, HitsPickTheLastDrawnTargetAcrossSiblingsAndScenes) {
  Register("Below", [this](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    InputEventSystem::AddWithInputModule(*canvas);
    MakeElement(*canvas, "First", {0, 0, 400, 400})->AddComponent<PointerProbe>(&events_);
    SceneObject* second = MakeElement(*canvas, "Second", {0, 0, 400, 400});
    second->AddComponent<PointerProbe>(&events_);
    // Not a raycast target: invisible to hits even though it is drawn on top.
    SceneObject* decor = MakeElement(*canvas, "Decor", {0, 0, 400, 400});
    decor->GetComponent<Image>()->SetRaycastTarget(false);
    decor->AddComponent<PointerProbe>(&events_);
  });
  Register("Above", [this](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    MakeElement(*canvas, "Popup", {300, 300, 400, 400})->AddComponent<PointerProbe>(&events_);
  });
  Load("Below");
  Load("Above");
  // (100, 100) lies in First, Second and Decor. Decor is no raycast target and Second is drawn
  // after First, so Second answers.
  Tap({100, 100});
  // (350, 350) lies in both Second, which ends at 400, and Popup, which starts at 300. Popup's
  // scene was loaded later and wins, and Second is left before Popup is entered.
  Tap({350, 350});
  EXPECT_THAT(events_,
              ElementsAre("Second:Enter", "Second:Down", "Second:Up", "Second:Click", "Second:Exit",
                          "Popup:Enter", "Popup:Down", "Popup:Up", "Popup:Click"));
}

TEST_F(InputEventSystemTest, ASortingOrderRanksARootAboveRootsLoadedAfterIt) {
  // The header's list is loaded before the screens it must cover.
  Register("Early", [this](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    InputEventSystem::AddWithInputModule(*canvas);
    canvas->AddComponent<SortingOrder>()->SetOrder(1);
    MakeElement(*canvas, "List", {0, 0, 400, 400})->AddComponent<PointerProbe>(&events_);
  });
  Register("Late", [this](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    MakeElement(*canvas, "Screen", {0, 0, 800, 800})->AddComponent<PointerProbe>(&events_);
  });
  Load("Early");
  Load("Late");
  // Both elements cover (100, 100). By load order alone Screen would win, so List answering shows
  // that the sorting order comes first.
  Tap({100, 100});
  // Outside List, which ends at 400, the higher order has no effect and Screen is hit.
  Tap({600, 600});
  EXPECT_THAT(events_, ElementsAre("List:Enter", "List:Down", "List:Up", "List:Click", "List:Exit",
                                   "Screen:Enter", "Screen:Down", "Screen:Up", "Screen:Click"));
}

TEST_F(InputEventSystemTest, ButtonClicksOnlyWhenItAndItsGroupsAreInteractable) {
  Button* button = nullptr;
  ElementGroup* outer = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    InputEventSystem::AddWithInputModule(*canvas);
    SceneObject* panel = MakeElement(*canvas, "Panel", {0, 0, 500, 500}, false);
    outer = panel->AddComponent<ElementGroup>();
    button = MakeElement(*panel, "Ok", {0, 0, 200, 200})->AddComponent<Button>();
  });
  Load("S");
  int clicks = 0;
  button->AddListener([&] { ++clicks; });

  // The button itself stays interactable here; the group on its parent is enough to refuse both a
  // tap and a direct Press.
  outer->SetInteractable(false);
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->Press());

  outer->SetInteractable(true);
  // The opposite case: the group allows it and the button's own switch is what refuses.
  button->SetInteractable(false);
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);

  button->SetInteractable(true);
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  // Press works without the pointer: it returns true and calls the listener, taking the count from
  // 1 to 2.
  EXPECT_TRUE(button->Press());
  EXPECT_EQ(clicks, 2);
}

TEST_F(InputEventSystemTest, NoEventsWithoutASystemOrItsInputModule) {
  struct Case {
    const char* name;
    bool system;
    bool module;
  };
  for (Case c : {Case{"none", false, false}, Case{"system only", true, false}}) {
    SCOPED_TRACE(c.name);
    events_.clear();
    std::string scene = c.name;
    Register(scene, [&](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      if (c.system) canvas->AddComponent<InputEventSystem>();
      if (c.module) canvas->AddComponent<PointerInputModule>();
      MakeElement(*canvas, "Piece", {0, 0, 200, 200})->AddComponent<PointerProbe>(&events_);
    });
    Load(scene);
    Tap({50, 50});
    EXPECT_THAT(events_, IsEmpty());
    // Unloading here keeps this round's piece out of the next one.
    scenes().UnloadAllNow();
  }
}

TEST_F(InputEventSystemTest, EventsStopWhenTheSystemsSceneIsUnloadedAndOnlyTheFirstProcesses) {
  Register("Input", [](Scene& s) { InputEventSystem::AddWithInputModule(*s.CreateRoot("Sys")); });
  Register("Ui", [this](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    InputEventSystem::AddWithInputModule(*canvas);  // a second system: must stay idle
    MakeElement(*canvas, "Piece", {0, 0, 200, 200})->AddComponent<PointerProbe>(&events_);
  });
  Load("Input");
  Load("Ui");
  Tap({50, 50});
  // One set of events, not two: had both systems processed the tap, each callback would be logged
  // twice.
  EXPECT_THAT(events_, ElementsAre("Piece:Enter", "Piece:Down", "Piece:Up", "Piece:Click"));
  EXPECT_EQ(InputEventSystem::Current()->scene_object().name(), "Sys");

  scenes().UnloadSceneAsync("Input");
  // The unload is asynchronous, so a frame has to pass before the remaining system is tested.
  Step();
  events_.clear();
  Tap({60, 60});  // the Ui system takes over
  // There is no Enter because the pointer was already over the piece at (50, 50) before the log
  // was cleared.
  EXPECT_THAT(events_, ElementsAre("Piece:Down", "Piece:Up", "Piece:Click"));
}

// A row of 60 px tiles under a grid that owns the drag, the way a word search is traced.
TEST_F(InputEventSystemTest, AFastSlideEntersEveryTileItCrossesInOrder) {
  struct Case {
    const char* name;
    std::vector<Vector2> path;  // one position a frame after the press at the first
    std::vector<std::string> expected;
  };
  // A covers x from 0 to 60 and D from 180 to 240, so one move from 30 to 210 jumps over B and C,
  // yet both must be entered and left. Entering a tile also enters its parent Grid, which is never
  // left because the pointer stays within its children. Drag comes once, after all the hover
  // changes of the frame.
  const std::vector<std::string> all = {"A:Enter", "Grid:Enter", "Grid:BeginDrag", "A:Exit",
                                        "B:Enter", "B:Exit",     "C:Enter",        "C:Exit",
                                        "D:Enter", "Grid:Drag"};
  // In the corner case the line from (30, 50) to (95, 66) reaches x = 60 at y of about 57.4,
  // inside B, and passes y = 60 at x of about 70.6. B is thus crossed for some 10 px, though
  // neither end lies in it. Grid is left there too, but still receives Drag because it owns the
  // drag.
  const Case cases[] = {
      // The whole row in the frame after the press: the drag still begins over A.
      {"one frame", {{30, 30}, {210, 30}}, all},
      // Back over the same row: each tile again, in the reverse order.
      {"there and back",
       {{30, 30}, {210, 30}, {30, 30}},
       [&] {
         auto v = all;
         // The drag is already running, so the way back gives no second BeginDrag.
         for (const char* e :
              {"D:Exit", "C:Enter", "C:Exit", "B:Enter", "B:Exit", "A:Enter", "Grid:Drag"}) {
           v.push_back(e);
         }
         return v;
       }()},
      // A diagonal clipping B's top-left corner by a few pixels still enters it.
      {"corner",
       {{30, 30}, {30, 50}, {95, 66}, {100, 100}},
       {"A:Enter", "Grid:Enter", "Grid:BeginDrag", "Grid:Drag", "A:Exit", "B:Enter", "B:Exit",
        "Grid:Exit", "Grid:Drag", "Grid:Drag"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events_.clear();
    scenes().UnloadAllNow();
    // The scene is built anew for each case, so no hover or drag from the earlier tiles carries
    // over into the expected list.
    Register("Row", [this](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      InputEventSystem::AddWithInputModule(*canvas);
      SceneObject* grid = MakeElement(*canvas, "Grid", {0, 0, 240, 60}, false);
      grid->AddComponent<PointerProbe>(&events_);
      for (int i = 0; i < 4; ++i) {
        // The tiles handle only Enter and Exit, so a press on one passes up to Grid, which then
        // owns the drag.
        MakeElement(*grid, std::string(1, static_cast<char>('A' + i)), {60.0f * i, 0, 60, 60})
            ->AddComponent<HoverProbe>(&events_);
      }
    });
    Load("Row");
    pointer().Press(c.path.front());
    // The press has a frame of its own, which yields the first A:Enter and Grid:Enter; the loop
    // then plays one position per frame.
    Step();
    for (std::size_t i = 1; i < c.path.size(); ++i) {
      pointer().MoveTo(c.path[i]);
      Step();
    }
    // Presses and releases are not what this case is about.
    std::vector<std::string> moves;
    for (const std::string& e : events_) {
      if (!e.ends_with(":Down") && !e.ends_with(":Up")) moves.push_back(e);
    }
    EXPECT_EQ(moves, c.expected);
    // Lets go of the pointer so that the next case can press again. The events this adds are
    // cleared at the top of the loop.
    pointer().Release();
    Step();
  }
}

// The path walk must pick, at every point, what a hit test of that point alone picks.
TEST_F(InputEventSystemTest, ThePathWalkFindsWhatARaycastFindsAtEveryPoint) {
  Register("Below", [](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    InputEventSystem::AddWithInputModule(*canvas);
    MakeElement(*canvas, "Back", {0, 0, 600, 600});
    MakeElement(*canvas, "Over", {100, 100, 300, 300});
    // Decor, Ghost and Hidden each bring a different reason to be passed over: the target flag is
    // off, the group does not block, the object is inactive. Both lookups have to treat them
    // alike.
    MakeElement(*canvas, "Decor", {150, 150, 300, 300})
        ->GetComponent<Image>()
        ->SetRaycastTarget(false);
    SceneObject* ghost = MakeElement(*canvas, "Ghost", {200, 0, 200, 500});
    ghost->AddComponent<ElementGroup>()->SetBlocksHits(false);
    MakeElement(*ghost, "Inside", {0, 0, 50, 50});
    MakeElement(*canvas, "Hidden", {0, 0, 600, 600})->SetActive(false);
  });
  Register("Top", [](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    canvas->AddComponent<SortingOrder>()->SetOrder(1);
    MakeElement(*canvas, "Badge", {350, 350, 100, 100});
  });
  // Top is loaded first but has the higher order, so a lookup that went by load order alone would
  // disagree wherever Badge overlaps Back.
  Load("Top");
  Load("Below");
  // The targets are collected once for the whole area and then asked about 29 by 29 points, while
  // Raycast searches the scenes again for every point.
  const auto along = HitTester::TargetsIn(scenes(), {0, 0, 700, 700});
  int hits = 0;
  for (float x = 0; x <= 700; x += 25) {
    for (float y = 0; y <= 700; y += 25) {
      SceneObject* expected = HitTester::Raycast(scenes(), {x, y});
      EXPECT_EQ(HitTester::Topmost(along, {x, y}), expected) << x << "," << y;
      hits += expected != nullptr;
    }
  }
  // Without this, two lookups that both found nothing anywhere would pass as agreeing.
  EXPECT_GT(hits, 0);
  // An area that misses an element leaves it out.
  for (const auto& target : HitTester::TargetsIn(scenes(), {500, 500, 10, 10})) {
    // Over ends at 400 on both axes and the area starts at 500, so they do not touch.
    EXPECT_NE(target.object->name(), "Over");
  }
}

TEST_F(InputEventSystemTest, AnElementHiddenByAHandlerOnThePathIsNotEnteredLaterOnIt) {
  Register("Row", [this](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    InputEventSystem::AddWithInputModule(*canvas);
    // What lies under C, found once C is hidden.
    MakeElement(*canvas, "Under", {120, 0, 60, 60})->AddComponent<HoverProbe>(&events_);
    std::vector<SceneObject*> tiles;
    for (int i = 0; i < 4; ++i) {
      tiles.push_back(
          MakeElement(*canvas, std::string(1, static_cast<char>('A' + i)), {60.0f * i, 0, 60, 60}));
      tiles.back()->AddComponent<HoverProbe>(&events_);
    }
    // B hides C in the middle of the walk from A to D. Targets found before the handlers ran can
    // therefore be out of date by the time the walk reaches them.
    tiles[1]->AddComponent<HideOnEnter>(tiles[2]);
  });
  Load("Row");
  // No button is pressed, so the walk is pure hovering and has no drag events.
  pointer().MoveTo({30, 30});
  Step();
  pointer().MoveTo({210, 30});
  Step();
  // Under takes C's place in the order: C is gone when its stretch from 120 to 180 is reached, and
  // what it covered is entered instead.
  EXPECT_THAT(events_, ElementsAre("A:Enter", "A:Exit", "B:Enter", "B:Exit", "Under:Enter",
                                   "Under:Exit", "D:Enter"));
}

TEST_F(InputEventSystemTest, DropGoesToTheNearestDropTargetAboveTheHitElement) {
  Register("S", [this](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    InputEventSystem::AddWithInputModule(*canvas);
    SceneObject* slot = MakeElement(*canvas, "Slot", {0, 0, 400, 400});
    slot->AddComponent<PointerProbe>(&events_);
    // A picture inside the slot, hit first, with no drop callback of its own.
    MakeElement(*slot, "Picture", {100, 100, 200, 200});
    MakeElement(*canvas, "Piece", {600, 600, 100, 100})->AddComponent<PointerProbe>(&events_);
  });
  Load("S");
  pointer().Press({650, 650});
  Step();
  // (200, 200) is inside Picture, which spans 100 to 300. The drop has to climb from there to its
  // parent Slot.
  pointer().MoveTo({200, 200});
  Step();
  events_.clear();
  pointer().Release();
  Step();
  EXPECT_THAT(events_, ElementsAre("Piece:Up", "Slot:Drop", "Piece:EndDrag"));
}

TEST_F(InputEventSystemTest, HandlerDestroyingItsObjectMidPressIsSafe) {
  BuildBoard();
  pointer().Press({600, 600});
  Step();
  // The piece is both hovered and pressed when it goes, so the system still has it on record as
  // the next frame begins.
  piece_->Destroy();
  pointer().MoveTo({150, 150});
  pointer().Release();
  Step();
  // The destroyed piece hears no Exit, Up or Click, and no drag starts from it, so the slot gets
  // no Drop. Hovering goes on as usual, which is why the slot is entered.
  EXPECT_THAT(events_, ElementsAre("Piece:Enter", "Piece:Down", "Slot:Enter"));
}

// A pointer at rest is not hit-tested again while nothing changes, so every kind of change that
// can alter what lies under it must still bring the enter and exit it implies (a hidden element
// hears nothing, but is left).
TEST_F(InputEventSystemTest, APointerAtRestFollowsWhatChangesUnderIt) {
  struct Case {
    const char* name;
    std::function<void()> prepare;  // before the pointer comes to rest
    std::function<void()> change;
    std::vector<std::string> expected;
    std::string under;  // the element the pointer is over afterwards
  };
  auto rect_of = [](SceneObject* o) { return o->GetComponent<RectTransform>(); };
  const std::vector<Case> cases = {
      {"nothing", nullptr, [] {}, {}, "Slot"},
      {"hidden", nullptr, [this] { slot_->SetActive(false); }, {}, "none"},
      {"moved away",
       nullptr,
       [this, rect_of] {
         rect_of(slot_)->SetAnchoredPosition({600, 100});
       },
       {"Slot:Exit"},
       "none"},
      {"shrunk",
       nullptr,
       [this, rect_of] {
         rect_of(slot_)->SetSizeDelta({10, 10});
       },
       {"Slot:Exit"},
       "none"},
      {"scaled down",
       nullptr,
       [this] {
         slot_->transform().SetLocalScale({0.1f, 0.1f, 1});
       },
       {"Slot:Exit"},
       "none"},
      {"no longer a target",
       nullptr,
       [this] { slot_->GetComponent<Image>()->SetRaycastTarget(false); },
       {"Slot:Exit"},
       "none"},
      {"image turned off",
       nullptr,
       [this] { slot_->GetComponent<Image>()->SetEnabled(false); },
       {"Slot:Exit"},
       "none"},
      {"a later sibling moved over it",
       nullptr,
       [this, rect_of] {
         rect_of(piece_)->SetAnchoredPosition({50, 50});
       },
       {"Slot:Exit", "Piece:Enter"},
       "Piece"},
      {"raised over the sibling above it",
       [this, rect_of] {
         rect_of(piece_)->SetAnchoredPosition({50, 50});
       },
       [this] { slot_->SetAsLastSibling(); },
       {"Piece:Exit", "Slot:Enter"},
       "Slot"},
      {"the sibling above stops blocking",
       [this, rect_of] {
         rect_of(piece_)->SetAnchoredPosition({50, 50});
       },
       [this] { piece_group_->SetBlocksHits(false); },
       {"Piece:Exit", "Slot:Enter"},
       "Slot"},
      {"a new element over it",
       nullptr,
       [this] {
         MakeElement(*slot_->parent(), "Cover", {0, 0, 400, 400})
             ->AddComponent<PointerProbe>(&events_);
       },
       {"Slot:Exit", "Cover:Enter"},
       "Cover"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scenes().UnloadAllNow();
    BuildBoard();
    if (c.prepare) c.prepare();
    pointer().MoveTo({150, 150});
    Step(3);
    events_.clear();
    c.change();
    Step(2);
    EXPECT_EQ(events_, c.expected);
    const SceneObject* under = InputEventSystem::Current()->pointer_data().pointer_enter();
    EXPECT_EQ(under ? under->name() : "none", c.under);
  }
}

}  // namespace
}  // namespace hv::test
