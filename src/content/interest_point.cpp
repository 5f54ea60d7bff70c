#include "content/interest_point.h"

#include "base/logger.h"
#include "content/scene_loader.h"
#include "platform/system/log.h"

namespace hv {
namespace {

// Differs from Visited only for an absent content, which passes here and fails there. Completion
// uses this form so that a missing document or 360 view does not hold an interest point back.
template <class T>
bool VisitedOrAbsent(const Ref<T>& content) {
  return !content.Live() || content->_visited;
}

template <class T>
bool Visited(const Ref<T>& content) {
  return content.Live() && content->_visited;
}

bool CompletedOrAbsent(const Ref<ContentGame>& game) { return !game.Live() || game->isCompleted; }

template <class T>
void SetVisited(const Ref<T>& content, bool visited) {
  if (content.Live()) content->_visited = visited;
}

}  // namespace

// The reference is stored before the event is raised, so a handler that reads CurrentContent()
// gets the new content. Null is accepted and raised like any other value.
void InterestPoint::SetCurrentContent(Content* content) {
  _currentContent = content;
  Log::Info("CurrentContent: " + name() + " " + (content ? content->ToString() : "null"));
  _onContentChanged.Raise(content);
}

void InterestPoint::OpenContent(Content* content, const char* what) {
  // An interest point without this content has its button hidden; a call anyway is skipped
  // rather than followed into an empty reference.
  if (!content) {
    Log::Warning(name() + " has no " + what + " to open");
    return;
  }
  // The old content must exit before the new one opens, and the change is announced last, after
  // Open() has run. Opening the content that is already current exits it and opens it again.
  if (_currentContent.Live()) _currentContent->Exit();
  content->Open();
  SetCurrentContent(content);
}

void InterestPoint::OpenIntroduction() { OpenContent(_contentIntroduction.get(), "introduction"); }
void InterestPoint::OpenDocument() { OpenContent(_contentDocument.get(), "document"); }
void InterestPoint::Open360() { OpenContent(_content360.get(), "360 view"); }
void InterestPoint::OpenGame() { OpenContent(_contentGame.get(), "game"); }

void InterestPoint::OpenInterestPoint() {
  if (_currentInterestPoint.Live() && _currentInterestPoint->_opened) {
    _currentInterestPoint->ExitInterestPoint();
  }
  Load();
  if (SceneLoader* loader = SceneLoader::Instance()) loader->ToggleScene(_sceneName, true);
  OpenIntroduction();
  _onInterestPointOpened.Raise();
  _onInterestPointChanged.Raise(this);
  // Set after both events, so a handler that calls opened() while they are raised does not see
  // this change yet.
  _opened = true;
}

void InterestPoint::ExitInterestPoint() {
  if (_currentContent.Live()) _currentContent->Exit();
  if (SceneLoader* loader = SceneLoader::Instance()) loader->ToggleScene(_sceneName, false);
  Unload();
  _onInterestPointExited.Raise();
  _opened = false;
}

void InterestPoint::SetCurentInterestPointAndOpen() {
  if (!_currentInterestPoint.Live()) {
    Log::Warning(name() + " has no current-interest-point slot to open in");
    return;
  }
  InterestPoint& slot = *_currentInterestPoint;
  // The slot's content and game must be left before Copy, which overwrites the only references the
  // slot has to them.
  if (slot._currentContent.Live()) slot._currentContent->Exit();
  slot.Unload();
  slot.Copy(*this);
  slot.OpenInterestPoint();
}

// The game counts by isCompleted, not by _visited: opening it is not enough. An interest point
// with no contents at all is complete.
bool InterestPoint::ContentsCompleted() const {
  return VisitedOrAbsent(_contentIntroduction) && VisitedOrAbsent(_contentDocument) &&
         VisitedOrAbsent(_content360) && CompletedOrAbsent(_contentGame);
}

// With the introduction and 360 view visited, no document and an unfinished game, the result is
// 0.4; finishing the game takes it straight to 1.
float InterestPoint::GetContentsCompletion() const {
  // The visited document, 360 view and game add nothing until everything is done.
  if (Visited(_contentIntroduction) && VisitedOrAbsent(_contentDocument) &&
      VisitedOrAbsent(_content360) && CompletedOrAbsent(_contentGame)) {
    return 1.0f;
  }
  return Visited(_contentIntroduction) ? 0.4f : 0.0f;
}

void InterestPoint::Load() {
  if (_contentGame.Live()) _contentGame->Load();
}

void InterestPoint::Unload() {
  if (_contentGame.Live()) _contentGame->Unload();
}

// The target keeps its own _opened and _currentInterestPoint, which belong to its role and not to
// the place it shows.
void InterestPoint::Copy(const InterestPoint& interestPoint) {
  _id = interestPoint._id;
  _nameKey = interestPoint._nameKey;
  _contentIntroduction = interestPoint._contentIntroduction;
  _contentDocument = interestPoint._contentDocument;
  _content360 = interestPoint._content360;
  _contentGame = interestPoint._contentGame;
  _sceneName = interestPoint._sceneName;
  // A listed interest point has no current content, so this clears the slot's, and the next
  // OpenContent does not exit a content of the previous place.
  _currentContent = interestPoint._currentContent;
}

void InterestPoint::ResetInterestPoint() {
  _opened = false;
  SetVisited(_content360, false);
  SetVisited(_contentDocument, false);
  SetVisited(_contentIntroduction, false);
  if (_contentGame.Live()) {
    _contentGame->isCompleted = false;
    _contentGame->_visited = false;
  }
}

InterestPointData InterestPoint::CopyToInterestPointData() const {
  // The values must follow the field order of InterestPointData: the flags are all bool, so a
  // swapped pair would still compile. An absent content is recorded as false.
  return InterestPointData{_id,
                           Visited(_contentIntroduction),
                           Visited(_contentDocument),
                           Visited(_content360),
                           Visited(_contentGame),
                           _contentGame.Live() && _contentGame->isCompleted};
}

// Overwrites and does not merge: a false in the record clears a flag that was set. SaveManager
// therefore merges the record with the current flags before passing it in.
void InterestPoint::InjectFromInterestPointData(const InterestPointData& ipData) {
  if (ipData._id != _id) {
    Logger::LogWarning("The IDs does not match!");
    return;
  }
  SetVisited(_contentIntroduction, ipData._introductionVisited);
  SetVisited(_contentDocument, ipData._documentVisited);
  SetVisited(_content360, ipData._360Visited);
  SetVisited(_contentGame, ipData._gameVisited);
  if (_contentGame.Live()) _contentGame->isCompleted = ipData._gameCompleted;
}

void InterestPoint::OnAssetActivate() {
  _openInterestPointEvent.Subscribe(this, &InterestPoint::SetCurentInterestPointAndOpen);
  _opened = false;
}

void InterestPoint::OnAssetDeactivate() {
  _openInterestPointEvent.Unsubscribe(this, &InterestPoint::SetCurentInterestPointAndOpen);
}

}  // namespace hv
