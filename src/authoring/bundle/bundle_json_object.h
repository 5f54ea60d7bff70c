#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/bundle/bundle_problem.h"
#include "platform/core/color.h"
#include "platform/core/vector2.h"

namespace hv {

// Reads the members of one JSON object of a bundle file and reports each fault with its path
// instead of throwing. Reads of an absent object (already reported by whoever expected it)
// return defaults and report nothing more, so one fault gives one problem.
class BundleJsonObject {
 public:
  // `value` may be null (absent). A non-object value is reported at once.
  BundleJsonObject(const nlohmann::json* value, std::string path, std::string file,
                   BundleProblems& problems);

  bool present() const { return value_ != nullptr; }
  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view key) const;
  std::string PathOf(std::string_view key, std::size_t index) const;

  // Required members: a missing or mistyped one is reported and the default returned.
  std::string String(std::string_view key);
  // A text key or a bundle-relative picture path: non-empty, and for pictures a safe path.
  std::string Key(std::string_view key);
  std::string Picture(std::string_view key);
  double Number(std::string_view key, double min, double max);
  std::int32_t Integer(std::string_view key, std::int64_t min, std::int64_t max);
  // "#RRGGBB" or "#RRGGBBAA".
  Color Colour(std::string_view key);
  // [x, y].
  Vector2 Point(std::string_view key);
  BundleJsonObject Object(std::string_view key);
  // The array, or null when missing or not an array (reported).
  const nlohmann::json* Array(std::string_view key);

  // Optional members: absent gives the fallback; present but wrong is reported.
  double NumberOr(std::string_view key, double fallback, double min, double max);
  std::int32_t IntegerOr(std::string_view key, std::int32_t fallback, std::int64_t min,
                         std::int64_t max);
  Color ColourOr(std::string_view key, Color fallback);
  // true or false.
  bool BoolOr(std::string_view key, bool fallback);
  // An object that may be left out: absent, it reads as all defaults and reports nothing.
  BundleJsonObject OptionalObject(std::string_view key);
  // Whether an optional member is there (it then counts as read).
  bool Has(std::string_view key);

  // A value that is not a member of this object (an array element, say), read with the same
  // rules; `path` names it.
  std::string KeyValue(const nlohmann::json& value, const std::string& path);
  std::string PictureValue(const nlohmann::json& value, const std::string& path);

  void Problem(const std::string& path, std::string message);
  BundleProblems& problems() { return *problems_; }
  const std::string& file() const { return file_; }

  // Reports every member that no read asked for: a misspelt name would otherwise be silently
  // ignored and its default used.
  void ReportUnknownMembers();
  // The names of the members that no read has asked for yet, in the document's order.
  std::vector<std::string> UnreadMembers() const;

  // Text of a JSON value's type for messages ("a string", "an array").
  static std::string TypeName(const nlohmann::json& value);

 private:
  const nlohmann::json* Member(std::string_view key);

  const nlohmann::json* value_;
  std::string path_;
  std::string file_;
  BundleProblems* problems_;
  std::set<std::string, std::less<>> read_;
};

}  // namespace hv
