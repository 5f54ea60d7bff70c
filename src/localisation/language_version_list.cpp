#include "localisation/language_version_list.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace hv {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxQuoted = 60;

// Server text in a warning: escaped to ASCII so no control character reaches the log, and cut
// short so a huge value cannot flood it. Escaping first keeps the cut off any UTF-8 sequence.
std::string Quote(const json& value) {
  std::string text = value.dump(-1, ' ', true, json::error_handler_t::replace);
  if (text.size() > kMaxQuoted) {
    text.resize(kMaxQuoted);
    text += "...";
  }
  return text;
}

std::string Where(std::size_t index) { return "Version list entry " + std::to_string(index); }

bool ReadVersion(const json& value, std::int32_t& version) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(kMax)) return false;
    version = static_cast<std::int32_t>(v);
    return true;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v < kMin || v > kMax) return false;
    version = static_cast<std::int32_t>(v);
    return true;
  }
  return false;
}

}  // namespace

LanguageVersionList LanguageVersionList::Parse(std::string_view body,
                                               std::span<const std::string_view> known_names) {
  LanguageVersionList list;
  auto warn = [&list](std::string text) { list.warnings_.push_back(std::move(text)); };

  // The JSON reader takes a NUL byte for the end of the text and would accept what follows it;
  // JSON has no place for a raw NUL, so the body is refused outright.
  if (const auto nul = body.find('\0'); nul != std::string_view::npos) {
    warn("Version list is not JSON: NUL byte at byte " + std::to_string(nul + 1));
    return list;
  }
  json document;
  try {
    document = json::parse(body);
  } catch (const json::parse_error& error) {
    warn("Version list is not JSON: syntax error at byte " + std::to_string(error.byte));
    return list;
  } catch (const json::exception&) {
    // Numbers too large even for a double land here rather than in parse_error.
    warn("Version list is not JSON: a number is out of range");
    return list;
  }
  if (!document.is_object()) {
    warn("Version list is not a JSON object");
    return list;
  }
  const auto languages = document.find("languages");
  if (languages == document.end()) return list;  // offers no language
  if (!languages->is_array()) {
    warn("Version list \"languages\" is not an array");
    return list;
  }

  for (std::size_t i = 0; i < languages->size(); ++i) {
    const json& item = (*languages)[i];
    if (!item.is_object()) {
      warn(Where(i) + " is not an object");
      continue;
    }
    const auto name = item.find("name");
    if (name == item.end() || !name->is_string()) {
      warn(Where(i) + " has no name");
      continue;
    }
    const auto& text = name->get_ref<const std::string&>();
    if (std::find(known_names.begin(), known_names.end(), text) == known_names.end()) {
      warn(Where(i) + " names an unknown language: " + Quote(*name));
      continue;
    }
    const bool repeated = std::any_of(list.entries_.begin(), list.entries_.end(),
                                      [&text](const Entry& entry) { return entry.name == text; });
    if (repeated) {
      warn(Where(i) + " repeats the language " + text);
      continue;
    }
    std::int32_t version = 0;  // a missing or null version reads as 0
    const auto value = item.find("version");
    if (value != item.end() && !value->is_null() && !ReadVersion(*value, version)) {
      warn(Where(i) + " (" + text +
           ") has a version that is not a 32-bit integer: " + Quote(*value));
      continue;
    }
    list.entries_.push_back({text, version});
  }
  return list;
}

}  // namespace hv
