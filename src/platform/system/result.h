#pragma once

#include <optional>
#include <string>
#include <utility>

namespace hv {

// What an operation of the platform that can fail gives back when it has a value: the value, or
// a message saying what failed and why, as Status is for one without. The platform does not
// throw for what outside input or the machine can cause, so it reaches the caller as a value.
template <typename T>
class Result {
 public:
  // Implicit, so that an operation returns its value as it is.
  Result(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  static Result Failure(std::string error) { return Result(std::nullopt, std::move(error)); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Only on success.
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  const T& operator*() const& { return *value_; }
  T&& operator*() && { return std::move(*value_); }
  const T* operator->() const { return &*value_; }
  // Empty on success.
  const std::string& error() const { return error_; }

 private:
  Result(std::nullopt_t, std::string error) : error_(std::move(error)) {}

  std::optional<T> value_;
  std::string error_;
};

}  // namespace hv
