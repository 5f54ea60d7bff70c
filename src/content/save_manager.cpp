#include "content/save_manager.h"

#include <algorithm>
#include <cstddef>

#include "content/content_game.h"
#include "content/interest_point.h"
#include "content/scriptable_list.h"
#include "platform/storage/data_folder.h"
#include "platform/system/log.h"

namespace hv {
namespace {

InterestPoint* InterestPointAt(const ScriptableList* list, std::size_t i) {
  return dynamic_cast<InterestPoint*>(list->_list[i]);
}

std::size_t CountOf(const ScriptableList* list) { return list ? list->_list.size() : 0; }

// Progress only grows during a run (deletion aside), so a late re-read keeps what the visitor
// has done since start and adds what the file remembers.
InterestPointData Merged(const InterestPointData& stored, const InterestPointData& held) {
  return InterestPointData{stored._id,
                           stored._introductionVisited || held._introductionVisited,
                           stored._documentVisited || held._documentVisited,
                           stored._360Visited || held._360Visited,
                           stored._gameVisited || held._gameVisited,
                           stored._gameCompleted || held._gameCompleted};
}

}  // namespace

void SaveManager::OnCreate() {
  _ipsData._interestPoints.assign(CountOf(_interestPoints), InterestPointData{});
  if (DataFolder* folder = DataFolder::Current()) {
    _savePath = folder->Path() + "/save.txt";
  } else {
    Log::Error("SaveManager: no persistent data folder; progress will not be kept");
  }
  InterestPoint::_onContentChanged.Subscribe(
      this, static_cast<void (SaveManager::*)(Content*)>(&SaveManager::Save));
  ContentGame::_onGameCompleted.Subscribe(this,
                                          static_cast<void (SaveManager::*)()>(&SaveManager::Save));
  ReadSave();
}

void SaveManager::ReadSave() {
  DataFolder* folder = DataFolder::Current();
  if (!folder || _savePath.empty() || !folder->FileExists(_savePath)) {
    read_pending_ = false;
    return;
  }
  std::string error;
  auto text = folder->ReadText(_savePath, &error);
  if (!text) {
    read_pending_ = true;
    Log::Error("SaveManager: cannot read the progress file: " + error +
               "; the progress in memory is kept and the file is read again at the next save");
    return;
  }
  read_pending_ = false;
  auto stored = InterestPointsData::FromJson(*text, &error);
  if (!stored) {
    Log::Error("SaveManager: cannot parse the progress file " + _savePath + ": " + error +
               "; nothing restored, the next save replaces it");
    return;
  }
  _ipsData = std::move(*stored);
  const std::size_t count = std::min(CountOf(_interestPoints), _ipsData._interestPoints.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (InterestPoint* ip = InterestPointAt(_interestPoints, i)) {
      ip->InjectFromInterestPointData(
          Merged(_ipsData._interestPoints[i], ip->CopyToInterestPointData()));
    }
  }
}

void SaveManager::Save(Content* /*content*/) { Save(); }

void SaveManager::Save() {
  DataFolder* folder = DataFolder::Current();
  if (!folder || _savePath.empty()) return;
  if (read_pending_) ReadSave();
  // A shorter stored array leaves the remaining interest points untouched until now.
  const std::size_t count = CountOf(_interestPoints);
  if (_ipsData._interestPoints.size() < count) _ipsData._interestPoints.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (InterestPoint* ip = InterestPointAt(_interestPoints, i)) {
      _ipsData._interestPoints[i] = ip->CopyToInterestPointData();
    }
  }
  if (StorageResult written = folder->WriteText(_savePath, text_.Text(_ipsData)); !written) {
    Log::Error("SaveManager: cannot save the progress: " + written.error() +
               "; the progress in memory is kept and the next save tries again");
  }
}

void SaveManager::DeleteSave() {
  const std::size_t count = CountOf(_interestPoints);
  for (std::size_t i = 0; i < count; ++i) {
    if (InterestPoint* ip = InterestPointAt(_interestPoints, i)) ip->ResetInterestPoint();
  }
  // An unread file is erased with the rest.
  read_pending_ = false;
  if (DataFolder* folder = DataFolder::Current(); folder && !_savePath.empty()) {
    if (StorageResult deleted = folder->DeleteFile(_savePath); !deleted) {
      Log::Error("SaveManager: cannot delete the progress file: " + deleted.error());
    }
  }
  _onSaveDeleted.Raise();
}

}  // namespace hv
