#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class ContentGame;
class Letter;
class SceneObject;
class Text;

// The word search: the words to find, the selection being traced and the words found. A
// selection that spells a word to find is taken the moment it does, even mid-drag; one that
// spells nothing is rejected when the finger lifts, or, without a drag, at five letters (or the
// longest word's length). Four found words win, and each further word wins again.
class WordSearchManager : public Component {
  HV_KIND(WordSearchManager)

 public:
  void StartGame() { _gameStarted = true; }
  void RestartGame();
  void TimerEnd();
  bool OnDragging() const { return _onDragging; }
  // The letter of the press that starts a selection; ignored during a drag.
  void SetFirstLetter(const std::string& c);
  // A letter slid over; only during a drag.
  void AddLetter(const std::string& c);
  void BeginDrag() { _onDragging = true; }
  void EndDrag();
  // Rejects a selection of five or more letters, counted in UTF-16 units, or, when a word to
  // find is longer, of as many letters as the longest.
  void CheckWordLength();
  void RegisterLetter(Letter* l);

  const std::vector<std::string>& WordsFound() const { return _wordsFound; }
  bool GameStarted() const { return _gameStarted; }

  static constexpr std::size_t kWordsToWin = 4;
  static constexpr std::size_t kMaxWrongLength = 4;
  static constexpr float kVictoryPanelDelay = 1;

  Ref<ContentGame> _contentGame;
  // The selection's letters; empty when there is no selection.
  std::string _word;
  std::vector<std::string> _words;
  std::vector<Ref<Letter>> _letters;
  // One per word, same index; shows the word once found.
  std::vector<Ref<Text>> _score;
  Ref<SceneObject> _victoryPanel;
  Ref<SceneObject> _failPanel;
  Ref<SceneObject> _introductionPanel;
  Color _defaultTileColor = Color::White();
  Color _highlightedTileColor = Color::White();
  Color _foundTileColor = Color::White();

 protected:
  void OnActivate() override;
  void OnLateFrame() override;

 private:
  void Initialisation();
  void CompareWord(bool per_frame);
  void GoodWord(std::size_t index);
  void WrongWord();

  bool _onDragging = false;
  std::vector<Ref<Letter>> _registeredLetters;
  std::vector<std::string> _wordsFound;
  bool _gameStarted = false;
};

}  // namespace hv
