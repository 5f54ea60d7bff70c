#include "content/save_manager.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "content/content_game.h"
#include "content/interest_point.h"
#include "content/scriptable_list.h"
#include "platform/storage/data_folder.h"
#include "platform/system/log.h"

namespace hv {
namespace {

// Gives null for an empty place or an asset of another kind, so callers test the result. The index
// must be below CountOf(list).
InterestPoint* InterestPointAt(const ScriptableList* list, std::size_t i) {
  return dynamic_cast<InterestPoint*>(list->_list[i]);
}

std::size_t CountOf(const ScriptableList* list) { return list ? list->_list.size() : 0; }

// Progress only grows during a run (erasing aside), so a late re-read keeps what the visitor has
// done since start and adds what the file remembers; the same holds for two entries of one
// number, which an older build left when interest points were removed.
InterestPointData Merged(const InterestPointData& stored, const InterestPointData& held) {
  // The number is taken from the first argument; callers pass two records of the same number.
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
  _savePath = DataFolder::Current()->Path() + "/save.txt";
  // Save is overloaded, so the cast selects the version whose signature fits the event.
  InterestPoint::_onContentChanged.Subscribe(
      this, static_cast<void (SaveManager::*)(Content*)>(&SaveManager::Save));
  ContentGame::_onGameCompleted.Subscribe(this,
                                          static_cast<void (SaveManager::*)()>(&SaveManager::Save));
  // Runs last because it needs _savePath. Restoring writes the flags directly and raises neither
  // event, so reading does not trigger a save.
  ReadSave();
}

void SaveManager::ReadSave() {
  DataFolder* folder = DataFolder::Current();
  if (!folder->FileExists(_savePath)) {
    read_pending_ = false;
    return;
  }
  std::string error;
  auto text = folder->ReadText(_savePath, &error);
  if (!text) {
    read_pending_ = true;
    Log::Error("SaveManager: cannot read the progress file: " + error +
               "; it is kept as it is, the progress in memory too, and it is read again before "
               "the next save");
    return;
  }
  read_pending_ = false;
  auto stored = InterestPointsData::FromJson(*text, &error);
  if (!stored) {
    Log::Error("SaveManager: cannot parse the progress file " + _savePath + ": " + error +
               "; nothing restored, the next save replaces it once it is kept as " +
               CorruptCopyPath());
    corrupt_text_ = std::move(*text);
    // A failure here is not final: the text stays in corrupt_text_, and Save tries the copy again
    // before it replaces the file.
    KeepCorruptCopy();
    return;
  }
  corrupt_text_.reset();

  // One entry per number, in the file's order.
  std::vector<InterestPointData> entries;
  std::unordered_map<std::int32_t, std::size_t> index;
  entries.reserve(stored->_interestPoints.size());
  index.reserve(stored->_interestPoints.size());
  for (const InterestPointData& entry : stored->_interestPoints) {
    // For the numbers 3, 5, 3 the index becomes 3 at 0 and 5 at 1, and the third entry is merged
    // into entries[0] instead of being added.
    auto [it, fresh] = index.try_emplace(entry._id, entries.size());
    if (fresh) {
      entries.push_back(entry);
    } else {
      entries[it->second] = Merged(entries[it->second], entry);
    }
  }
  std::vector<bool> claimed(entries.size(), false);
  const std::size_t count = CountOf(_interestPoints);
  for (std::size_t i = 0; i < count; ++i) {
    InterestPoint* ip = InterestPointAt(_interestPoints, i);
    if (!ip) continue;
    auto it = index.find(ip->_id);
    if (it == index.end()) continue;  // a new interest point: no progress yet
    claimed[it->second] = true;
    // Injection overwrites, so the flags already set in memory are merged in first; otherwise a
    // late read would lose what was done since the start.
    ip->InjectFromInterestPointData(Merged(entries[it->second], ip->CopyToInterestPointData()));
  }
  kept_.clear();
  // If the file lists 3, 5, 9 and the visit has 5, 3, then 9 is kept, and Gather produces 5, 3, 9.
  for (std::size_t j = 0; j < entries.size(); ++j) {
    if (!claimed[j]) kept_.push_back(entries[j]);
  }
  Gather();
}

void SaveManager::Gather() {
  auto& held = _ipsData._interestPoints;
  const std::size_t count = CountOf(_interestPoints);
  held.clear();
  held.reserve(count + kept_.size());
  // Two interest points of one number (a faulty visit) share its entry: the first one writes it.
  std::unordered_set<std::int32_t> written;
  written.reserve(count + kept_.size());
  for (std::size_t i = 0; i < count; ++i) {
    InterestPoint* ip = InterestPointAt(_interestPoints, i);
    // insert reports false for a number already written. Places without an interest point are
    // skipped, so the array can be shorter than the list.
    if (ip && written.insert(ip->_id).second) held.push_back(ip->CopyToInterestPointData());
  }
  for (const InterestPointData& entry : kept_) {
    if (written.insert(entry._id).second) held.push_back(entry);
  }
}

bool SaveManager::KeepCorruptCopy() {
  if (!corrupt_text_) return true;
  if (Status kept = DataFolder::Current()->WriteText(CorruptCopyPath(), *corrupt_text_); !kept) {
    Log::Error("SaveManager: cannot keep a copy of the progress file: " + kept.error() +
               "; the file is not replaced until one is kept");
    return false;
  }
  corrupt_text_.reset();
  return true;
}

void SaveManager::Save(Content* /*content*/) { Save(); }

void SaveManager::Save() {
  if (read_pending_) {
    ReadSave();
    if (read_pending_) {
      Log::Error(
          "SaveManager: the progress file still cannot be read; it is not replaced, and "
          "this change is kept in memory until it can be");
      return;
    }
  }
  if (!KeepCorruptCopy()) return;
  Gather();
  if (Status written = DataFolder::Current()->WriteText(_savePath, text_.Text(_ipsData));
      !written) {
    Log::Error("SaveManager: cannot save the progress: " + written.error() +
               "; the progress in memory is kept and the next save tries again");
  }
}

void SaveManager::DeleteSave() {
  const std::size_t count = CountOf(_interestPoints);
  for (std::size_t i = 0; i < count; ++i) {
    if (InterestPoint* ip = InterestPointAt(_interestPoints, i)) ip->ResetInterestPoint();
  }
  // Erasing takes everything: an unread or unparsable file and the entries of interest points
  // the visit no longer has.
  read_pending_ = false;
  corrupt_text_.reset();
  kept_.clear();
  Gather();
  DataFolder* folder = DataFolder::Current();
  if (Status deleted = folder->DeleteFile(_savePath); !deleted) {
    // Left in place, the file would bring the erased progress back at the next start.
    Log::Error("SaveManager: cannot delete the progress file: " + deleted.error() +
               "; the cleared progress is written in its place");
    if (Status written = folder->WriteText(_savePath, text_.Text(_ipsData)); !written) {
      Log::Error("SaveManager: cannot erase the progress file: " + written.error() +
                 "; the erased progress comes back at the next start unless a later change "
                 "is saved");
    }
  }
  _onSaveDeleted.Raise();
}

}  // namespace hv
