#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/system/result.h"

namespace hv {

// The typed values behind a preference store, and their JSON form
// ({"Language":"french","QualityMode":1,"FontPercentage":1.5}). Integers and floats stay apart
// in JSON because floats are always written with a fraction or an exponent.
class PreferenceMap {
 public:
  using Value = std::variant<int, float, std::string>;

  bool Has(const std::string& key) const { return values_.contains(key); }
  int GetInt(const std::string& key, int default_value) const;
  float GetFloat(const std::string& key, float default_value) const;
  std::string GetString(const std::string& key, const std::string& default_value) const;
  void Set(const std::string& key, Value value) { values_[key] = std::move(value); }
  void Delete(const std::string& key) { values_.erase(key); }
  const std::map<std::string, Value>& Values() const { return values_; }

  std::string ToJson() const;
  // Reads the JSON form; fails when the text is not a JSON object. Entries of other types (or
  // floats that cannot be kept) are skipped, each named in `skipped`.
  static Result<PreferenceMap> FromJson(std::string_view text, std::vector<std::string>* skipped);

 private:
  std::map<std::string, Value> values_;
};

}  // namespace hv
