#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

namespace hv {

// An authored animation of one object: key values of its local position, rotation and scale
// and of its colour over time, each track on its own keys. Between keys a value moves in a
// straight line (rotations along the shortest arc); before the first key it holds the first
// and after the last it holds the last. A track without keys leaves its value alone.
class AnimationClip {
 public:
  template <class T>
  struct Key {
    float time = 0;
    T value;
  };

  explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // Keys may be added in any order; a key at the time of another replaces it.
  void AddPosition(float time, Vector3 value);
  void AddRotation(float time, Quaternion value);
  void AddScale(float time, Vector3 value);
  void AddColor(float time, Color value);

  // The time of the last key of any track.
  float length() const { return length_; }
  // A looping clip starts again from its beginning when it ends.
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  std::optional<Vector3> PositionAt(float time) const;
  std::optional<Quaternion> RotationAt(float time) const;
  std::optional<Vector3> ScaleAt(float time) const;
  std::optional<Color> ColorAt(float time) const;

 private:
  std::string name_;
  std::vector<Key<Vector3>> positions_;
  std::vector<Key<Quaternion>> rotations_;
  std::vector<Key<Vector3>> scales_;
  std::vector<Key<Color>> colors_;
  float length_ = 0;
  bool loop_ = false;
};

}  // namespace hv
