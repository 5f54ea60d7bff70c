#include "games/word_search/word_search_manager.h"

#include <algorithm>

#include "content/content_game.h"
#include "games/word_search/letter.h"
#include "platform/core/scene_object.h"
#include "platform/system/log.h"
#include "platform/toolkit/announcements.h"
#include "platform/toolkit/text.h"
#include "ui/utils.h"

namespace hv {
namespace {

// UTF-8 text measured in UTF-16 code units: one per character, two above U+FFFF.
std::size_t Utf16Length(const std::string& text) {
  std::size_t units = 0;
  for (unsigned char byte : text) {
    // The first byte of a character counts one, and a four-byte lead counts again below, so é
    // gives 1 and an emoji such as U+1F600 gives 2.
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

}  // namespace

void WordSearchManager::OnActivate() {
  Utils::SetShown(_introductionPanel, true);
  Utils::SetShown(_failPanel, false);
  Utils::SetShown(_victoryPanel, false);
  Initialisation();
}

void WordSearchManager::Initialisation() {
  _wordsFound.clear();
  _registeredLetters.clear();
  for (std::size_t i = 0; i < _score.size(); ++i) {
    Text* text = _score[i].get();
    if (!text) continue;
    if (i < _words.size()) text->SetText(_words[i]);
    text->scene_object().SetActive(false);
  }
  for (const Ref<Letter>& letter : _letters) {
    if (!letter) continue;
    letter->Init(_defaultTileColor, _highlightedTileColor, _foundTileColor);
    letter->ResetLetter();
  }
}

void WordSearchManager::RestartGame() {
  Initialisation();
  _gameStarted = true;
}

void WordSearchManager::TimerEnd() {
  Utils::SetShown(_failPanel, true);
  _gameStarted = false;
}

void WordSearchManager::SetFirstLetter(const std::string& c) {
  // Appends, so presses without a drag build up a word too.
  if (!_onDragging) _word += c;
}

void WordSearchManager::AddLetter(const std::string& c) {
  if (_onDragging) _word += c;
}

void WordSearchManager::EndDrag() {
  _onDragging = false;
  CompareWord(false);
}

void WordSearchManager::RegisterLetter(Letter* l) { _registeredLetters.emplace_back(l); }

void WordSearchManager::OnLateFrame() {
  // A match is taken as soon as its last letter is added, even in mid-drag: if CAR and CART are
  // both listed, tracing CART first finds CAR.
  CompareWord(true);
  if (!_onDragging) CheckWordLength();
}

void WordSearchManager::CheckWordLength() {
  // A tapped selection grows a letter at a time, so a longer word to find must be let through
  // its own length, or no tap could ever spell it.
  std::size_t longest = kMaxWrongLength + 1;
  for (const std::string& word : _words) longest = std::max(longest, Utf16Length(word));
  if (Utf16Length(_word) >= longest) WrongWord();
}

void WordSearchManager::CompareWord(bool per_frame) {
  // A good word has already been cleared, so lifting the finger after it rejects nothing.
  if (_word.empty()) return;
  auto word = std::find(_words.begin(), _words.end(), _word);
  const bool found_before =
      std::find(_wordsFound.begin(), _wordsFound.end(), _word) != _wordsFound.end();
  if (word != _words.end() && !found_before) {
    GoodWord(static_cast<std::size_t>(word - _words.begin()));
  } else if (!per_frame) {
    WrongWord();
  }
}

void WordSearchManager::GoodWord(std::size_t index) {
  Log::Info("You found: " + _word);
  Announcements::Say(_word);
  _wordsFound.push_back(_word);
  for (const Ref<Letter>& letter : _registeredLetters) {
    if (letter) letter->ValidateLetter();
  }
  if (index < _score.size() && _score[index]) _score[index]->scene_object().SetActive(true);
  if (_wordsFound.size() >= kWordsToWin) {
    StartTask(Utils::DelaySceneObjectActivation(_victoryPanel, kVictoryPanelDelay));
    _gameStarted = false;
    if (_contentGame) _contentGame->SetIsCompleted(true);
  }
  _word.clear();
}

void WordSearchManager::WrongWord() {
  Log::Info(_word + " is not a word!");
  for (const Ref<Letter>& letter : _registeredLetters) {
    // Tiles of found words can still be registered here, but they keep their state and colour.
    if (letter) letter->ResetHighlightedLetter();
  }
  _registeredLetters.clear();
  _word.clear();
}

}  // namespace hv
