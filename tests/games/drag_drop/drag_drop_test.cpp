#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/drag_drop/draggable_word.h"
#include "games/drag_drop/droppable_word.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/toolkit_fixture.h"

namespace hv::test {
namespace {

using State = Draggable::State;

struct Probe : Object {
  HV_KIND(Probe)
};

// Two word slots above two word pieces, all 200 px squares placed by their bottom-left corner,
// with the input event system, so drags go through the real pointer rules.
// Slot 1 holds piece 1 when piece 2 comes to it, by a drag or by a tap.
struct HeldSlotCase {
  const char* name;
  bool re_draggable;   // the pieces' _canBeDraggedAgain
  bool second_placed;  // piece 2 starts in slot 2
  const char* log;
  bool taken;  // piece 2 ends in slot 1
};
const HeldSlotCase kHeldSlotCases[] = {
    {"free piece on a re-draggable one", true, false, "[info] accept new and release old", true},
    {"swap between two slots", true, true, "[info] swap", true},
    {"free piece on a piece that stays", false, false,
     "[info] Can't drop Piece 2 (SceneObject) on Slot 1 because Piece 1 is already there", false},
};

class DragDropTest : public ToolkitTest {
 protected:
  DragDropTest() {
    Register("Board", [this](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      InputEventSystem::AddWithInputModule(*canvas);
      for (int i = 0; i < 2; ++i) {
        SceneObject* o = MakeElement(*canvas, "Slot " + std::to_string(i + 1),
                                     {100 + 400.0f * i, 1000, 200, 200});
        slots_[i] = o->AddComponent<DroppableWord>();
        slots_[i]->_slotId = i + 1;
        slots_[i]->OnSuccessfullDrop.Subscribe(&probe_, 1, [this](Droppable* slot, Draggable* d) {
          drops_.push_back(slot->scene_object().name() + "<-" + d->scene_object().name());
        });
      }
      for (int i = 0; i < 2; ++i) {
        SceneObject* o = MakeElement(*canvas, "Piece " + std::to_string(i + 1),
                                     {100 + 400.0f * i, 200, 200, 200});
        pieces_[i] = o->AddComponent<DraggableWord>();
        pieces_[i]->_id = i + 1;
        pieces_[i]->OnRelease.Subscribe(
            &probe_, 2, [this](Draggable* d) { releases_.push_back(d->scene_object().name()); });
      }
    });
    Load("Board");
    Step();  // first frames: homes taken, groups added
  }

  static Vector2 Centre(const Component* c) {
    Vector3 p = c->scene_object().transform().position();
    return {p.x + 100, p.y + 100};
  }
  static Vector3 WorldOf(const Component* c) { return c->scene_object().transform().position(); }

  // A finger pressed on `piece`, moved to `to` over three frames and lifted.
  void DragTo(const Draggable* piece, Vector2 to) {
    Vector2 from = Centre(piece);
    pointer().Press(from);
    Step();
    for (int i = 1; i <= 3; ++i) {
      pointer().MoveTo({from.x + (to.x - from.x) * i / 3, from.y + (to.y - from.y) * i / 3});
      Step();
    }
    pointer().Release();
    Step();
  }
  // A finger pressed and lifted in place: a tap, never a drag.
  void Tap(Vector2 at) {
    pointer().Press(at);
    Step();
    pointer().Release();
    Step();
  }
  void Settle() {
    for (int i = 0; i < 300; ++i) {
      bool moving = false;
      for (auto* p : pieces_) {
        moving |=
            p->CurrentState() == State::BeingAccepted || p->CurrentState() == State::BeingReleased;
      }
      if (!moving) return;
      Step();
    }
    FAIL() << "pieces still gliding";
  }  // A fresh board where slot 1 holds piece 1 (and, for a swap, slot 2 piece 2), nothing logged.
  void HoldSlotOne(const HeldSlotCase& c) {
    scenes().UnloadAllNow();
    Load("Board");
    Step();
    drops_.clear();
    releases_.clear();
    for (auto* p : pieces_) p->_canBeDraggedAgain = c.re_draggable;
    DragTo(pieces_[0], Centre(slots_[0]));
    if (c.second_placed) DragTo(pieces_[1], Centre(slots_[1]));
    Settle();
    drops_.clear();
    log().Clear();
  }

  // Both pieces re-draggable, piece 1 settled in slot 1 (and piece 2 in slot 2 with `both`).
  void PlaceReDraggable(bool both) {
    for (auto* p : pieces_) p->_canBeDraggedAgain = true;
    DragTo(pieces_[0], Centre(slots_[0]));
    if (both) DragTo(pieces_[1], Centre(slots_[1]));
    Settle();
    drops_.clear();
    releases_.clear();
    log().Clear();
  }
  bool Holds(const Droppable* slot, const Draggable* piece) const {
    return slot->_draggedElement == piece && piece->_droppedOn == slot;
  }
  std::vector<std::string> InfoLines() { return log().Lines(); }

  Probe probe_;
  DroppableWord* slots_[2] = {};
  DraggableWord* pieces_[2] = {};
  std::vector<std::string> drops_;
  std::vector<std::string> releases_;
};

TEST_F(DragDropTest, APieceDroppedOnAnEmptySlotGlidesInAndStaysThere) {
  const Vector3 home = WorldOf(pieces_[0]);
  DragTo(pieces_[0], Centre(slots_[0]));
  EXPECT_THAT(InfoLines(), ::testing::ElementsAre("[info] Dropped Piece 1 on Slot 1"));
  EXPECT_THAT(drops_, ::testing::ElementsAre("Slot 1<-Piece 1"));
  EXPECT_TRUE(Holds(slots_[0], pieces_[0]));
  // The drag end that followed the drop left the glide alone.
  EXPECT_EQ(pieces_[0]->CurrentState(), State::BeingAccepted);
  EXPECT_TRUE(releases_.empty());

  Step();
  // A fixed share of the rest each frame: t = 1/60 × 10.
  const Vector3 slot = WorldOf(slots_[0]);
  Settle();
  EXPECT_EQ(pieces_[0]->CurrentState(), State::Accepted);
  EXPECT_LE((WorldOf(pieces_[0]) - slot).SqrMagnitude(), 0.1f);
  // Out of reach now: a further drag moves nothing.
  EXPECT_FALSE(pieces_[0]->scene_object().GetComponent<ElementGroup>()->blocks_hits());
  DragTo(pieces_[0], {900, 1800});
  Settle();
  EXPECT_TRUE(Holds(slots_[0], pieces_[0]));
  EXPECT_LE((WorldOf(pieces_[0]) - slot).SqrMagnitude(), 0.1f);
  EXPECT_NE(WorldOf(pieces_[0]), home);
}

TEST_F(DragDropTest, ADraggedPieceKeepsItsPlaceUnderTheFingerAndIsDrawnOverTheOthers) {
  SceneObject& piece = pieces_[0]->scene_object();
  ASSERT_NE(piece.parent()->child(piece.parent()->child_count() - 1), &piece);
  // Pressed near a corner, well away from the point the piece is placed by.
  const Vector2 press{WorldOf(pieces_[0]).x + 170, WorldOf(pieces_[0]).y + 30};
  const Vector2 grip{WorldOf(pieces_[0]).x - press.x, WorldOf(pieces_[0]).y - press.y};
  pointer().Press(press);
  Step();
  for (Vector2 to :
       {Vector2{press.x + 150, press.y + 300}, Vector2{press.x + 420, press.y + 560}}) {
    pointer().MoveTo(to);
    Step();
    EXPECT_EQ(piece.parent()->child(piece.parent()->child_count() - 1), &piece);
    // Where the finger took it, give or take the few pixels before the drag began.
    EXPECT_NEAR(WorldOf(pieces_[0]).x - to.x, grip.x, InputEventSystem::kHoverStep * 2);
    EXPECT_NEAR(WorldOf(pieces_[0]).y - to.y, grip.y, InputEventSystem::kHoverStep * 2);
  }
  pointer().Release();
  Step();
}

TEST_F(DragDropTest, APieceGlidingToASlotThatIsDestroyedGoesHome) {
  DragTo(pieces_[0], Centre(slots_[0]));
  ASSERT_EQ(pieces_[0]->CurrentState(), State::BeingAccepted);
  slots_[0]->scene_object().Destroy();
  Step();
  EXPECT_EQ(pieces_[0]->CurrentState(), State::BeingReleased);
  EXPECT_FALSE(pieces_[0]->_droppedOn);
  EXPECT_THAT(releases_, ::testing::ElementsAre("Piece 1"));
  Settle();
  EXPECT_EQ(pieces_[0]->CurrentState(), State::Static);
  EXPECT_LE(
      (pieces_[0]->scene_object().transform().local_position() - pieces_[0]->_originalPosition)
          .SqrMagnitude(),
      0.1f);
}

TEST_F(DragDropTest, LettingGoOverNothingSendsThePieceHomeAndEmptiesItsSlot) {
  for (bool from_slot : {false, true}) {
    SCOPED_TRACE(from_slot);
    if (from_slot) PlaceReDraggable(false);
    const Vector3 home = pieces_[0]->_originalPosition;
    DragTo(pieces_[0], {900, 1800});
    EXPECT_EQ(pieces_[0]->CurrentState(), State::BeingReleased);
    EXPECT_THAT(releases_, ::testing::ElementsAre("Piece 1"));
    EXPECT_FALSE(slots_[0]->_draggedElement);
    EXPECT_FALSE(pieces_[0]->_droppedOn);
    Settle();
    EXPECT_EQ(pieces_[0]->CurrentState(), State::Static);
    EXPECT_LE((pieces_[0]->scene_object().transform().local_position() - home).SqrMagnitude(),
              0.1f);
    EXPECT_TRUE(pieces_[0]->scene_object().GetComponent<ElementGroup>()->blocks_hits());
    EXPECT_TRUE(drops_.empty());
    releases_.clear();
  }
}

TEST_F(DragDropTest, ADropOnAHeldSlotReplacesSwapsOrIsRefused) {
  for (const HeldSlotCase& c : kHeldSlotCases) {
    SCOPED_TRACE(c.name);
    HoldSlotOne(c);

    DragTo(pieces_[1], Centre(slots_[0]));
    EXPECT_THAT(InfoLines(), ::testing::ElementsAre(c.log));
    if (c.taken) {
      EXPECT_TRUE(Holds(slots_[0], pieces_[1]));
      EXPECT_THAT(drops_, ::testing::ElementsAre("Slot 1<-Piece 2"));
    } else {
      EXPECT_TRUE(Holds(slots_[0], pieces_[0]));
      EXPECT_TRUE(drops_.empty());
    }
    Settle();
    if (c.second_placed) {
      // The old piece went to the slot the new one came from.
      EXPECT_TRUE(Holds(slots_[1], pieces_[0]));
      EXPECT_TRUE(releases_.empty());
      EXPECT_LE((WorldOf(pieces_[0]) - WorldOf(slots_[1])).SqrMagnitude(), 0.1f);
    } else {
      // The piece that lost (the old one, or the refused one) went home and said so.
      const Draggable* sent_home = c.taken ? pieces_[0] : pieces_[1];
      EXPECT_THAT(releases_, ::testing::ElementsAre(sent_home->scene_object().name()));
      EXPECT_FALSE(sent_home->_droppedOn);
      EXPECT_LE(
          (sent_home->scene_object().transform().local_position() - sent_home->_originalPosition)
              .SqrMagnitude(),
          0.1f);
    }
    EXPECT_LE((WorldOf(slots_[0]->_draggedElement.get()) - WorldOf(slots_[0])).SqrMagnitude(),
              0.1f);
  }
}

TEST_F(DragDropTest, DroppingOnAFreePieceOrReturningToTheSameSlotChangesNothingElse) {
  // Piece 1 is free and blocks hits: the drop lands on it and, as it is in no slot, is lost.
  DragTo(pieces_[1], Centre(pieces_[0]));
  EXPECT_TRUE(InfoLines().empty());
  EXPECT_EQ(pieces_[1]->CurrentState(), State::BeingReleased);
  Settle();

  // A re-draggable piece let go over its own slot swaps with itself and glides back in.
  PlaceReDraggable(false);
  DragTo(pieces_[0], {Centre(slots_[0]).x + 60, Centre(slots_[0]).y + 40});
  EXPECT_THAT(InfoLines(), ::testing::ElementsAre("[info] swap"));
  Settle();
  EXPECT_TRUE(Holds(slots_[0], pieces_[0]));
  EXPECT_EQ(pieces_[0]->CurrentState(), State::Static);
  EXPECT_TRUE(releases_.empty());
}

TEST_F(DragDropTest, ArrivalIsASquaredDistanceOfAtMostOneTenth) {
  struct Case {
    const char* name;
    bool into_slot;
    Vector3 offset;  // from the glide's target
    bool arrived;
  };
  // Home is put at the parent's origin so that an offset of sqrt(0.1) keeps its precision;
  // slots sit far from it, where only offsets with few binary digits stay exact.
  const float root_tenth = static_cast<float>(std::sqrt(0.1));
  const float root_eleven_hundredths = static_cast<float>(std::sqrt(0.11));
  const Case cases[] = {
      {"home at 0.1", false, {root_tenth, 0, 0}, true},
      {"home at 0.11", false, {0, root_eleven_hundredths, 0}, false},
      {"home at 0", false, {}, true},
      {"slot at 0.0977", true, {0.25f, 0.1875f, 0}, true},
      {"slot at 0.1104", true, {0.25f, 0.21875f, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Draggable* piece = pieces_[0];
    piece->_originalPosition = {};
    piece->ResetElement();
    piece->_releaseSpeed = 0;  // no step: only the arrival test runs
    piece->_canBeDraggedAgain = true;
    if (c.into_slot) {
      piece->AcceptElement(slots_[0]);
      piece->scene_object().transform().SetPosition(WorldOf(slots_[0]) + c.offset);
    } else {
      piece->scene_object().transform().SetLocalPosition(c.offset);
      piece->SetCurrentState(State::BeingReleased);
    }
    Step();
    const State gliding = c.into_slot ? State::BeingAccepted : State::BeingReleased;
    EXPECT_EQ(piece->CurrentState(), c.arrived ? State::Static : gliding);
    // Arrived, it rests exactly on its target: a piece a fraction of a pixel off its slot
    // leaves a seam beside its neighbour.
    if (c.arrived) {
      const Transform& t = piece->scene_object().transform();
      const Vector3 at = c.into_slot ? t.position() : t.local_position();
      const Vector3 target = c.into_slot ? WorldOf(slots_[0]) : Vector3{};
      EXPECT_EQ(at.x, target.x);
      EXPECT_EQ(at.y, target.y);
      EXPECT_EQ(at.z, target.z);
    }
  }
}

TEST_F(DragDropTest, ResetElementPutsAGlidingPieceHomeAtOnceWithoutARelease) {
  const Vector3 home = pieces_[0]->_originalPosition;
  DragTo(pieces_[0], Centre(slots_[0]));
  Step(2);
  ASSERT_EQ(pieces_[0]->CurrentState(), State::BeingAccepted);
  pieces_[0]->ResetElement();
  EXPECT_EQ(pieces_[0]->scene_object().transform().local_position(), home);
  EXPECT_EQ(pieces_[0]->CurrentState(), State::Static);
  EXPECT_FALSE(slots_[0]->_draggedElement);
  EXPECT_FALSE(pieces_[0]->_droppedOn);
  EXPECT_TRUE(pieces_[0]->scene_object().GetComponent<ElementGroup>()->blocks_hits());
  EXPECT_TRUE(releases_.empty());
  Step(5);
  EXPECT_EQ(pieces_[0]->scene_object().transform().local_position(), home);
}

TEST_F(DragDropTest, AWordSlotIsValidOnlyWithItsOwnWord) {
  EXPECT_FALSE(slots_[0]->IsValid());
  pieces_[1]->AcceptElement(slots_[0]);
  EXPECT_FALSE(slots_[0]->IsValid());
  pieces_[0]->AcceptElement(slots_[1]);
  pieces_[1]->SwapBetweenDraggable(pieces_[0]);
  EXPECT_TRUE(slots_[0]->IsValid());
  EXPECT_TRUE(slots_[1]->IsValid());
  EXPECT_TRUE(Holds(slots_[0], pieces_[0]));
  EXPECT_TRUE(Holds(slots_[1], pieces_[1]));

  // A swap with a free piece does nothing.
  pieces_[0]->ResetElement();
  pieces_[1]->SwapBetweenDraggable(pieces_[0]);
  EXPECT_TRUE(Holds(slots_[1], pieces_[1]));
  EXPECT_FALSE(pieces_[0]->_droppedOn);

  slots_[1]->Reset();
  EXPECT_FALSE(slots_[1]->_draggedElement);
  EXPECT_FALSE(pieces_[1]->_droppedOn);
  EXPECT_EQ(pieces_[1]->scene_object().transform().local_position(), pieces_[1]->_originalPosition);
  slots_[1]->Reset();  // empty: nothing happens
  EXPECT_TRUE(releases_.empty());
}

// Without dragging: a tap picks a piece up, a tap on a slot puts it there by a drop's rules.
TEST_F(DragDropTest, ATapSelectsAPieceAndATapOnASlotDropsItThere) {
  SceneObject& piece = pieces_[0]->scene_object();
  const auto* label = piece.GetComponent<AccessibleLabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->role(), AccessibleLabel::Role::kButton);
  const Vector3 rest = WorldOf(pieces_[0]);

  Tap(Centre(pieces_[0]));
  EXPECT_EQ(Draggable::Selected(), pieces_[0]);
  EXPECT_TRUE(label->selected());
  EXPECT_EQ(WorldOf(pieces_[0]).y, rest.y + Draggable::kSelectedLift);
  EXPECT_EQ(piece.parent()->child(piece.parent()->child_count() - 1), &piece);
  // Tapped again, it is put down where it was.
  Tap(Centre(pieces_[0]));
  EXPECT_EQ(Draggable::Selected(), nullptr);
  EXPECT_FALSE(label->selected());
  EXPECT_EQ(WorldOf(pieces_[0]), rest);
  // Picking another one up puts the first down.
  Tap(Centre(pieces_[0]));
  Tap(Centre(pieces_[1]));
  EXPECT_EQ(Draggable::Selected(), pieces_[1]);
  EXPECT_EQ(WorldOf(pieces_[0]), rest);

  Tap(Centre(slots_[0]));
  EXPECT_THAT(InfoLines(), ::testing::ElementsAre("[info] Dropped Piece 2 on Slot 1"));
  EXPECT_THAT(drops_, ::testing::ElementsAre("Slot 1<-Piece 2"));
  EXPECT_TRUE(Holds(slots_[0], pieces_[1]));
  EXPECT_EQ(Draggable::Selected(), nullptr);
  Settle();
  EXPECT_EQ(pieces_[1]->CurrentState(), State::Accepted);
  EXPECT_LE((WorldOf(pieces_[1]) - WorldOf(slots_[0])).SqrMagnitude(), 0.1f);
  // A tap on a slot with nothing picked up does nothing.
  log().Clear();
  Tap(Centre(slots_[1]));
  EXPECT_TRUE(InfoLines().empty());
  EXPECT_FALSE(slots_[1]->_draggedElement);
}

TEST_F(DragDropTest, ATapOnAHeldSlotReplacesSwapsOrIsRefusedAsADropWould) {
  for (const HeldSlotCase& c : kHeldSlotCases) {
    SCOPED_TRACE(c.name);
    HoldSlotOne(c);

    Tap(Centre(pieces_[1]));
    ASSERT_EQ(Draggable::Selected(), pieces_[1]);
    // Over slot 1 lies piece 1 (or, once it is out of reach, the slot itself): either way the
    // tap is the slot's.
    Tap(Centre(slots_[0]));
    EXPECT_THAT(InfoLines(), ::testing::ElementsAre(c.log));
    EXPECT_EQ(Draggable::Selected(), nullptr);
    Settle();
    EXPECT_TRUE(Holds(slots_[0], c.taken ? pieces_[1] : pieces_[0]));
    if (c.second_placed) {
      EXPECT_TRUE(Holds(slots_[1], pieces_[0]));
    }
    if (!c.taken) {
      // Refused: home, as a drag let go there would go.
      EXPECT_THAT(releases_, ::testing::ElementsAre("Piece 2"));
      EXPECT_EQ(pieces_[1]->scene_object().transform().local_position(),
                pieces_[1]->_originalPosition);
    }
  }
}

TEST_F(DragDropTest, APieceFrozenOrMovedAfterItWasPickedUpIsNoLongerSelected) {
  // A game freezes the pieces while it judges the board: the slot's tap moves nothing.
  Tap(Centre(pieces_[0]));
  pieces_[0]->scene_object().GetComponent<ElementGroup>()->SetBlocksHits(false);
  Tap(Centre(slots_[0]));
  EXPECT_FALSE(slots_[0]->_draggedElement);
  EXPECT_EQ(Draggable::Selected(), nullptr);
  EXPECT_EQ(pieces_[0]->scene_object().transform().local_position(), pieces_[0]->_originalPosition);
  pieces_[0]->scene_object().GetComponent<ElementGroup>()->SetBlocksHits(true);

  // A reset, or a drag after all, ends the selection.
  Tap(Centre(pieces_[0]));
  pieces_[0]->ResetElement();
  EXPECT_EQ(Draggable::Selected(), nullptr);
  EXPECT_FALSE(pieces_[0]->scene_object().GetComponent<AccessibleLabel>()->selected());
  Tap(Centre(pieces_[0]));
  DragTo(pieces_[0], Centre(slots_[1]));
  EXPECT_EQ(Draggable::Selected(), nullptr);
  EXPECT_TRUE(Holds(slots_[1], pieces_[0]));
}

TEST_F(DragDropTest, ADropOfAnObjectWithoutDraggableIsIgnored) {
  SceneObject* plain = nullptr;
  Register("Plain", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    plain = MakeElement(*canvas, "Plain", {700, 200, 100, 100});
    plain->AddComponent<PointerProbe>(&events_);  // draggable by the pointer, but no Draggable
  });
  Load("Plain");
  pointer().Press({750, 250});
  Step();
  pointer().MoveTo(Centre(slots_[0]));
  Step();
  pointer().Release();
  Step();
  EXPECT_TRUE(InfoLines().empty());
  EXPECT_FALSE(slots_[0]->_draggedElement);
  EXPECT_TRUE(drops_.empty());
}

}  // namespace
}  // namespace hv::test
