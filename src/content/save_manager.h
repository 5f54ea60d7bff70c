#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/singleton_component.h"
#include "content/interest_points_data.h"
#include "content/interest_points_data_text.h"
#include "platform/core/static_event.h"

namespace hv {

class Content;
class ScriptableList;

// Keeps the visitor's progress in "save.txt" in the persistent data folder: read at creation,
// rewritten whole after every content change and every game-completion write, deleted on
// request. Every write replaces the file atomically, so a crash leaves the old or the new
// progress, never a torn file.
//
// Entries follow the interest points' numbers, not their places, so a visit update that moves,
// adds or removes interest points keeps each visitor's progress. The file lists the visit's
// interest points in its order, one entry per number, then the entries of numbers the visit no
// longer has, kept unchanged in case they come back.
class SaveManager : public SingletonComponent<SaveManager> {
  HV_KIND(SaveManager)

 public:
  // The content-changed callback.
  void Save(Content* content);
  void Save();
  void ReadSave();
  // Clears every interest point's progress and removes the file; nothing is written until the
  // next change, unless the file cannot be removed: then the cleared progress replaces it.
  void DeleteSave();

  const std::string& save_path() const { return _savePath; }
  // Where a progress file that cannot be parsed is kept before a save replaces it.
  std::string CorruptCopyPath() const { return _savePath + ".corrupt"; }

  static inline StaticEvent<> _onSaveDeleted{"SaveManager._onSaveDeleted"};

  ScriptableList* _interestPoints = nullptr;
  InterestPointsData _ipsData;

 protected:
  void OnCreate() override;

 private:
  // Makes the held array what the file is to hold: the listed interest points' progress, then
  // the kept entries.
  void Gather();
  // Writes the copy of an unparsable file if one is still owed; false while it cannot be.
  bool KeepCorruptCopy();

  std::string _savePath;
  // A file that exists but could not be read may still hold progress: it is read again before
  // each save, and no save replaces it while it stays unreadable.
  bool read_pending_ = false;
  // The text of an unparsable file whose copy is not written yet.
  std::optional<std::string> corrupt_text_;
  // Stored entries whose number no listed interest point has, in file order.
  std::vector<InterestPointData> kept_;
  InterestPointsDataText text_;
};

}  // namespace hv
