/*
 * Records the text element's font size at creation, then on activation derives the shown size from
 * that record and two stored preferences, so repeated activations do not compound.
 */
#include "localisation/font_sizer.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/storage/preference_store.h"
#include "platform/system/log.h"
#include "platform/toolkit/text.h"

namespace hv {

void FontSizer::OnCreate() {
  _text = scene_object().GetComponent<Text>();
  if (Text* text = _text.get()) _initialFontSize = static_cast<float>(text->font_size());
}

void FontSizer::OnActivate() {
  Text* text = _text.get();
  if (!text) return;
  const PreferenceStore* preferences = PreferenceStore::Current();
  const int choice = preferences ? preferences->GetInt("FontSize", 0) : 0;
  const float percentage = preferences ? preferences->GetFloat("FontPercentage", 0) : 0;
  // With an initial size of 20 and a percentage of 25 the step is 5, so choices 3, 2 and 1 give
  // 25, 20 and 15.
  const float step = _initialFontSize * (percentage / 100.0f);

  float size = 0;
  switch (choice) {
    case 3:
      size = _initialFontSize + step;
      break;
    case 2:
      size = _initialFontSize;
      break;
    case 1:
      size = _initialFontSize - step;
      break;
    // Also reached without a preference store or a stored choice, since both read as 0; the
    // element then keeps its current size.
    default:
      Log::Info("Something went wrong with the font size in the preference store (FontSize " +
                std::to_string(choice) + ")");
      return;
  }
  // A stored percentage is outside input: a size beyond int cannot be converted safely.
  if (!std::isfinite(size) || size >= static_cast<float>(std::numeric_limits<int>::max()) ||
      size <= static_cast<float>(std::numeric_limits<int>::min())) {
    Log::Info("Something went wrong with the font size in the preference store (FontPercentage)");
    return;
  }
  // The cast drops the fraction: 15.4 becomes 15.
  text->SetFontSize(static_cast<int>(size));
}

}  // namespace hv
