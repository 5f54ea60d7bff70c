#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/content_game.h"
#include "games/word_search/letter.h"
#include "games/word_search/word_search_countdown.h"
#include "games/word_search/word_search_grid.h"
#include "games/word_search/word_search_manager.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/toolkit_fixture.h"

namespace hv::test {
namespace {

using ::testing::ElementsAre;
using State = Letter::State;

// Serves only as the identity under which the fixture subscribes to the completion event.
struct Probe : Object {
  HV_KIND(Probe)
};

constexpr Color kDefault{1, 1, 1, 1};
constexpr Color kHighlighted{1, 1, 0, 1};
constexpr Color kFound{0, 1, 0, 1};

// A 4 x 5 grid of 100 px tiles under a grid that owns the drags, with the real pointer rules.
//   L I O N S
//   A É T É O
//   C É T É X
//   E S O X E
class WordSearchTest : public ToolkitTest {
 protected:
  WordSearchTest() {
    game_ = engine().assets().Create<ContentGame>("Words");
    engine().assets().ActivateAll();
    // The event belongs to the class, not to this game object, so the subscription would outlive
    // the test. TearDown removes it with the same probe and number, before the captured fixture is
    // gone.
    ContentGame::_onGameCompleted.Subscribe(&probe_, 1, [this] { ++completions_; });
    const std::vector<std::vector<std::string>> rows = {{"L", "I", "O", "N", "S"},
                                                        {"A", "É", "T", "É", "O"},
                                                        {"C", "É", "T", "É", "X"},
                                                        {"E", "S", "O", "X", "E"}};
    // The builder runs when the scene loads and holds its own copy of the rows, so it does not
    // depend on the constructor's local. It also sets wsm_, which is null until then.
    Register("Words", [this, rows](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      InputEventSystem::AddWithInputModule(*canvas);
      wsm_ = canvas->AddComponent<WordSearchManager>();
      wsm_->_contentGame = game_;
      // The choice covers the special cases: ÉTÉ lies in two rows, SOX lies in the bottom row and
      // again at the start of SOXE in the last column, and CLOSE lies in no straight line, so it
      // has to be tapped.
      wsm_->_words = {"LION", "ÉTÉ", "ACE", "SOX", "SOXE", "CLOSE"};
      wsm_->_defaultTileColor = kDefault;
      wsm_->_highlightedTileColor = kHighlighted;
      wsm_->_foundTileColor = kFound;
      wsm_->_introductionPanel = canvas->CreateChild("Introduction");
      wsm_->_failPanel = canvas->CreateChild("Fail");
      wsm_->_victoryPanel = canvas->CreateChild("Victory");
      SceneObject* grid = MakeElement(*canvas, "Grid", {0, 0, 500, 400}, false);
      grid->AddComponent<WordSearchGrid>()->_wsm = wsm_;
      for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
          // Row 0 gets the highest y, 300, and row 3 gets 0, so the grid stands on screen as drawn
          // above. Centre must use the same formula, or the touches would land on other tiles.
          SceneObject* tile = MakeElement(*grid, "Tile " + std::to_string(r) + std::to_string(c),
                                          {100.0f * c, 300 - 100.0f * r, 100, 100});
          MakeElement(*tile, "Label", {0, 0, 100, 100}, false)->AddComponent<Text>();
          auto* letter = tile->AddComponent<Letter>();
          letter->_wsm = wsm_;
          letter->_char = rows[r][c];
          // Row after row, five tiles each. At depends on this order: row 2, column 3 is entry 13.
          wsm_->_letters.emplace_back(letter);
        }
      }
      for (std::size_t i = 0; i < wsm_->_words.size(); ++i) {
        // Labels follow the order of _words, so one index serves both: ScoreShown(4) is about
        // SOXE.
        wsm_->_score.emplace_back(
            MakeElement(*canvas, "Score " + std::to_string(i), {600, 100.0f * i, 300, 80}, false)
                ->AddComponent<Text>());
      }
    });
    Load("Words");
    Step();
  }
  void TearDown() override {
    ContentGame::_onGameCompleted.Unsubscribe(&probe_, 1);
    ToolkitTest::TearDown();
  }

  Letter* At(int r, int c) { return wsm_->_letters[static_cast<std::size_t>(r * 5 + c)].get(); }
  static Vector2 Centre(int r, int c) { return {100.0f * c + 50, 300 - 100.0f * r + 50}; }
  Color ColourOf(int r, int c) { return At(r, c)->_image->color(); }
  bool ScoreShown(std::size_t i) { return wsm_->_score[i]->scene_object().active_self(); }

  // A finger pressed on the first tile, slid over the others in two frames each; lifted at the
  // end when `lift`.
  void Trace(const std::vector<std::pair<int, int>>& tiles, bool lift = true) {
    pointer().Press(Centre(tiles[0].first, tiles[0].second));
    Step();
    Vector2 at = Centre(tiles[0].first, tiles[0].second);
    for (std::size_t i = 1; i < tiles.size(); ++i) {
      Vector2 to = Centre(tiles[i].first, tiles[i].second);
      // Stops halfway for one frame, as a sliding finger would: from (50, 350) to (150, 350) it
      // passes (100, 350).
      pointer().MoveTo({(at.x + to.x) / 2, (at.y + to.y) / 2});
      Step();
      pointer().MoveTo(to);
      Step();
      at = to;
    }
    if (lift) Release();
  }
  void Release() {
    pointer().Release();
    // The release takes effect in a frame, so without this step the rejection would not be in the
    // log yet.
    Step();
  }
  void TapTile(int r, int c) { Tap(Centre(r, c)); }
  std::vector<std::string> Lines() { return log().Lines(); }

  Probe probe_;
  ContentGame* game_ = nullptr;
  WordSearchManager* wsm_ = nullptr;
  int completions_ = 0;
};

TEST_F(WordSearchTest, ActivationShowsTheIntroductionAndHidesScoresAndPanels) {
  EXPECT_TRUE(wsm_->_introductionPanel->active_self());
  EXPECT_FALSE(wsm_->_failPanel->active_self());
  EXPECT_FALSE(wsm_->_victoryPanel->active_self());
  EXPECT_FALSE(ScoreShown(0));
  // The fixture gives neither the score labels nor the tile labels a text; both are filled in from
  // the words and characters on activation.
  EXPECT_EQ(wsm_->_score[1]->text(), "ÉTÉ");
  EXPECT_EQ(At(1, 1)->_text->text(), "É");
  EXPECT_EQ(ColourOf(0, 0), kDefault);
}

TEST_F(WordSearchTest, AWordIsTakenTheMomentTheDragSpellsItAndTheDragGoesOn) {
  // L I O N, then on to S: the word is found before the finger lifts.
  Trace({{0, 0}, {0, 1}, {0, 2}, {0, 3}}, false);
  EXPECT_THAT(Lines(), ElementsAre("[info] You found: LION"));
  EXPECT_TRUE(ScoreShown(0));
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(At(0, c)->_state, State::Validated);
    EXPECT_EQ(ColourOf(0, c), kFound);
  }
  EXPECT_TRUE(wsm_->_word.empty());
  // The drag goes on: S begins a new selection, which spells nothing when the finger lifts.
  pointer().MoveTo(Centre(0, 4));
  Step();
  EXPECT_EQ(At(0, 4)->_state, State::Highlighted);
  EXPECT_EQ(wsm_->_word, "S");
  Release();
  // LION had already left the selection, so only S is rejected.
  EXPECT_THAT(Lines(), ElementsAre("[info] You found: LION", "[info] S is not a word!"));
  EXPECT_EQ(ColourOf(0, 4), kDefault);
  EXPECT_EQ(ColourOf(0, 0), kFound);  // found tiles keep their colour
}

TEST_F(WordSearchTest, ADragThatSpellsNothingIsRejectedWhenTheFingerLifts) {
  Trace({{1, 0}, {1, 1}, {1, 2}}, false);  // A É T: nothing yet, and no rejection mid-drag
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(ColourOf(1, 2), kHighlighted);
  Release();
  EXPECT_THAT(Lines(), ElementsAre("[info] AÉT is not a word!"));
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(At(1, c)->_state, State::Normal);
    EXPECT_EQ(ColourOf(1, c), kDefault);
  }
  // The rejected tiles left the selection: the next word found takes only its own.
  Trace({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  EXPECT_THAT(wsm_->WordsFound(), ElementsAre("LION"));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(At(1, c)->_state, State::Normal) << c;
}

TEST_F(WordSearchTest, AFastSlideFromNearATilesEdgeKeepsTheNextLetter) {
  // Pressed on L near its right edge, the finger reaches I before it has moved far enough
  // for a drag to begin; L I O N must still be traced whole.
  struct Case {
    const char* name;
    float press_x;
    std::vector<float> moves;  // x of each frame's position, along the top row
  };
  const Case cases[] = {
      {"from the centre", 50, {350}},
      {"5 px from the edge", 95, {350}},
      {"1 px from the edge", 99, {350}},
      {"onto I in a frame of its own", 95, {104, 350}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wsm_->RestartGame();
    log().Clear();
    pointer().Press({c.press_x, 350});
    Step();
    for (float x : c.moves) {
      pointer().MoveTo({x, 350});
      Step();
    }
    Release();
    EXPECT_THAT(Lines(), ElementsAre("[info] You found: LION"));
    for (int col = 0; col < 4; ++col) EXPECT_EQ(At(0, col)->_state, State::Validated) << col;
  }
}

TEST_F(WordSearchTest, AWordFoundAlreadyIsRejectedWhenFormedAgainElsewhere) {
  Trace({{1, 1}, {1, 2}, {1, 3}});
  Trace({{2, 1}, {2, 2}, {2, 3}}, false);
  // The second ÉTÉ uses other tiles, so it is the word that is refused. Being found already, it is
  // not taken mid-drag and stays an ordinary selection until the finger lifts.
  EXPECT_THAT(Lines(), ElementsAre("[info] You found: ÉTÉ"));
  Release();
  EXPECT_THAT(Lines(), ElementsAre("[info] You found: ÉTÉ", "[info] ÉTÉ is not a word!"));
  EXPECT_EQ(ColourOf(2, 2), kDefault);
  EXPECT_EQ(ColourOf(1, 2), kFound);
  EXPECT_THAT(wsm_->WordsFound(), ElementsAre("ÉTÉ"));
}

TEST_F(WordSearchTest, TappedLettersAccumulateAndTheFifthRejectsThemUnlessItSpellsAWord) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> taps;
    const char* log;  // after the fifth tap
  };
  const Case cases[] = {
      // É T X É is four letters, seven bytes: still a selection after the fourth tap.
      {"accented", {{1, 1}, {1, 2}, {2, 4}, {2, 3}, {1, 4}}, "[info] ÉTXÉO is not a word!"},
      {"a word of five", {{2, 0}, {0, 0}, {0, 2}, {0, 4}, {3, 0}}, "[info] You found: CLOSE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Returns the tiles and found words to the start. The log is cleared afterwards, so that it
    // holds only what the taps write.
    wsm_->RestartGame();
    log().Clear();
    // Unlike the end of a drag, lifting the finger after a tap does not reject the selection, so
    // letters can be collected from anywhere in the grid.
    for (std::size_t i = 0; i < 4; ++i) TapTile(c.taps[i].first, c.taps[i].second);
    // The limit counts letters. ÉTXÉ takes six bytes in UTF-8, so a limit of five bytes would have
    // rejected it by now.
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(At(c.taps[3].first, c.taps[3].second)->_state, State::Highlighted);
    TapTile(c.taps[4].first, c.taps[4].second);
    EXPECT_THAT(Lines(), ElementsAre(c.log));
    EXPECT_TRUE(wsm_->_word.empty());
    // Read off the expected log line: a found word leaves its tiles validated, a rejected one
    // returns them to normal.
    const State expected =
        std::string(c.log).find("found") != std::string::npos ? State::Validated : State::Normal;
    for (auto [r, col] : c.taps) EXPECT_EQ(At(r, col)->_state, expected);
  }
}

// Letters tapped one after the other, as a visitor who cannot drag or a key on each letter does.
TEST_F(WordSearchTest, AWordIsFoundByTappingItsLettersInTurn) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> taps;
    std::vector<std::string> log;
    State last;  // the last tile tapped, after its frame
  };
  const Case cases[] = {
      {"along a row",
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
       {"[info] You found: LION"},
       State::Validated},
      {"down a column", {{1, 0}, {2, 0}, {3, 0}}, {"[info] You found: ACE"}, State::Validated},
      // The same tile twice is taken once: L I I L O N spells LION.
      {"a tile tapped again",
       {{0, 0}, {0, 1}, {0, 1}, {0, 0}, {0, 2}, {0, 3}},
       {"[info] You found: LION"},
       State::Validated},
      {"a wrong pair, then three more",
       {{0, 0}, {3, 4}, {1, 0}, {1, 4}, {2, 4}},
       {"[info] LEAOX is not a word!"},
       State::Normal},
      // Last: a restart keeps a selection's letters, though not its tiles.
      {"not yet a word", {{1, 0}, {2, 1}, {3, 2}}, {}, State::Highlighted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wsm_->RestartGame();
    log().Clear();
    for (auto [r, col] : c.taps) TapTile(r, col);
    EXPECT_EQ(Lines(), c.log);
    EXPECT_EQ(At(c.taps.back().first, c.taps.back().second)->_state, c.last);
  }
}

// A word to find longer than five letters must still be reachable by taps: the selection is
// kept up to that word's length, and rejected at it when it spells nothing.
TEST_F(WordSearchTest, TappingReachesAWordLongerThanFiveLetters) {
  wsm_->_words.push_back("EXOSEC");  // the bottom row from the right, then up to C
  const std::vector<std::pair<int, int>> exose = {{3, 4}, {3, 3}, {3, 2}, {3, 1}, {3, 0}};
  for (auto [r, c] : exose) TapTile(r, c);
  EXPECT_TRUE(Lines().empty()) << "five letters that begin a longer word are kept";
  TapTile(0, 0);
  EXPECT_THAT(Lines(), ElementsAre("[info] EXOSEL is not a word!"));
  EXPECT_EQ(At(3, 0)->_state, State::Normal);

  for (auto [r, c] : exose) TapTile(r, c);
  TapTile(2, 0);
  EXPECT_THAT(Lines(), ElementsAre("[info] EXOSEL is not a word!", "[info] You found: EXOSEC"));
  EXPECT_EQ(At(2, 0)->_state, State::Validated);
}

TEST_F(WordSearchTest, ATileInTheSelectionOrFoundCannotBeAddedAgain) {
  // L I L: sliding back over L adds nothing.
  Trace({{0, 0}, {0, 1}, {0, 0}}, false);
  EXPECT_EQ(wsm_->_word, "LI");
  // Rejects LI and frees both tiles, which the next trace needs for LION.
  Release();
  Trace({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  // A press on a found tile starts nothing.
  log().Clear();
  TapTile(0, 0);
  EXPECT_TRUE(wsm_->_word.empty());
  EXPECT_EQ(At(0, 0)->_state, State::Validated);
}

TEST_F(WordSearchTest, FourWordsWinAndEachFurtherWordWinsAgain) {
  wsm_->StartGame();
  Trace({{0, 0}, {0, 1}, {0, 2}, {0, 3}});  // LION
  Trace({{1, 1}, {1, 2}, {1, 3}});          // ÉTÉ
  Trace({{1, 0}, {2, 0}, {3, 0}});          // ACE
  EXPECT_EQ(completions_, 0);
  Trace({{3, 1}, {3, 2}, {3, 3}});  // SOX: the fourth
  // Four found words are enough, although the list holds six.
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(game_->IsCompleted());
  EXPECT_FALSE(wsm_->GameStarted());
  EXPECT_FALSE(wsm_->_victoryPanel->active_self());
  // Two frames of half a second make up the delay.
  StepWithDelta(0.5, 2);  // the panel shows a second later
  EXPECT_TRUE(wsm_->_victoryPanel->active_self());

  // S O X E down the last column: SOX is found already, so it goes on to SOXE.
  wsm_->_victoryPanel->SetActive(false);
  Trace({{0, 4}, {1, 4}, {2, 4}, {3, 4}});
  EXPECT_EQ(completions_, 2);
  EXPECT_THAT(wsm_->WordsFound(), ElementsAre("LION", "ÉTÉ", "ACE", "SOX", "SOXE"));
  StepWithDelta(0.5, 2);
  EXPECT_TRUE(wsm_->_victoryPanel->active_self());
  EXPECT_TRUE(ScoreShown(4));
  EXPECT_FALSE(ScoreShown(5));
}

TEST_F(WordSearchTest, RestartClearsEverythingFoundAndTheTimerEndShowsTheFailPanel) {
  Trace({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  // Called directly, as this scene has no countdown.
  wsm_->TimerEnd();
  EXPECT_TRUE(wsm_->_failPanel->active_self());
  EXPECT_FALSE(wsm_->GameStarted());
  // Selections still work after the time is up.
  Trace({{1, 1}, {1, 2}, {1, 3}});
  // LION was found before the time ran out and stays in the list.
  EXPECT_THAT(wsm_->WordsFound(), ElementsAre("LION", "ÉTÉ"));

  wsm_->RestartGame();
  EXPECT_TRUE(wsm_->GameStarted());
  EXPECT_TRUE(wsm_->WordsFound().empty());
  EXPECT_FALSE(ScoreShown(0));
  EXPECT_EQ(At(0, 0)->_state, State::Normal);
  EXPECT_EQ(ColourOf(0, 0), kDefault);
  Trace({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  EXPECT_THAT(wsm_->WordsFound(), ElementsAre("LION"));
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

TEST_F(WordSearchTest, TheTimeLimitEndsTheGameAtZeroUnlessItWasWonFirst) {
  // The lost game comes first and leaves the fail panel showing, which is why each pass starts by
  // hiding it.
  for (bool win : {false, true}) {
    SCOPED_TRACE(win);
    wsm_->_failPanel->SetActive(false);
    auto* countdown = wsm_->scene_object().AddComponent<WordSearchCountdown>();
    countdown->_wsm = wsm_;
    countdown->_seconds = 3;
    // Borrows the label of CLOSE, a word that neither pass finds.
    countdown->_text = wsm_->_score[5].get();
    wsm_->RestartGame();
    countdown->Begin();
    EXPECT_EQ(countdown->_text->text(), "0:03");
    StepWithDelta(0.5, 2);
    EXPECT_EQ(countdown->_text->text(), "0:02");
    if (win) {
      for (auto word : {std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}},
                        std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}},
                        std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}},
                        std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {3, 3}}}) {
        // StepWithDelta has left half-second frames behind, and at that pace the time would run
        // out during the traces. At a sixtieth, the four words take 8 + 6 + 6 + 6 = 26 frames,
        // well under half a second.
        engine().clock().SetFrameDelta(1.0 / 60);
        Trace(word);
      }
    }
    // Four more seconds, beyond the two that were left. After a win the countdown must have
    // stopped: about 1.6 seconds remain, shown rounded up as 0:02, and the fail panel stays
    // hidden.
    StepWithDelta(0.5, 8);
    EXPECT_EQ(wsm_->_failPanel->active_self(), !win);
    EXPECT_EQ(countdown->_text->text(), win ? "0:02" : "0:00");
    // Otherwise this countdown would go on beside the next pass's one, with the same label and
    // manager.
    countdown->SetEnabled(false);
  }
  EXPECT_EQ(WordSearchCountdown::Format(95), "1:35");
}

}  // namespace
}  // namespace hv::test
