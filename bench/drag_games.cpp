// Cost of a frame of the drag-and-drop games: many draggables gliding at once, and a word
// search grid under a finger sliding fast across it (every tile it crosses hit-tested).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "games/drag_drop/draggable_word.h"
#include "games/drag_drop/droppable_word.h"
#include "games/word_search/letter.h"
#include "games/word_search/word_search_grid.h"
#include "games/word_search/word_search_manager.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/input/queued_pointer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/log_sink.h"
#include "platform/system/scoped_log_sink.h"
#include "platform/system/scoped_service.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/input_event_system.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"

namespace {

// The games log each drop and each rejected word; writing them out is not the frame's cost.
class DiscardSink : public hv::LogSink {
 public:
  void Write(hv::LogLevel, std::string_view) override {}
};

// Anchors and pivot are all zero, so x and y place the element's own corner relative to the
// parent's corner, in the same units as size. Both benchmarks rely on this to lay out plain grids.
hv::SceneObject* Element(hv::SceneObject& parent, const std::string& name, float x, float y,
                         float size) {
  hv::SceneObject* o = parent.CreateChild(name);
  auto* rect = o->AddComponent<hv::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({size, size});
  rect->SetAnchoredPosition({x, y});
  o->AddComponent<hv::Image>();
  return o;
}

hv::SceneObject* Canvas(hv::Scene& s) {
  hv::SceneObject* canvas = s.CreateRoot("Canvas");
  canvas->AddComponent<hv::RectTransform>()->Stretch();
  hv::InputEventSystem::AddWithInputModule(*canvas);
  return canvas;
}

void BM_GlidingDraggables(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  DiscardSink sink;
  hv::ScopedLogSink quiet(&sink);
  hv::Engine engine;
  hv::QueuedPointer pointer;
  engine.AddFrameService(&pointer);
  hv::ScopedService<hv::Pointer> installed(&pointer);
  std::vector<hv::DraggableWord*> pieces;
  std::vector<hv::DroppableWord*> slots;
  engine.scenes().Register("Board", [&](hv::Scene& s) {
    hv::SceneObject* canvas = Canvas(s);
    for (int i = 0; i < count; ++i) {
      const float x = static_cast<float>(i % 10) * 100;
      const float y = static_cast<float>(i / 10) * 90;
      slots.push_back(Element(*canvas, "Slot", x, 1000 + y, 80)->AddComponent<hv::DroppableWord>());
      pieces.push_back(Element(*canvas, "Piece", x, y, 80)->AddComponent<hv::DraggableWord>());
    }
  });
  engine.scenes().LoadScene("Board");
  engine.Step();
  // Half glide into a slot, half home from far away; re-armed before they arrive.
  auto arm = [&] {
    for (int i = 0; i < count; ++i) {
      if (i % 2 == 0) {
        pieces[i]->ResetElement();
        pieces[i]->AcceptElement(slots[i]);
      } else {
        pieces[i]->ResetElement();
        pieces[i]->scene_object().transform().SetLocalPosition(pieces[i]->_originalPosition +
                                                               hv::Vector3{600, 900, 0});
        pieces[i]->ReleaseElement();
      }
    }
  };
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 20 == 0) {
      state.PauseTiming();
      arm();
      state.ResumeTiming();
    }
    engine.Step();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_GlidingDraggables)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_WordSearchUnderAMovingFinger(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  constexpr float kTile = 80;
  DiscardSink sink;
  hv::ScopedLogSink quiet(&sink);
  hv::Engine engine;
  hv::QueuedPointer pointer;
  engine.AddFrameService(&pointer);
  hv::ScopedService<hv::Pointer> installed(&pointer);
  engine.scenes().Register("Grid", [&](hv::Scene& s) {
    hv::SceneObject* canvas = Canvas(s);
    auto* wsm = canvas->AddComponent<hv::WordSearchManager>();
    wsm->_words = {"ABCD", "EFGH", "IJKL", "MNOP", "QRST"};
    hv::SceneObject* grid = canvas->CreateChild("Grid");
    auto* rect = grid->AddComponent<hv::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({kTile * side, kTile * side});
    grid->AddComponent<hv::WordSearchGrid>()->_wsm = wsm;
    for (int r = 0; r < side; ++r) {
      for (int c = 0; c < side; ++c) {
        hv::SceneObject* tile = Element(*grid, "Letter", c * kTile, r * kTile, kTile - 4);
        tile->CreateChild("Label")->AddComponent<hv::Text>();
        auto* letter = tile->AddComponent<hv::Letter>();
        letter->_wsm = wsm;
        letter->_char = std::string(1, static_cast<char>('A' + (r * side + c) % 26));
        wsm->_letters.emplace_back(letter);
      }
    }
  });
  engine.scenes().LoadScene("Grid");
  engine.Step();
  // A finger sweeping each row from left to right at 40 px a frame, lifted at the row's end.
  const int frames_per_row = static_cast<int>(kTile * side / 40);
  int frame = 0;
  for (auto _ : state) {
    const int row = (frame / frames_per_row) % side;
    const int step = frame % frames_per_row;
    const float y = row * kTile + kTile / 2;
    if (step == 0) {
      pointer.Press({kTile / 2, y});
    } else if (step == frames_per_row - 1) {
      pointer.Release();
    } else {
      pointer.MoveTo({kTile / 2 + 40.0f * step, y});
    }
    engine.Step();
    ++frame;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WordSearchUnderAMovingFinger)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
