#pragma once

#include <string>
#include <utility>

namespace hv {

// Outcome of a storage operation: success, or a message saying what failed and why. Storage
// never throws, so a full disk or a read-only folder reaches the caller as a value to log.
class StorageResult {
 public:
  static StorageResult Ok() { return StorageResult(); }
  static StorageResult Failure(std::string error) { return StorageResult(std::move(error)); }

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  StorageResult() = default;
  explicit StorageResult(std::string error) : ok_(false), error_(std::move(error)) {}

  bool ok_ = true;
  std::string error_;
};

}  // namespace hv
