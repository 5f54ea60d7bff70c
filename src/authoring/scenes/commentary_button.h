#pragma once

#include "content/content.h"
#include "platform/core/rect.h"

namespace hv {

class ContentCommentary;
class SceneObject;
class VisitAssets;

// The play/pause button of a content screen's audio commentary (a SimpleAudioPlayer with its
// source and its two pictures, and a label), and the ContentCommentary on the screen that
// gives it the clip of the content shown in the language shown.
class CommentaryButton {
 public:
  // Adds the button at `area` of `screen` (the object shown and hidden with the screen) and
  // the commentary to `screen`, with the clips of every interest point's content of `type`.
  // `transcript`, the screen's text that the commentary reads aloud, describes the button to a
  // screen reader.
  static ContentCommentary* Add(SceneObject& screen, Rect area, const VisitAssets& assets,
                                Content::Type type, SceneObject* transcript = nullptr);
};

}  // namespace hv
