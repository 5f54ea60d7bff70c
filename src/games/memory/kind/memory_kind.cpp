#include "games/memory/kind/memory_kind.h"

#include <algorithm>

#include "authoring/bundle/bundle_json_object.h"
#include "games/memory/kind/memory_board_layout.h"
#include "games/memory/kind/memory_scene_builder.h"
#include "games/timer/timer_ui.h"

namespace hv {

const MemoryKind& MemoryKind::Instance() {
  // Built on the first call and shared by later ones.
  static const MemoryKind kind;
  return kind;
}

std::shared_ptr<const GameParameters> MemoryKind::Read(BundleJsonObject& parameters) const {
  auto memory = std::make_shared<MemoryParameters>();
  memory->introduction_key = parameters.Key("introduction_key");
  memory->fail_key = parameters.Key("fail_key");
  memory->end_key = parameters.Key("end_key");
  bool pairs_ok = false;
  if (const nlohmann::json* pairs = parameters.Array("pairs")) {
    for (std::size_t i = 0; i < pairs->size(); ++i) {
      const std::string path = parameters.PathOf("pairs", i);
      std::string picture = parameters.PictureValue((*pairs)[i], path);
      // Two pairs of one picture would make four cards that all match.
      auto same = std::find(memory->pairs.begin(), memory->pairs.end(), picture);
      if (!picture.empty() && same != memory->pairs.end()) {
        parameters.Problem(
            path,
            "is the same picture as " +
                parameters.PathOf("pairs", static_cast<std::size_t>(same - memory->pairs.begin())));
      }
      memory->pairs.push_back(std::move(picture));
    }
    pairs_ok = pairs->size() >= kMinPairs && pairs->size() <= kMaxPairs;
    if (!pairs_ok) {
      parameters.Problem(parameters.PathOf("pairs"),
                         "needs " + std::to_string(kMinPairs) + " to " + std::to_string(kMaxPairs) +
                             " pairs, has " + std::to_string(pairs->size()));
    }
  }
  if (parameters.Has("face_keys")) {
    if (const nlohmann::json* faces = parameters.Array("face_keys")) {
      for (std::size_t i = 0; i < faces->size(); ++i) {
        memory->face_keys.push_back(
            parameters.KeyValue((*faces)[i], parameters.PathOf("face_keys", i)));
      }
      // A face without its words, or words without a face, would be read for the wrong card.
      if (faces->size() != memory->pairs.size()) {
        parameters.Problem(parameters.PathOf("face_keys"),
                           "needs one text key per pair (" + std::to_string(memory->pairs.size()) +
                               "), has " + std::to_string(faces->size()));
      }
    }
  }
  memory->card_back = parameters.Picture("card_back");
  // Without a good count of pairs, the columns are held to their own bound only: a bound made
  // from a refused count would be a second, misleading problem.
  const int cards = static_cast<int>(memory->pairs.size()) * 2;
  const std::size_t before = parameters.problems().size();
  memory->columns =
      parameters.Integer("columns", 1, pairs_ok ? std::min(kMaxColumns, cards) : kMaxColumns);
  if (pairs_ok && parameters.problems().size() == before) {
    const Vector2 card = MemoryBoardLayout(cards, memory->columns).CardPixels();
    if (std::min(card.x, card.y) < MemoryBoardLayout::kMinCardPixels) {
      parameters.Problem(parameters.PathOf("columns"),
                         std::to_string(cards) + " cards in " + std::to_string(memory->columns) +
                             (memory->columns == 1 ? " column" : " columns") + " come out " +
                             std::to_string(static_cast<int>(card.x)) + " × " +
                             std::to_string(static_cast<int>(card.y)) +
                             " pixels on the reference screen, under " +
                             std::to_string(static_cast<int>(MemoryBoardLayout::kMinCardPixels)) +
                             " a side: too small to tap; lay them out in more columns");
    }
  }
  memory->time_limit = parameters.Integer("time_limit", 1, TimerUI::kMaxTime);
  if (const nlohmann::json* digits = parameters.Array("digits")) {
    if (digits->size() != 10) {
      parameters.Problem(
          parameters.PathOf("digits"),
          "needs one entry per digit value 0 to 9, has " + std::to_string(digits->size()));
    }
    for (std::size_t d = 0; d < digits->size(); ++d) {
      const std::string path = parameters.PathOf("digits", d);
      const nlohmann::json& frames = (*digits)[d];
      std::vector<std::string> pictures;
      if (!frames.is_array()) {
        parameters.Problem(
            path, "must be an array of pictures, not " + BundleJsonObject::TypeName(frames));
      } else {
        for (std::size_t f = 0; f < frames.size(); ++f) {
          pictures.push_back(
              parameters.PictureValue(frames[f], path + "[" + std::to_string(f) + "]"));
        }
        if (frames.size() < kMinDigitFrames) {
          parameters.Problem(path, "needs at least " + std::to_string(kMinDigitFrames) +
                                       " pictures (the third shows the digit at rest), has " +
                                       std::to_string(frames.size()));
        }
      }
      memory->digits.push_back(std::move(pictures));
    }
  }
  return memory;
}

std::vector<GameParameterUse> MemoryKind::TextKeysOf(const MemoryParameters& memory) const {
  std::vector<GameParameterUse> keys = {{memory.introduction_key, "introduction_key"},
                                        {memory.fail_key, "fail_key"},
                                        {memory.end_key, "end_key"}};
  for (std::size_t i = 0; i < memory.face_keys.size(); ++i) {
    keys.push_back({memory.face_keys[i], "face_keys[" + std::to_string(i) + "]"});
  }
  return keys;
}

std::vector<GameParameterUse> MemoryKind::PicturesOf(const MemoryParameters& memory) const {
  std::vector<GameParameterUse> pictures;
  for (std::size_t i = 0; i < memory.pairs.size(); ++i) {
    pictures.push_back({memory.pairs[i], "pairs[" + std::to_string(i) + "]"});
  }
  pictures.push_back({memory.card_back, "card_back"});
  for (std::size_t d = 0; d < memory.digits.size(); ++d) {
    for (std::size_t f = 0; f < memory.digits[d].size(); ++f) {
      // The label repeats the JSON path, for example digits[3][0] for the first picture of digit
      // 3.
      pictures.push_back(
          {memory.digits[d][f], "digits[" + std::to_string(d) + "][" + std::to_string(f) + "]"});
    }
  }
  return pictures;
}

void MemoryKind::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                       const MemoryParameters& memory, ContentGame* content) const {
  MemorySceneBuilder::Build(scene, assets, game, memory, content);
}

}  // namespace hv
