#pragma once

#include <span>
#include <string_view>

namespace hv {

class ContentGame;
class Scene;
class VisitAssets;
struct BundleGame;

// The scene template of each game kind: what builds the scene of one game content from its
// parameters. A new kind adds its template here, beside its row in the bundle's game kinds.
struct GameSceneTemplate {
  std::string_view kind;
  void (*build)(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                ContentGame* content);
};

class GameSceneTemplates {
 public:
  static std::span<const GameSceneTemplate> All();
  // nullptr for a kind without a template.
  static const GameSceneTemplate* Find(std::string_view kind);
};

}  // namespace hv
