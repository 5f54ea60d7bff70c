#pragma once

#include <string>

#include "app/singleton_component.h"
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
class SaveManager : public SingletonComponent<SaveManager> {
  HV_KIND(SaveManager)

 public:
  // The content-changed callback.
  void Save(Content* content);
  void Save();
  void ReadSave();
  // Clears every interest point's progress and removes the file; nothing is written until the
  // next change.
  void DeleteSave();

  const std::string& save_path() const { return _savePath; }

  static inline StaticEvent<> _onSaveDeleted{"SaveManager._onSaveDeleted"};

  ScriptableList* _interestPoints = nullptr;
  InterestPointsData _ipsData;

 protected:
  void OnCreate() override;

 private:
  std::string _savePath;
  // A file that exists but could not be read may still hold progress: it is read again before
  // the next write replaces it.
  bool read_pending_ = false;
  InterestPointsDataText text_;
};

}  // namespace hv
