/*
 * Turns the progress record into JSON text and back. Writing joins the entries, each serialised by
 * EntryJson, between two fixed pieces of text. Reading accepts missing data as untouched progress
 * but turns any malformed value into an exception, which FromJson catches and returns as nullopt
 * with a reason.
 */
#include "content/interest_points_data.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace hv {
namespace {

// Ordered so that the keys come out in field order.
using Json = nlohmann::ordered_json;

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A missing key leaves the field at its default. A value of the wrong type makes get_to throw,
// which ends the whole read in FromJson.
template <class T>
void ReadField(const Json& entry, const char* key, T& field) {
  auto it = entry.find(key);
  if (it != entry.end()) it->get_to(field);
}

// Only a whole number in range: a cast from anything else would be a guess.
void ReadId(const Json& entry, std::int32_t& id) {
  auto it = entry.find("_id");
  if (it == entry.end()) return;
  if (!it->is_number_integer()) throw std::invalid_argument("an \"_id\" is not an integer");
  // The library stores non-negative parsed integers as unsigned, so each kind is compared in its
  // own type and a huge value cannot wrap into range. 2147483647 and -2147483648 pass; 2147483648
  // is refused.
  if (it->is_number_unsigned()
          ? it->get<std::uint64_t>() > INT32_MAX
          : it->get<std::int64_t>() < INT32_MIN || it->get<std::int64_t>() > INT32_MAX) {
    throw std::invalid_argument("an \"_id\" is out of range");
  }
  id = it->get<std::int32_t>();
}

InterestPointData EntryFromJson(const Json& entry) {
  if (!entry.is_object()) throw std::invalid_argument("an entry is not an object");
  InterestPointData data;
  ReadId(entry, data._id);
  ReadField(entry, "_introductionVisited", data._introductionVisited);
  ReadField(entry, "_documentVisited", data._documentVisited);
  ReadField(entry, "_360Visited", data._360Visited);
  ReadField(entry, "_gameVisited", data._gameVisited);
  ReadField(entry, "_gameCompleted", data._gameCompleted);
  return data;
}

}  // namespace

std::string InterestPointsData::EntryJson(const InterestPointData& data) {
  // Created as an object explicitly, since get_ref to the object type throws on a default, null
  // value.
  Json entry(Json::value_t::object);
  // The ordered map keeps insertion order, so the order of these calls is the order of the keys in
  // the file.
  auto& fields = entry.get_ref<Json::object_t&>();
  fields.emplace("_id", data._id);
  fields.emplace("_introductionVisited", data._introductionVisited);
  fields.emplace("_documentVisited", data._documentVisited);
  fields.emplace("_360Visited", data._360Visited);
  fields.emplace("_gameVisited", data._gameVisited);
  fields.emplace("_gameCompleted", data._gameCompleted);
  return entry.dump();
}

std::string InterestPointsData::ToJson() const {
  std::string text(kTextBegin);
  for (std::size_t i = 0; i < _interestPoints.size(); ++i) {
    if (i > 0) text += ',';
    text += EntryJson(_interestPoints[i]);
  }
  text += kTextEnd;
  return text;
}

std::optional<InterestPointsData> InterestPointsData::FromJson(std::string_view text,
                                                               std::string* error) {
  InterestPointsData record;
  // Blank text is not valid JSON and would make the parser throw, so it is answered beforehand
  // with an empty record.
  if (IsBlank(text)) return record;
  try {
    const Json root = Json::parse(text);
    if (!root.is_object()) throw std::invalid_argument("the text is not an object");
    auto array = root.find("_interestPoints");
    if (array == root.end() || array->is_null()) return record;
    if (!array->is_array()) throw std::invalid_argument("\"_interestPoints\" is not an array");
    record._interestPoints.reserve(array->size());
    // One bad entry rejects the whole record; no partly read list is returned.
    for (const Json& entry : *array) record._interestPoints.push_back(EntryFromJson(entry));
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  return record;
}

}  // namespace hv
