#include "authoring/bundle/bundle_json_object.h"

#include <cmath>

#include "authoring/bundle/bundle_files.h"
#include "platform/core/float_text.h"

namespace hv {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseColour(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int high = HexDigit(text[1 + i * 2]);
    int low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

BundleJsonObject::BundleJsonObject(const nlohmann::json* value, std::string path, std::string file,
                                   BundleProblems& problems)
    : value_(value), path_(std::move(path)), file_(std::move(file)), problems_(&problems) {
  if (value_ != nullptr && !value_->is_object()) {
    Problem(path_, "must be an object, not " + TypeName(*value_));
    value_ = nullptr;
  }
}

std::string BundleJsonObject::PathOf(std::string_view key) const {
  if (path_.empty()) return std::string(key);
  return path_ + "." + std::string(key);
}

std::string BundleJsonObject::PathOf(std::string_view key, std::size_t index) const {
  return PathOf(key) + "[" + std::to_string(index) + "]";
}

void BundleJsonObject::Problem(const std::string& path, std::string message) {
  problems_->push_back({file_, path, std::move(message)});
}

const nlohmann::json* BundleJsonObject::Member(std::string_view key) {
  if (value_ == nullptr) return nullptr;
  read_.emplace(key);
  auto it = value_->find(key);
  if (it == value_->end()) return nullptr;
  return &*it;
}

std::string BundleJsonObject::TypeName(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "a number";
    default:
      return "an unsupported value";
  }
}

std::string BundleJsonObject::String(std::string_view key) {
  const nlohmann::json* member = Member(key);
  if (value_ == nullptr) return {};
  if (member == nullptr) {
    Problem(PathOf(key), "is missing (a string is expected)");
    return {};
  }
  if (!member->is_string()) {
    Problem(PathOf(key), "must be a string, not " + TypeName(*member));
    return {};
  }
  return member->get<std::string>();
}

std::string BundleJsonObject::KeyValue(const nlohmann::json& value, const std::string& path) {
  if (!value.is_string()) {
    Problem(path, "must be a text key (a string), not " + TypeName(value));
    return {};
  }
  std::string text = value.get<std::string>();
  if (text.empty()) {
    Problem(path, "must not be empty");
  } else if (text.find('=') != std::string::npos || text.find('\n') != std::string::npos ||
             text.find('\r') != std::string::npos || text.front() == '#') {
    // A language file could never define such a key.
    Problem(path, "\"" + text + "\" cannot be a text key (no \"=\", line break or leading \"#\")");
  }
  return text;
}

std::string BundleJsonObject::Key(std::string_view key) {
  const nlohmann::json* member = Member(key);
  if (value_ == nullptr) return {};
  if (member == nullptr) {
    Problem(PathOf(key), "is missing (a text key is expected)");
    return {};
  }
  return KeyValue(*member, PathOf(key));
}

std::string BundleJsonObject::Picture(std::string_view key) {
  const nlohmann::json* member = Member(key);
  if (value_ == nullptr) return {};
  if (member == nullptr) {
    Problem(PathOf(key), "is missing (a picture path is expected)");
    return {};
  }
  return PictureValue(*member, PathOf(key));
}

std::string BundleJsonObject::PictureValue(const nlohmann::json& value, const std::string& path) {
  if (!value.is_string()) {
    Problem(path, "must be a picture path (a string), not " + TypeName(value));
    return {};
  }
  std::string text = value.get<std::string>();
  if (!BundleFiles::IsSafePath(text)) {
    Problem(path, "\"" + text +
                      "\" is not a path inside the bundle (relative, \"/\" between "
                      "folders, no \"..\")");
  }
  return text;
}

double BundleJsonObject::Number(std::string_view key, double min, double max) {
  const nlohmann::json* member = Member(key);
  if (value_ == nullptr) return min;
  if (member == nullptr) {
    Problem(PathOf(key), "is missing (a number is expected)");
    return min;
  }
  if (!member->is_number()) {
    Problem(PathOf(key), "must be a number, not " + TypeName(*member));
    return min;
  }
  double value = member->get<double>();
  if (!(value >= min && value <= max)) {
    Problem(PathOf(key), "is " + FloatText(value) + ", " +
                             (value > max ? "too large" : "too small") + " (outside " +
                             FloatText(min) + " to " + FloatText(max) + ")");
    return min;
  }
  return value;
}

double BundleJsonObject::NumberOr(std::string_view key, double fallback, double min, double max) {
  const nlohmann::json* member = Member(key);
  if (member == nullptr) return fallback;
  double value = Number(key, min, max);
  return member->is_number() && value >= min && value <= max ? value : fallback;
}

std::int32_t BundleJsonObject::IntegerOr(std::string_view key, std::int32_t fallback,
                                         std::int64_t min, std::int64_t max) {
  if (Member(key) == nullptr) return fallback;
  const std::size_t reported = problems_->size();
  const std::int32_t value = Integer(key, min, max);
  return problems_->size() == reported ? value : fallback;
}

std::int32_t BundleJsonObject::Integer(std::string_view key, std::int64_t min, std::int64_t max) {
  const nlohmann::json* member = Member(key);
  if (value_ == nullptr) return static_cast<std::int32_t>(min);
  if (member == nullptr) {
    Problem(PathOf(key), "is missing (a whole number is expected)");
    return static_cast<std::int32_t>(min);
  }
  if (!member->is_number()) {
    Problem(PathOf(key), "must be a whole number, not " + TypeName(*member));
    return static_cast<std::int32_t>(min);
  }
  // The reader keeps numbers beyond 64 bits, and any written with a point or an exponent, as
  // floating point: 3.0 and 1e3 are whole numbers, 1e30 a whole number too large.
  int order = 0;  // below, within or above the range
  std::int64_t value = 0;
  if (member->is_number_unsigned()) {
    const auto unsigned_value = member->get<std::uint64_t>();
    if (max < 0 || unsigned_value > static_cast<std::uint64_t>(max)) {
      order = 1;
    } else {
      value = static_cast<std::int64_t>(unsigned_value);
    }
  } else if (member->is_number_integer()) {
    value = member->get<std::int64_t>();
  } else {
    const double number = member->get<double>();
    if (number != std::trunc(number)) {
      Problem(PathOf(key), "must be a whole number, not a fraction (" + FloatText(number) + ")");
      return static_cast<std::int32_t>(min);
    }
    if (number < static_cast<double>(min)) {
      order = -1;
    } else if (number > static_cast<double>(max)) {
      order = 1;
    } else {
      value = static_cast<std::int64_t>(number);
    }
  }
  if (order == 0 && value < min) order = -1;
  if (order == 0 && value > max) order = 1;
  if (order != 0) {
    const std::string shown =
        member->is_number_float() ? FloatText(member->get<double>()) : member->dump();
    Problem(PathOf(key), "is " + shown + ", " + (order > 0 ? "too large" : "too small") +
                             " (outside " + std::to_string(min) + " to " + std::to_string(max) +
                             ")");
    return static_cast<std::int32_t>(min);
  }
  return static_cast<std::int32_t>(value);
}

Color BundleJsonObject::Colour(std::string_view key) {
  const nlohmann::json* member = Member(key);
  if (value_ == nullptr) return {};
  if (member == nullptr) {
    Problem(PathOf(key), "is missing (a colour \"#RRGGBB\" or \"#RRGGBBAA\" is expected)");
    return {};
  }
  std::optional<Color> colour;
  if (member->is_string()) colour = ParseColour(member->get<std::string>());
  if (!colour) {
    Problem(PathOf(key), "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not " +
                             (member->is_string() ? member->dump() : TypeName(*member)));
    return {};
  }
  return *colour;
}

Vector2 BundleJsonObject::Point(std::string_view key) {
  const nlohmann::json* member = Member(key);
  if (value_ == nullptr) return {};
  if (member == nullptr) {
    Problem(PathOf(key), "is missing (a point [x, y] is expected)");
    return {};
  }
  if (!member->is_array() || member->size() != 2 || !(*member)[0].is_number() ||
      !(*member)[1].is_number()) {
    Problem(PathOf(key), "must be a point [x, y] of two numbers");
    return {};
  }
  return {(*member)[0].get<float>(), (*member)[1].get<float>()};
}

BundleJsonObject BundleJsonObject::OptionalObject(std::string_view key) {
  return BundleJsonObject(Member(key), PathOf(key), file_, *problems_);
}

bool BundleJsonObject::Has(std::string_view key) { return Member(key) != nullptr; }

Color BundleJsonObject::ColourOr(std::string_view key, Color fallback) {
  if (value_ == nullptr || !value_->contains(key)) {
    read_.emplace(key);
    return fallback;
  }
  return Colour(key);
}

bool BundleJsonObject::BoolOr(std::string_view key, bool fallback) {
  const nlohmann::json* member = Member(key);
  if (member == nullptr) return fallback;
  if (!member->is_boolean()) {
    Problem(PathOf(key), "must be true or false, not " + TypeName(*member));
    return fallback;
  }
  return member->get<bool>();
}

BundleJsonObject BundleJsonObject::Object(std::string_view key) {
  const nlohmann::json* member = Member(key);
  if (value_ != nullptr && member == nullptr) {
    Problem(PathOf(key), "is missing (an object is expected)");
  }
  return BundleJsonObject(member, PathOf(key), file_, *problems_);
}

const nlohmann::json* BundleJsonObject::Array(std::string_view key) {
  const nlohmann::json* member = Member(key);
  if (value_ == nullptr) return nullptr;
  if (member == nullptr) {
    Problem(PathOf(key), "is missing (an array is expected)");
    return nullptr;
  }
  if (!member->is_array()) {
    Problem(PathOf(key), "must be an array, not " + TypeName(*member));
    return nullptr;
  }
  return member;
}

void BundleJsonObject::ReportUnknownMembers() {
  if (value_ == nullptr) return;
  for (const auto& [name, member] : value_->items()) {
    if (!read_.contains(name)) Problem(PathOf(name), "is not a known member here");
  }
}

std::vector<std::string> BundleJsonObject::UnreadMembers() const {
  std::vector<std::string> names;
  if (value_ == nullptr || !value_->is_object()) return names;
  for (const auto& [name, member] : value_->items()) {
    if (!read_.contains(name)) names.push_back(name);
  }
  return names;
}

}  // namespace hv
