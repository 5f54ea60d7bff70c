#include "games/tree/kind/tree_kind.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "authoring/bundle/bundle_json_object.h"
#include "games/tree/kind/tree_scene_builder.h"

namespace hv {

const TreeKind& TreeKind::Instance() {
  static const TreeKind kind;
  return kind;
}

std::shared_ptr<const GameParameters> TreeKind::Read(BundleJsonObject& parameters) const {
  auto tree = std::make_shared<TreeParameters>();
  tree->introduction_key = parameters.Key("introduction_key");
  tree->end_key = parameters.Key("end_key");
  tree->picture = parameters.Picture("picture");
  tree->right_mark = parameters.Picture("right_mark");
  tree->wrong_mark = parameters.Picture("wrong_mark");
  tree->movable = parameters.BoolOr("movable", true);

  if (const nlohmann::json* words = parameters.Array("words")) {
    for (std::size_t i = 0; i < words->size(); ++i) {
      const std::string path = parameters.PathOf("words", i);
      std::string key = parameters.KeyValue((*words)[i], path);
      // Two copies of a word could not be told apart by the slots.
      if (!key.empty() &&
          std::find(tree->words.begin(), tree->words.end(), key) != tree->words.end()) {
        parameters.Problem(path, "\"" + key + "\" is listed twice");
        continue;
      }
      tree->words.push_back(std::move(key));
    }
    if (words->size() > kMaxWords) {
      parameters.Problem(parameters.PathOf("words"), "has " + std::to_string(words->size()) +
                                                         " words: at most " +
                                                         std::to_string(kMaxWords) + " fit");
    }
  }

  if (const nlohmann::json* slots = parameters.Array("slots")) {
    std::map<std::string, std::size_t> expected;
    std::map<std::pair<float, float>, std::size_t> placed;  // good positions, by first slot
    for (std::size_t i = 0; i < slots->size(); ++i) {
      BundleJsonObject slot(&(*slots)[i], parameters.PathOf("slots", i), parameters.file(),
                            parameters.problems());
      const std::size_t before = parameters.problems().size();
      TreeParameters::Slot read{slot.Point("position"), slot.Key("word")};
      const bool position_ok = parameters.problems().size() == before;
      slot.ReportUnknownMembers();
      // Two slots at one point: the word dropped there would always go to the top one.
      if (position_ok) {
        if (auto [it, added] = placed.emplace(std::pair{read.position.x, read.position.y}, i);
            !added) {
          slot.Problem(slot.PathOf("position"),
                       "is the position of slots[" + std::to_string(it->second) +
                           "]: one slot would hide the other, and the game could not be won");
        }
      }
      if (!read.word.empty()) {
        if (std::find(tree->words.begin(), tree->words.end(), read.word) == tree->words.end()) {
          slot.Problem(
              slot.PathOf("word"),
              "\"" + read.word + "\" is not among the words: the slot could never be right");
        } else if (auto [it, inserted] = expected.emplace(read.word, i); !inserted) {
          slot.Problem(slot.PathOf("word"), "\"" + read.word + "\" is already expected by slots[" +
                                                std::to_string(it->second) +
                                                "]: one word cannot fill two slots");
        }
      }
      tree->slots.push_back(std::move(read));
    }
    if (slots->empty()) parameters.Problem(parameters.PathOf("slots"), "needs at least one slot");
  }
  return tree;
}

// Slot words are not listed separately: Read reports any that is not among the words, which are
// all listed here.
std::vector<GameParameterUse> TreeKind::TextKeysOf(const TreeParameters& tree) const {
  std::vector<GameParameterUse> keys = {{tree.introduction_key, "introduction_key"},
                                        {tree.end_key, "end_key"}};
  for (std::size_t i = 0; i < tree.words.size(); ++i) {
    keys.push_back({tree.words[i], "words[" + std::to_string(i) + "]"});
  }
  return keys;
}

std::vector<GameParameterUse> TreeKind::PicturesOf(const TreeParameters& tree) const {
  return {
      {tree.picture, "picture"}, {tree.right_mark, "right_mark"}, {tree.wrong_mark, "wrong_mark"}};
}

std::vector<GameParameterProblem> TreeKind::CheckOnPicturesOf(const TreeParameters& tree,
                                                              const PictureSizeOf& size_of) const {
  std::vector<GameParameterProblem> problems;
  const std::optional<Vector2> size = size_of(tree.picture);
  if (!size) return problems;
  for (std::size_t i = 0; i < tree.slots.size(); ++i) {
    const Vector2 position = tree.slots[i].position;
    if (position.x < 0 || position.y < 0 || position.x > size->x || position.y > size->y) {
      problems.push_back({"slots[" + std::to_string(i) + "].position",
                          "is off the tree picture (" + std::to_string(static_cast<int>(size->x)) +
                              " × " + std::to_string(static_cast<int>(size->y)) +
                              " pixels); positions are pixels from its top-left corner"});
    }
  }
  return problems;
}

void TreeKind::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                     const TreeParameters& tree, ContentGame* content) const {
  TreeSceneBuilder::Build(scene, assets, game, tree, content);
}

}  // namespace hv
