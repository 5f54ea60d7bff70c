#include "platform/storage/preference_map.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace hv {
namespace {
// Held as 64-bit values so that a number from JSON is compared before it is narrowed to int.
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
}  // namespace

int PreferenceMap::GetInt(const std::string& key, int default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  // get_if gives null for another type, so a key holding 1.5f yields the default here, not 1.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : default_value;
}

float PreferenceMap::GetFloat(const std::string& key, float default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : default_value;
}

std::string PreferenceMap::GetString(const std::string& key,
                                     const std::string& default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : default_value;
}

// Widening a float to double is exact, so a saved float reads back as the same float.
std::string PreferenceMap::ToJson() const {
  // Starting from an object makes an empty map come out as "{}" and not "null", which FromJson
  // would reject.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) {
      json[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      // JSON has no infinities or NaN; such a value lives for the run but is not saved.
      if (std::isfinite(*f)) json[key] = static_cast<double>(*f);
    } else {
      json[key] = std::get<std::string>(value);
    }
  }
  // Replace bad UTF-8 in keys or strings instead of throwing: a setting must never crash a save.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

Result<PreferenceMap> PreferenceMap::FromJson(std::string_view text,
                                              std::vector<std::string>* skipped) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return Result<PreferenceMap>::Failure("not valid JSON");
  if (!json.is_object()) return Result<PreferenceMap>::Failure("not a JSON object");
  PreferenceMap map;
  for (const auto& [key, value] : json.items()) {
    if (value.is_number_unsigned()) {
      if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kIntMax)) {
        map.Set(key, static_cast<int>(value.get<std::uint64_t>()));
        continue;
      }
    } else if (value.is_number_integer()) {
      const std::int64_t wide = value.get<std::int64_t>();
      if (wide >= kIntMin && wide <= kIntMax) {
        map.Set(key, static_cast<int>(wide));
        continue;
      }
    } else if (value.is_number_float()) {
      const double d = value.get<double>();
      if (std::fabs(d) <= std::numeric_limits<float>::max()) {
        map.Set(key, static_cast<float>(d));
        continue;
      }
    } else if (value.is_string()) {
      map.Set(key, value.get<std::string>());
      continue;
    }
    if (skipped) skipped->push_back(key);
  }
  return map;
}

}  // namespace hv
