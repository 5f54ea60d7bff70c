#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "authoring/bundle/bundle_json_object.h"
#include "authoring/bundle/game_kind.h"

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

// Expects exactly one problem, at `path`, whose message holds `message`.
inline void ExpectOneProblem(const BundleProblems& problems, const std::string& path,
                             const std::string& message) {
  std::string all;
  for (const BundleProblem& problem : problems) all += problem.ToString() + "\n";
  ASSERT_EQ(problems.size(), 1u) << all;
  EXPECT_EQ(problems[0].path, path);
  EXPECT_THAT(problems[0].message, ::testing::HasSubstr(message));
}

}  // namespace hv::test
