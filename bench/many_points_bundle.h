#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle/embedded_bundle_files.h"

// Where the repeated points sit on the demo's map: a grid of `columns`, from `x`, `y`, one point
// every `dx`, `dy` pixels of the map picture.
struct PointGrid {
  int columns = 40;
  int x = 20, y = 40;
  int dx = 11, dy = 14;
};

// The demo's files under `root`, with `count` interest points: the demo's own, repeated with new
// numbers and game scenes, laid out in `grid` over its map.
inline void WriteManyPointsBundle(const std::filesystem::path& root, int count, PointGrid grid) {
  for (const hv::EmbeddedFile& file : hv::EmbeddedDemoFiles()) {
    const std::filesystem::path target = root / std::filesystem::path(std::string(file.path));
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << file.bytes;
  }
  nlohmann::json visit = nlohmann::json::parse(*hv::DemoBundleFiles().Read("visit.json"));
  const nlohmann::json demo_points = visit["interest_points"];
  nlohmann::json points = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    nlohmann::json point = demo_points[static_cast<std::size_t>(i) % demo_points.size()];
    point["number"] = i + 1;
    point["game"]["scene"] = "Game " + std::to_string(i + 1);
    point["map_position"] = {grid.x + (i % grid.columns) * grid.dx,
                             grid.y + (i / grid.columns) * grid.dy};
    points.push_back(std::move(point));
  }
  visit["interest_points"] = std::move(points);
  std::ofstream(root / "visit.json", std::ios::binary) << visit.dump(1);
}
