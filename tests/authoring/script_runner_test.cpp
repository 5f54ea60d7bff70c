#include "authoring/script/script_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "authoring/script/transcript_log_sink.h"
#include "platform/core/scene_object.h"
#include "platform/system/log.h"
#include "platform/system/scoped_log_sink.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/input_event_system.h"
#include "platform/toolkit/pointer_handlers.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"
#include "support/scripted_pointer.h"
#include "support/world_test.h"

namespace hv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Status = ScriptRunner::Result::Status;

// Records the press, release and drag callbacks it receives as "object:Event@frame".
class GestureProbe : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler {
  HV_KIND(GestureProbe)

 public:
  explicit GestureProbe(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { Add("Down"); }
  void OnPointerUp(PointerEventData&) override { Add("Up"); }
  void OnBeginDrag(PointerEventData&) override { Add("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Add("Drag"); }
  void OnEndDrag(PointerEventData&) override { Add("EndDrag"); }
  // Runs on the object dropped upon, and keeps the dragged object so a test can check which piece
  // arrived.
  void OnDrop(PointerEventData& data) override {
    Add("Drop");
    dropped = data.pointer_drag();
  }
  SceneObject* dropped = nullptr;

 private:
  // An entry is the object's name and the event, such as "Pad:Down"; no frame number is added.
  // Probes that share a log therefore show their order relative to each other.
  void Add(const char* what) { log_->push_back(scene_object().name() + ":" + what); }
  std::vector<std::string>* log_;
};

// Pass false for with_input to build a scene without an input event system, either to test that
// lack or because another loaded scene already has one.
SceneObject* MakeCanvas(Scene& scene, bool with_input = true) {
  SceneObject* canvas = scene.CreateRoot("Canvas");
  canvas->AddComponent<RectTransform>()->Stretch();
  if (with_input) InputEventSystem::AddWithInputModule(*canvas);
  return canvas;
}

// An element whose screen rectangle is (x, y, w, h) inside a full-screen parent.
SceneObject* MakeElement(SceneObject& parent, const std::string& name, Rect r) {
  SceneObject* o = parent.CreateChild(name);
  auto* rect = o->AddComponent<RectTransform>();
  // With both anchors and the pivot at the lower left corner, the size delta is the plain size and
  // the anchored position is the corner itself. {100, 100, 200, 100} thus covers x 100 to 300 and
  // y 100 to 200, with its centre at (200, 150).
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({r.width, r.height});
  rect->SetAnchoredPosition({r.x, r.y});
  o->AddComponent<Image>();
  return o;
}

SceneObject* MakeLabel(SceneObject& parent, const std::string& name, const std::string& text) {
  SceneObject* label = parent.CreateChild(name);
  label->AddComponent<RectTransform>()->Stretch();
  auto* t = label->AddComponent<Text>();
  t->SetText(text);
  // The label stretches over its whole parent. If it took raycasts it would cover the centre of
  // the button below it, and a title on the canvas would cover everything made before it.
  t->SetRaycastTarget(false);
  return label;
}

// The text sits on a child called "Label" while the Button is on the parent, so a tap by text has
// to get from the label to the button holding it.
Button* MakeButton(SceneObject& parent, const std::string& name, Rect r, const std::string& label) {
  SceneObject* o = MakeElement(parent, name, r);
  auto* button = o->AddComponent<Button>();
  MakeLabel(*o, "Label", label);
  return button;
}

class ScriptRunnerTest : public WorldTest {
 protected:
  ScriptRunnerTest()
      : pointer_(std::make_unique<ScriptedPointer>(engine())),
        runner_(std::make_unique<ScriptRunner>(engine(), *pointer_, out_)) {}

  void TearDown() override {
    // The runner goes first because it was constructed with a reference to the pointer.
    runner_.reset();
    pointer_.reset();
    WorldTest::TearDown();
  }

  // Parse errors aren't checked here; they travel inside the script, and the runner reports them.
  ScriptRunner::Result Run(const std::string& text) {
    return runner_->Run(VisitScript::Parse(text));
  }
  unsigned long long frame() { return engine().clock().frame_count(); }

  // Two buttons "Go" and, below it, "Stop" counting their clicks, and a text that is no button.
  void LoadButtons() {
    Register("Main", [this](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      MakeButton(*canvas, "Go", {100, 300, 200, 100}, "Go")->AddListener([this] { ++go_clicks_; });
      MakeButton(*canvas, "Stop", {100, 100, 200, 100}, "Stop")->AddListener([this] {
        ++stop_clicks_;
      });
      MakeLabel(*canvas, "Title", "Welcome");
    });
    Load("Main");
  }

  std::ostringstream out_;
  std::unique_ptr<ScriptedPointer> pointer_;
  std::unique_ptr<ScriptRunner> runner_;
  int go_clicks_ = 0;
  int stop_clicks_ = 0;
  std::vector<std::string> events_;
  std::vector<std::string> entered_;
};

TEST_F(ScriptRunnerTest, TapByPathOrTextReachesTheButtonsClickListener) {
  LoadButtons();
  // "Stop" is tapped twice in a row, which counts as two clicks because each tap releases before
  // the next one presses.
  ScriptRunner::Result result = Run("tap Main:Canvas/Go\ntap \"Stop\"\ntap \"Stop\"\n");
  EXPECT_EQ(result.status, Status::kFinished);
  EXPECT_EQ(go_clicks_, 1);
  EXPECT_EQ(stop_clicks_, 2);
  // With echo off and no command that prints, a successful run leaves the output empty.
  EXPECT_EQ(out_.str(), "");
}

TEST_F(ScriptRunnerTest, TapPressesOneFrameAndReleasesTheNext) {
  Register("Main", [this](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    // The pad has no Button; the probe's pointer handlers are enough for the tap to be accepted.
    MakeElement(*canvas, "Pad", {0, 0, 100, 100})->AddComponent<GestureProbe>(&events_);
  });
  Load("Main");
  ASSERT_TRUE(Run("tap Main:Canvas/Pad").ok()) << out_.str();
  ASSERT_THAT(events_, ElementsAre("Pad:Down", "Pad:Up"));
  // Both land at the centre and in separate frames.
  EXPECT_EQ(pointer_->press_position(), (Vector2{50, 50}));
  EXPECT_EQ(pointer_->position(), (Vector2{50, 50}));
  // One frame holds the press and the next the release, and nothing further is spent on settling.
  EXPECT_EQ(frame(), 2u);
}

TEST_F(ScriptRunnerTest, FailingTargetsStopTheRunWithTheirLineNumber) {
  struct Case {
    const char* command;
    const char* message;
  };
  // The messages depend on the command as well as the target. Two "Go" buttons are told apart by
  // index, as Go[0] and Go[1]. Drag accepts the title as its start although tap refuses it, so its
  // failure comes from the later targets: the last is called "end" and one in between "target 2".
  const Case cases[] = {
      {"tap \"Go\"", "\"Go\" names 2 pressable elements: Main:Canvas/Go[0], Main:Canvas/Go[1]"},
      {"tap \"Leave\"", "no visible element shows \"Leave\""},
      {"tap Main:Canvas/Leave", "no visible element at Main:Canvas/Leave"},
      {"tap Main:Canvas/Hidden", "no visible element at Main:Canvas/Hidden"},
      {"tap \"Welcome\"",
       "\"Welcome\" is shown by no pressable element (only by Main:Canvas/Title)"},
      {"tap Main:Canvas/Title", "cannot be pressed: it is no button"},
      {"tap Main:Canvas/Locked", "cannot be pressed: it is not interactable"},
      {"tap Main:Canvas/Under", "cannot be pressed: its centre is covered by Main:Canvas/Cover"},
      {"drag \"Go\" Main:Canvas/Title", "start: \"Go\" names 2 elements"},
      {"drag Main:Canvas/Title \"Nowhere\"", "end: no visible element shows \"Nowhere\""},
      {"drag Main:Canvas/Title \"Nowhere\" Main:Canvas/Title",
       "target 2: no visible element shows \"Nowhere\""},
  };
  Register("Main", [](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    MakeButton(*canvas, "Go", {0, 0, 100, 100}, "Go");
    MakeButton(*canvas, "Go", {200, 0, 100, 100}, "Go");
    MakeLabel(*canvas, "Title", "Welcome");
    MakeButton(*canvas, "Hidden", {400, 0, 100, 100}, "Hidden")->scene_object().SetActive(false);
    MakeButton(*canvas, "Locked", {600, 0, 100, 100}, "Locked")->SetInteractable(false);
    MakeButton(*canvas, "Under", {0, 500, 100, 100}, "Under");
    // Made after Under, so it lies on top. Under's centre (50, 550) falls inside the cover's x 0
    // to 300 and y 500 to 800.
    MakeElement(*canvas, "Cover", {0, 500, 300, 300});
  });
  Load("Main");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The stream is shared by the cases, so it is emptied to keep an earlier case's error from
    // satisfying this one.
    out_.str("");
    unsigned long long before = frame();
    ScriptRunner::Result result = Run(std::string("# check\n") + c.command + "\nframes 5\n");
    EXPECT_EQ(result.status, Status::kFailed);
    EXPECT_EQ(result.line, 2);
    EXPECT_THAT(result.message, HasSubstr(c.message));
    EXPECT_THAT(out_.str(), HasSubstr(std::string("[error] line 2: ") + c.command + ": "));
    EXPECT_EQ(frame(), before) << "nothing after the failing line runs";
  }
}

// Keys as the window's keyboard has them: Tab says where the focus went, Enter presses there.
TEST_F(ScriptRunnerTest, KeysMoveTheFocusAndPressThroughThePointer) {
  LoadButtons();
  ASSERT_TRUE(Run("key tab\nkey tab\nkey shift+tab\nkey enter\nkey tab\nkey space").ok())
      << out_.str();
  EXPECT_EQ(out_.str(), "focus \"Go\"\nfocus \"Stop\"\nfocus \"Go\"\nfocus \"Stop\"\n");
  EXPECT_EQ(go_clicks_, 1);
  EXPECT_EQ(stop_clicks_, 1);
}

TEST_F(ScriptRunnerTest, AKeyThatDoesNothingFailsTheLine) {
  const struct {
    const char* command;
    const char* message;
  } cases[] = {
      {"key enter", "no button has the focus (press tab first)"},
      {"key left", "nothing on the screen moves with the arrow keys now"},
      {"key escape", "nothing on the screen goes back"},
  };
  LoadButtons();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const ScriptRunner::Result result = Run(c.command);
    EXPECT_EQ(result.status, Status::kFailed);
    EXPECT_THAT(result.message, HasSubstr(c.message));
  }
  EXPECT_EQ(go_clicks_ + stop_clicks_, 0);
}

TEST_F(ScriptRunnerTest, TapFailsWithoutAnInputEventSystem) {
  Register("Main", [this](Scene& s) {
    // The button is visible and would be pressable, so the missing input event system is the sole
    // reason to fail.
    SceneObject* canvas = MakeCanvas(s, false);
    MakeButton(*canvas, "Go", {0, 0, 100, 100}, "Go")->AddListener([this] { ++go_clicks_; });
  });
  Load("Main");
  ScriptRunner::Result result = Run("frames 1\ntap \"Go\"\n");
  EXPECT_EQ(result.status, Status::kFailed);
  EXPECT_EQ(result.line, 2);
  EXPECT_THAT(result.message, HasSubstr("no input event system"));
  EXPECT_EQ(go_clicks_, 0);
}

TEST_F(ScriptRunnerTest, DragDeliversBeginDragDropAndEnd) {
  SceneObject* slot = nullptr;
  SceneObject* piece = nullptr;
  // The lambda fills slot and piece by reference while the scene loads; they are null until then.
  Register("Game", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    slot = MakeElement(*canvas, "Slot", {100, 100, 200, 200});
    slot->AddComponent<GestureProbe>(&events_);
    piece = MakeElement(*canvas, "Piece", {600, 600, 200, 200});
    piece->AddComponent<GestureProbe>(&events_);
    MakeLabel(*piece, "Word", "Tower");
  });
  Load("Game");
  // "Tower" is the text of a label that takes no raycasts, so the press at its centre (700, 700)
  // lands on the piece around it.
  ScriptRunner::Result result = Run("drag \"Tower\" Game:Canvas/Slot");
  ASSERT_TRUE(result.ok()) << out_.str();
  EXPECT_THAT(events_,
              ElementsAre("Piece:Down", "Piece:BeginDrag", "Piece:Drag", "Piece:Drag", "Piece:Drag",
                          "Piece:Drag", "Piece:Drag", "Piece:Up", "Slot:Drop", "Piece:EndDrag"));
  EXPECT_EQ(slot->GetComponent<GestureProbe>()->dropped, piece);
  // The pointer rests at the centre of the slot, 100 + 200 / 2 = 200 in both directions.
  EXPECT_EQ(pointer_->position(), (Vector2{200, 200}));
  EXPECT_EQ(frame(), static_cast<unsigned long long>(ScriptRunner::kDragSteps + 2));
}

// Hears the pointer arriving, as a letter tile does.
class EnterProbe : public Component, public PointerEnterHandler {
  HV_KIND(EnterProbe)

 public:
  explicit EnterProbe(std::vector<std::string>* log) : log_(log) {}
  // Logs the bare name into a list kept apart from the gestures, so the tiles' order can be
  // compared without the drag events in between.
  void OnPointerEnter(PointerEventData&) override { log_->push_back(scene_object().name()); }

 private:
  std::vector<std::string>* log_;
};

TEST_F(ScriptRunnerTest, ADragThroughSeveralTargetsSlidesOverEachInTurnBeforeTheRelease) {
  // Tiles of a 3 x 3 grid; the drag traces a corner from the top left: A, B, C, then F, I.
  Register("Game", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    SceneObject* grid = MakeElement(*canvas, "Grid", {0, 0, 300, 300});
    // The tiles handle no press or drag, so those events go to the grid around them, while each
    // tile still hears the pointer enter.
    grid->AddComponent<GestureProbe>(&events_);
    for (int i = 0; i < 9; ++i) {
      const float x = 100.0f * static_cast<float>(i % 3);
      // y grows upwards, so the first row gets the largest y. For i = 5, tile F, x is 100 * 2 =
      // 200 and y is 200 - 100 * 1 = 100.
      const float y = 200 - 100.0f * static_cast<float>(i / 3);
      MakeElement(*grid, std::string(1, static_cast<char>('A' + i)), {x, y, 100, 100})
          ->AddComponent<EnterProbe>(&entered_);
    }
  });
  Load("Game");
  ScriptRunner::Result result =
      Run("drag Game:Canvas/Grid/A Game:Canvas/Grid/C Game:Canvas/Grid/I");
  ASSERT_TRUE(result.ok()) << out_.str();
  // The script names just A, C and I. B and F appear because the pointer moves in steps along each
  // leg instead of jumping to its end.
  EXPECT_THAT(entered_, ElementsAre("A", "B", "C", "F", "I"));
  ASSERT_GE(events_.size(), 2u);
  EXPECT_EQ(events_[0], "Grid:Down");
  EXPECT_EQ(events_[1], "Grid:BeginDrag");
  EXPECT_EQ(events_.back(), "Grid:EndDrag");
  EXPECT_EQ(pointer_->position(), (Vector2{250, 50}));
  // There are two legs of kDragSteps frames, but one press and one release for the whole drag, so
  // passing C doesn't let go.
  EXPECT_EQ(frame(), static_cast<unsigned long long>(2 * ScriptRunner::kDragSteps + 2));
}

TEST_F(ScriptRunnerTest, ShowListsVisibleElementsWithPathKindTextOpacityAndPressable) {
  Register("Main", [](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    MakeLabel(*canvas, "Title", "Walled \"Town\"");
    SceneObject* panel = MakeElement(*canvas, "Panel", {0, 0, 1080, 600});
    // The group's alpha carries down to its children, which is why the rows and their labels are
    // listed at 0.5 too.
    panel->AddComponent<ElementGroup>()->SetAlpha(0.5f);
    MakeButton(*panel, "Row", {0, 0, 500, 100}, "Gate");
    MakeButton(*panel, "Row", {0, 200, 500, 100}, "Tower")->SetInteractable(false);
    MakeButton(*panel, "Away", {0, 400, 500, 100}, "Away")->scene_object().SetActive(false);
    // Three ways of being invisible are tried: Away is inactive, Clear has a fully transparent
    // colour, and Faded has a group alpha of 0 that hides its child Ghost as well. None of them
    // may be listed.
    MakeElement(*panel, "Clear", {0, 0, 10, 10})->GetComponent<Image>()->SetColor(Color::Clear());
    SceneObject* faded = MakeElement(*canvas, "Faded", {0, 700, 100, 100});
    faded->AddComponent<ElementGroup>()->SetAlpha(0);
    MakeLabel(*faded, "Ghost", "Boo");
  });
  Register("Last Scene", [](Scene& s) {
    // Main already brings an input event system, and it serves this canvas too: the close button
    // is listed as pressable and can be tapped.
    SceneObject* root = MakeCanvas(s, false);
    MakeElement(*root, "Close Button", {0, 1800, 100, 100})->AddComponent<Button>();
  });
  Load("Main");
  Load("Last Scene");
  ASSERT_TRUE(Run("show").ok());
  // Each level of depth adds two spaces. Siblings of the same name get an index, a path with a
  // space is put in single quotes, and quotes within a text are escaped. Tower is listed although
  // it is not interactable; just its pressable flag differs.
  EXPECT_EQ(out_.str(),
            "Main:Canvas (Element) opacity=1 pressable=False\n"
            "  Main:Canvas/Title (Text) \"Walled \\\"Town\\\"\" opacity=1 pressable=False\n"
            "  Main:Canvas/Panel (Image) opacity=0.5 pressable=False\n"
            "    Main:Canvas/Panel/Row[0] (Button) \"Gate\" opacity=0.5 pressable=True\n"
            "      Main:Canvas/Panel/Row[0]/Label (Text) \"Gate\" opacity=0.5 pressable=False\n"
            "    Main:Canvas/Panel/Row[1] (Button) \"Tower\" opacity=0.5 pressable=False\n"
            "      Main:Canvas/Panel/Row[1]/Label (Text) \"Tower\" opacity=0.5 pressable=False\n"
            "'Last Scene:Canvas' (Element) opacity=1 pressable=False\n"
            "  'Last Scene:Canvas/Close Button' (Button) opacity=1 pressable=True\n");

  // Every listed path is what tap takes.
  int closes = 0;
  scenes()
      .GetSceneByName("Last Scene")
      ->root_objects()[0]
      ->child(0)
      ->GetComponent<Button>()
      ->AddListener([&] { ++closes; });
  EXPECT_TRUE(Run("tap 'Last Scene:Canvas/Close Button'\ntap Main:Canvas/Panel/Row[0]").ok())
      << out_.str();
  EXPECT_EQ(closes, 1);
}

TEST_F(ScriptRunnerTest, WaitRunsFramesUntilThatMuchScaledTimeHasPassed) {
  struct Case {
    double frame_delta;
    float time_scale;
    const char* script;
    unsigned long long frames;
  };
  // A wait takes the smallest number of whole frames that covers it. At half time scale a frame of
  // 1/60 s adds 1/120 s, so one second needs 120. At 0.1 s a frame, 0.25 s needs 3, so two waits
  // take 6 where a single wait of 0.5 would take 5.
  const Case cases[] = {
      {1.0 / 60, 1, "wait 1", 60},
      {1.0 / 60, 1, "wait 0", 0},
      {1.0 / 60, 1, "wait 0.01", 1},
      {1.0 / 30, 1, "wait 0.5", 15},
      {1.0 / 60, 0.5f, "wait 1", 120},
      {0.1, 1, "wait 0.25\nwait 0.25", 6},  // each wait rounds up to whole frames
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    engine().clock().SetFrameDelta(c.frame_delta);
    engine().clock().SetTimeScale(c.time_scale);
    // The clock runs on from one case to the next, so frames and time are measured from here.
    unsigned long long start_frame = frame();
    double start_time = engine().clock().time_precise();
    ASSERT_TRUE(Run(c.script).ok()) << out_.str();
    EXPECT_EQ(frame() - start_frame, c.frames);
    EXPECT_NEAR(engine().clock().time_precise() - start_time,
                static_cast<double>(c.frames) * c.frame_delta * c.time_scale, 1e-6);
  }
}

TEST_F(ScriptRunnerTest, WaitGivesUpWhenScaledTimeStops) {
  // Scaled time stands still, so the wait could not end by itself; the runner gives up after
  // kStalledWaitFrames frames.
  engine().clock().SetTimeScale(0);
  ScriptRunner::Result result = Run("wait 1");
  EXPECT_EQ(result.status, Status::kFailed);
  EXPECT_THAT(result.message, HasSubstr("the time scale is 0"));
  EXPECT_EQ(frame(), static_cast<unsigned long long>(ScriptRunner::kStalledWaitFrames));
}

// The browser's way: one frame of the script per Advance(), the same frames and output as a
// run to the end, and the same guard on a wait that can never end.
TEST_F(ScriptRunnerTest, AdvancingAFrameAtATimeRunsTheSameCommandsAsRun) {
  LoadButtons();
  runner_->Start(VisitScript::Parse("show\ntap \"Go\"\nframes 3\nwait 0.05\nquit\ntap \"Stop\""));
  std::vector<unsigned long long> frames;
  const unsigned long long start = frame();
  while (runner_->Advance()) frames.push_back(frame() - start);
  // show runs with the tap's first frame; the tap takes 2, frames 3 and the wait 3 at 1/60 s.
  EXPECT_EQ(frames, (std::vector<unsigned long long>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(runner_->result().status, Status::kQuit);
  EXPECT_EQ(runner_->result().line, 5);
  EXPECT_EQ(go_clicks_, 1);
  EXPECT_EQ(stop_clicks_, 0) << "nothing runs after quit";
  EXPECT_THAT(out_.str(), HasSubstr("Main:Canvas/Go (Button)"));
  EXPECT_FALSE(runner_->running());
  EXPECT_FALSE(runner_->Advance());

  engine().clock().SetTimeScale(0);
  runner_->Start(VisitScript::Parse("wait 1"));
  int advances = 0;
  while (runner_->Advance()) ++advances;
  EXPECT_EQ(runner_->result().status, Status::kFailed);
  EXPECT_THAT(out_.str(), HasSubstr("the time scale is 0"));
  EXPECT_EQ(advances, ScriptRunner::kStalledWaitFrames - 1) << "the failing frame ends it";
}

TEST_F(ScriptRunnerTest, StatePrintsTheProvidersJsonOnOneLine) {
  int calls = 0;
  runner_->SetStateProvider([&] {
    ++calls;
    return nlohmann::json{{"header", {{"title", "1. Gate\nof the town"}}}, {"mapShown", true}};
  });
  ASSERT_TRUE(Run("state\nframes 1\nstate").ok());
  // The provider is asked anew for each state command, so the output reflects the app at that
  // moment.
  EXPECT_EQ(calls, 2);
  // In a raw string \n is a backslash and an n: the line break in the title stays escaped, which
  // keeps the JSON on one line.
  std::string line = R"({"header":{"title":"1. Gate\nof the town"},"mapShown":true})";
  EXPECT_EQ(out_.str(), line + "\n" + line + "\n");
}

TEST_F(ScriptRunnerTest, StateFailsWithoutAProviderOrWhenItThrows) {
  EXPECT_EQ(Run("state").status, Status::kFailed);
  // The return type is spelled out because a body that merely throws would be deduced as void. The
  // exception must not escape Run; its text ends up in the result's message.
  runner_->SetStateProvider([]() -> nlohmann::json { throw std::runtime_error("no header"); });
  ScriptRunner::Result result = Run("frames 1\nstate");
  EXPECT_EQ(result.line, 2);
  EXPECT_THAT(result.message, HasSubstr("no header"));
}

TEST_F(ScriptRunnerTest, TranscriptKeepsLogLinesAndOutputInOrderAndQuitStops) {
  // The sink writes to the same stream as the runner, which is what interleaves log lines with
  // echoed commands. It is declared before the scoped installer so that it is destroyed after it.
  TranscriptLogSink sink(out_);
  ScopedLogSink scoped(&sink);
  Register("Main", [](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    MakeButton(*canvas, "Go", {0, 0, 100, 100}, "Go")->AddListener([] {
      Log::Info("clicked");
      Log::Warning("careful");
    });
  });
  Load("Main");
  runner_->SetEcho(true);
  ScriptRunner::Result result = Run("tap \"Go\"\nquit\ntap \"Go\"\n");
  EXPECT_EQ(result.status, Status::kQuit);
  EXPECT_EQ(result.line, 2);
  // The echo is written before its command runs, so the click's log lines follow it. The tap after
  // quit is neither echoed nor run, and "clicked" appears once.
  EXPECT_EQ(out_.str(), "> tap \"Go\"\n[info] clicked\n[warning] careful\n> quit\n");
}

TEST_F(ScriptRunnerTest, AScriptWithParseErrorsRunsNothing) {
  LoadButtons();
  ScriptRunner::Result result = Run("tap \"Go\"\nframes many\nfly\n");
  EXPECT_EQ(result.status, Status::kFailed);
  EXPECT_EQ(result.line, 2);
  EXPECT_EQ(go_clicks_, 0);
  EXPECT_EQ(frame(), 0u);
  EXPECT_THAT(out_.str(), HasSubstr("[error] line 2: frames: bad frame count \"many\""));
  EXPECT_THAT(out_.str(), HasSubstr("[error] line 3: unknown command \"fly\""));
}

}  // namespace
}  // namespace hv::test
