#pragma once

#include <string>
#include <utility>

namespace hv {

// What an operation of the platform that can fail and has no value gives back: success, or a
// message saying what failed and why (Result<T> is the same with a value). The platform does
// not throw for what outside input or the machine can cause (a full disk, a read-only folder, a
// picture that does not encode), so it reaches the caller as a value to log.
class Status {
 public:
  static Status Ok() { return Status(); }
  static Status Failure(std::string error) { return Status(std::move(error)); }

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  Status() = default;
  explicit Status(std::string error) : ok_(false), error_(std::move(error)) {}

  bool ok_ = true;
  std::string error_;
};

}  // namespace hv
