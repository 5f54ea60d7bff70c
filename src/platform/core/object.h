#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace hv {

// Base of assets, scene objects and components: a name, a kind and a liveness token that
// references check, so that logic never follows a pointer to something destroyed.
class Object {
 public:
  explicit Object(std::string name = {});
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The class name, as shown in the text form.
  virtual std::string_view kind() const = 0;

  // "name (Kind)".
  std::string ToString() const;

  bool destroyed() const { return !*alive_; }
  // Shared flag that turns false once the object is destroyed; held by references.
  const std::shared_ptr<const bool>& liveness() const { return alive_const_; }

 protected:
  // Called by the owner when the object leaves the run; memory may be freed later.
  void MarkDestroyed() { *alive_ = false; }

 private:
  std::string name_;
  std::shared_ptr<bool> alive_;
  std::shared_ptr<const bool> alive_const_;
};

// Declares the kind of a concrete class; KindName() gives it without an instance.
#define HV_KIND(Name)                                            \
 public:                                                         \
  static constexpr std::string_view KindName() { return #Name; } \
  std::string_view kind() const override { return KindName(); }  \
                                                                 \
 private:

}  // namespace hv
