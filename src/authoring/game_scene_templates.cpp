/*
 * Maps the name of a game kind to the function that builds its scene, through a table fixed at
 * compile time.
 */
#include "authoring/game_scene_templates.h"

#include <array>

#include "authoring/quiz_scene_template.h"

namespace hv {
namespace {

constexpr std::array kTemplates = {
    GameSceneTemplate{"quiz", &QuizSceneTemplate::Build},
};

}  // namespace

std::span<const GameSceneTemplate> GameSceneTemplates::All() { return kTemplates; }

const GameSceneTemplate* GameSceneTemplates::Find(std::string_view kind) {
  for (const GameSceneTemplate& t : kTemplates) {
    // Points into the static table, so the caller may keep it and must not delete it.
    if (t.kind == kind) return &t;
  }
  return nullptr;
}

}  // namespace hv
