#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/bundle/visit_bundle.h"
#include "platform/core/vector2.h"

namespace hv {

class BundleJsonObject;
class ContentGame;
class Scene;
class VisitAssets;

// A text key or picture that a game's parameters name, with its JSON path inside "parameters"
// ("answer_keys[1]"), so the check can say where it comes from.
struct GameParameterUse {
  std::string value;
  std::string path;
};

// A problem that a kind finds in its parameters once their pictures are decoded, with its JSON
// path inside "parameters".
struct GameParameterProblem {
  std::string path;
  std::string message;
};

// The size in pixels of a bundle picture, or nothing when it does not decode (reported apart).
using PictureSizeOf = std::function<std::optional<Vector2>(const std::string& path)>;

// One kind of game, described in one place: how it reads and checks its "parameters" (text
// keys, pictures, and whatever would make the game impossible to win), which keys and pictures
// its scene shows, and how its scene is built. Each kind lives in its game's folder, under
// kind/, and has one line in the table of GameKinds.
class GameKind {
 public:
  virtual ~GameKind() = default;

  // The value of "kind" in visit.json.
  virtual std::string_view Name() const = 0;

  // Reads `parameters` (present), reporting every problem with its path through it; its
  // unknown members are reported by the caller. Returns null only when nothing usable is left.
  virtual std::shared_ptr<const GameParameters> Read(BundleJsonObject& parameters) const = 0;

  virtual std::vector<GameParameterUse> TextKeys(const GameParameters& parameters) const = 0;
  virtual std::vector<GameParameterUse> Pictures(const GameParameters& parameters) const = 0;
  // The pictures it draws over others, which must have transparent pixels to let those show
  // through; judged from the decoded picture, as a file name says nothing of it.
  virtual std::vector<GameParameterUse> TransparentPictures(
      const GameParameters& /*parameters*/) const {
    return {};
  }
  // The sound files its scene plays; the assets read them into clips.
  virtual std::vector<GameParameterUse> Sounds(const GameParameters& /*parameters*/) const {
    return {};
  }

  // What can be checked only against the decoded pictures, such as points placed on one.
  virtual std::vector<GameParameterProblem> CheckOnPictures(
      const GameParameters& /*parameters*/, const PictureSizeOf& /*size_of*/) const {
    return {};
  }

  // Builds the game's scene. `game.parameters` is what Read returned (never null here);
  // pictures are the assets' sprites and textures, decoded from Pictures().
  virtual void BuildScene(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                          ContentGame* content) const = 0;
};

// The usual base of a kind: it hands each call its own parameter type.
// Logged when a game's parameters are not its kind's: its scene is left empty.
void LogWrongParameters(const BundleGame& game);

template <typename Parameters>
class TypedGameKind : public GameKind {
 public:
  // Parameters of another kind (a game edited in code after it was read) are refused, not
  // reinterpreted.
  std::vector<GameParameterUse> TextKeys(const GameParameters& parameters) const final {
    const auto* own = dynamic_cast<const Parameters*>(&parameters);
    return own ? TextKeysOf(*own) : std::vector<GameParameterUse>{};
  }
  std::vector<GameParameterUse> Pictures(const GameParameters& parameters) const final {
    const auto* own = dynamic_cast<const Parameters*>(&parameters);
    return own ? PicturesOf(*own) : std::vector<GameParameterUse>{};
  }
  std::vector<GameParameterUse> TransparentPictures(const GameParameters& parameters) const final {
    const auto* own = dynamic_cast<const Parameters*>(&parameters);
    return own ? TransparentPicturesOf(*own) : std::vector<GameParameterUse>{};
  }
  std::vector<GameParameterUse> Sounds(const GameParameters& parameters) const final {
    const auto* own = dynamic_cast<const Parameters*>(&parameters);
    return own ? SoundsOf(*own) : std::vector<GameParameterUse>{};
  }
  std::vector<GameParameterProblem> CheckOnPictures(const GameParameters& parameters,
                                                    const PictureSizeOf& size_of) const final {
    const auto* own = dynamic_cast<const Parameters*>(&parameters);
    return own ? CheckOnPicturesOf(*own, size_of) : std::vector<GameParameterProblem>{};
  }
  void BuildScene(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                  ContentGame* content) const final {
    const auto* own = dynamic_cast<const Parameters*>(game.parameters.get());
    if (own == nullptr) {
      LogWrongParameters(game);
      return;
    }
    Build(scene, assets, game, *own, content);
  }

 protected:
  virtual std::vector<GameParameterUse> TextKeysOf(const Parameters& parameters) const = 0;
  virtual std::vector<GameParameterUse> PicturesOf(const Parameters&) const { return {}; }
  virtual std::vector<GameParameterUse> TransparentPicturesOf(const Parameters&) const {
    return {};
  }
  virtual std::vector<GameParameterUse> SoundsOf(const Parameters&) const { return {}; }
  virtual std::vector<GameParameterProblem> CheckOnPicturesOf(const Parameters&,
                                                              const PictureSizeOf&) const {
    return {};
  }
  virtual void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                     const Parameters& parameters, ContentGame* content) const = 0;
};

}  // namespace hv
