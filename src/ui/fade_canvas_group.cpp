#include "ui/fade_canvas_group.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "ui/display_preferences.h"

namespace hv {
namespace {

float DeltaTime() { return Engine::Current().clock().delta_time(); }

}  // namespace

Task FadeCanvasGroup::Fade(Ref<ElementGroup> cv, float from, float to, float time,
                           std::function<void()> callback) {
  time = DisplayPreferences::FadeSeconds(time);
  float t = 0;
  while (true) {
    if (!cv) co_return;
    cv->SetAlpha(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    co_await NextFrame{};
    t += DeltaTime() / time;
    if (t >= 1) break;
  }
  if (!cv) co_return;
  cv->SetAlpha(to);
  if (callback) callback();
}

Task FadeCanvasGroup::FadeOut(Ref<ElementGroup> cv, float fadeTime, float delay) {
  fadeTime = DisplayPreferences::FadeSeconds(fadeTime);
  if (delay != 0) co_await WaitSeconds{delay};
  if (!cv) co_return;
  // The group's own store keeps opacity within 0..1, so the overshooting last step lands on 0.
  for (float alpha = cv->alpha(); alpha > 0; alpha = cv->alpha()) {
    cv->SetAlpha(alpha - DeltaTime() / fadeTime);
    co_await NextFrame{};
    if (!cv) co_return;
  }
  cv->SetBlocksHits(false);
  cv->SetInteractable(false);
  co_await NextFrame{};
}

Task FadeCanvasGroup::FadeIn(Ref<ElementGroup> cv, float fadeTime, float delay) {
  fadeTime = DisplayPreferences::FadeSeconds(fadeTime);
  if (delay != 0) co_await WaitSeconds{delay};
  if (!cv) co_return;
  for (float alpha = cv->alpha(); alpha < 1; alpha = cv->alpha()) {
    cv->SetAlpha(alpha + DeltaTime() / fadeTime);
    co_await NextFrame{};
    if (!cv) co_return;
  }
  cv->SetBlocksHits(true);
  cv->SetInteractable(true);
  co_await NextFrame{};
}

}  // namespace hv
