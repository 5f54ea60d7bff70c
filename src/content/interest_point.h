#pragma once

#include <cstdint>
#include <string>

#include "content/content.h"
#include "content/content_360.h"
#include "content/content_document.h"
#include "content/content_game.h"
#include "content/content_introduction.h"
#include "content/interest_point_data.h"
#include "platform/core/asset.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/static_event.h"

namespace hv {

class Sprite;

// A place of the visit: a number, a name, a blazon and four contents. One extra instance
// outside the visit's list is the current-interest-point slot: screens refer only to the slot,
// which takes a copy of the interest point being opened and raises the events the app follows.
// The contents are shared by reference, so flags set through the slot land on the listed
// interest point's own contents.
class InterestPoint : public Asset {
  HV_KIND(InterestPoint)

 public:
  // Every write logs and raises _onContentChanged.
  Content* CurrentContent() const { return _currentContent.get(); }
  void SetCurrentContent(Content* content);

  // The list path: leaves what the slot holds, copies this interest point into it and opens it.
  void SetCurentInterestPointAndOpen();
  // On the slot.
  void OpenInterestPoint();
  void ExitInterestPoint();

  // On the slot: each exits the current content and opens its own.
  void OpenIntroduction();
  void OpenDocument();
  void Open360();
  void OpenGame();

  // Every content present done; an absent content counts as done.
  bool ContentsCompleted() const;
  // 1 once everything is done, 0.4 once the introduction is visited, else 0.
  float GetContentsCompletion() const;

  // The game content's scene.
  void Load();
  void Unload();

  void Copy(const InterestPoint& interestPoint);
  // Clears the visited and completed flags without raising game-completed.
  void ResetInterestPoint();

  InterestPointData CopyToInterestPointData() const;
  // Restores the flags when the record's number is this interest point's; else logs and keeps
  // them.
  void InjectFromInterestPointData(const InterestPointData& ipData);

  bool opened() const { return _opened; }

  static inline StaticEvent<Content*> _onContentChanged{"InterestPoint._onContentChanged"};
  static inline StaticEvent<InterestPoint*> _onInterestPointChanged{
      "InterestPoint._onInterestPointChanged"};
  static inline StaticEvent<> _onInterestPointOpened{"InterestPoint._onInterestPointOpened"};
  static inline StaticEvent<> _onInterestPointExited{"InterestPoint._onInterestPointExited"};

  std::int32_t _id = 0;
  std::string _nameKey;
  const Sprite* _blasonImage = nullptr;
  Ref<ContentIntroduction> _contentIntroduction;
  Ref<ContentDocument> _contentDocument;
  Ref<Content360> _content360;
  Ref<ContentGame> _contentGame;
  Ref<InterestPoint> _currentInterestPoint;
  // The interest point screen's scene, shown while this interest point is open.
  std::string _sceneName;
  // The request to make this interest point current and open it; holds
  // SetCurentInterestPointAndOpen while the asset is active.
  Event<> _openInterestPointEvent;

 protected:
  void OnAssetActivate() override;
  void OnAssetDeactivate() override;

 private:
  void OpenContent(Content* content, const char* what);

  // Only ever set on the slot.
  Ref<Content> _currentContent;
  bool _opened = false;
};

}  // namespace hv
