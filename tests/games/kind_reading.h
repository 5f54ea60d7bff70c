#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "authoring/bundle_json_object.h"
#include "authoring/game_kind.h"

namespace hv::test {

// Reads `parameters` as the bundle loader hands them to `kind`, at "game.parameters",
// unknown members reported too: the problems, and in `out` what the kind read.
inline BundleProblems ReadKindParameters(const GameKind& kind, const nlohmann::json& parameters,
                                         std::shared_ptr<const GameParameters>* out = nullptr) {
  BundleProblems problems;
  BundleJsonObject object(&parameters, "game.parameters", "visit.json", problems);
  auto read = kind.Read(object);
  object.ReportUnknownMembers();
  if (out) *out = read;
  return problems;
}

}  // namespace hv::test
