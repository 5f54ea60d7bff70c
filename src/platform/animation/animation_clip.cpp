/*
 * Stores keyed values per track and computes the value at a given time. The Add methods pass
 * through Insert, which keeps a track sorted and extends the length shared by the four tracks. The
 * At methods pass through Sample, which depends on that order and blends neighbouring keys with
 * the Mix overload for the value type.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace hv {
namespace {

template <class T>
void Insert(std::vector<AnimationClip::Key<T>>& keys, float time, T value, float& length) {
  // Finds the first key not earlier than time, so inserting there keeps the order. Only an exactly
  // equal time replaces a value, which leaves no two keys at one time.
  auto at = std::lower_bound(keys.begin(), keys.end(), time,
                             [](const auto& key, float t) { return key.time < t; });
  if (at != keys.end() && at->time == time) {
    at->value = value;
  } else {
    keys.insert(at, {time, value});
  }
  length = std::max(length, time);
}

Vector3 Mix(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Quaternion Mix(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

template <class T>
std::optional<T> Sample(const std::vector<AnimationClip::Key<T>>& keys, float time) {
  if (keys.empty()) return std::nullopt;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const auto& key) { return t < key.time; });
  // The two returns above leave time strictly between the first and last key, so next is neither
  // begin nor end and span is above zero.
  auto previous = next - 1;
  const float span = next->time - previous->time;
  // With keys at 1 and 3, time 1.5 gives 0.5 / 2 = 0.25, a quarter of the way.
  return Mix(previous->value, next->value, (time - previous->time) / span);
}

}  // namespace

void AnimationClip::AddPosition(float time, Vector3 value) {
  Insert(positions_, time, value, length_);
}
void AnimationClip::AddRotation(float time, Quaternion value) {
  Insert(rotations_, time, value, length_);
}
void AnimationClip::AddScale(float time, Vector3 value) { Insert(scales_, time, value, length_); }
void AnimationClip::AddColor(float time, Color value) { Insert(colors_, time, value, length_); }

std::optional<Vector3> AnimationClip::PositionAt(float time) const {
  return Sample(positions_, time);
}
std::optional<Quaternion> AnimationClip::RotationAt(float time) const {
  return Sample(rotations_, time);
}
std::optional<Vector3> AnimationClip::ScaleAt(float time) const { return Sample(scales_, time); }
std::optional<Color> AnimationClip::ColorAt(float time) const { return Sample(colors_, time); }

}  // namespace hv
