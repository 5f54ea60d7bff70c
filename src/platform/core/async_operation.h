#pragma once

namespace hv {

// Work that finishes in the background (a scene load, an HTTP request). Frame tasks wait on it;
// the scheduler polls IsDone() once per frame on the main thread.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
};

}  // namespace hv
