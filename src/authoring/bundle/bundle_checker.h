#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/picture_decoder.h"

namespace hv {

// Everything that must hold for a bundle to run, beyond "visit.json" reading well: each text
// key the app or the bundle uses has a text in every language file, no language file defines a
// key twice, every picture exists inside the bundle, decodes and fits a phone's textures
// (panoramas twice as wide as high, map positions on the map, the pictures a game draws over
// others transparent, all of them together within kMaxPictureBytes), every sound exists and
// decodes, every font of theme.fonts reads safely, interest point numbers and game scenes are
// unique, and no game scene takes the name of one of the app's own scenes. Pictures are checked one
// at a time and only their sizes are kept.
class BundleChecker {
 public:
  // The widest and highest picture, in pixels, that phones' graphics take as one texture.
  static constexpr int kMaxPictureSide = PictureDecoder::kMaxSide;
  // The decoded pictures of a bundle, four bytes a pixel: a run holds all of them from its
  // start, and a phone gives an app a few hundred megabytes in all.
  static constexpr std::size_t kMaxPictureBytes = std::size_t{256} << 20;

  // Loads and checks; the loader's problems come first.
  static BundleProblems Check(const BundleFiles& files);
  // Checks an already loaded bundle, adding to its problems.
  static BundleProblems Check(const BundleFiles& files, const LoadedBundle& loaded);
  // What keeps a loaded bundle from starting, for a run: the same checks, but pictures and
  // sounds are read as far as their headers (sizes, formats, lengths the header gives), save the
  // pictures that must be transparent. A file broken past its header passes here; Check finds
  // it, and a run logs it when the file is first used.
  static BundleProblems CheckToRun(const BundleFiles& files, const LoadedBundle& loaded);
  // What runs but is likely a mistake: a key of a language file that no screen shows, two
  // entries of one list of a game's texts that read the same (a quiz's answers), a guide
  // character without a transparent pixel, letters that no face of the interface (the built-in
  // one, theme.fonts) can draw.
  // Nothing while "visit.json" has problems.
  static BundleProblems Warnings(const BundleFiles& files, const LoadedBundle& loaded);

  // The bundle path of a language's file: "resources/" + directory + name + ".txt".
  static std::string LanguageFilePath(const VisitBundle& bundle, std::string_view language);

  // A text key or picture and where it is used ("interest_points[0].name_key", or the app).
  struct Use {
    std::string value;
    std::string where;
  };
  static std::vector<Use> TextKeys(const VisitBundle& bundle);
  static std::vector<Use> Pictures(const VisitBundle& bundle);
  // Every sound file, with where it is used: the commentaries, one per language, then the
  // games' own.
  static std::vector<Use> Sounds(const VisitBundle& bundle);

 private:
  static BundleProblems Check(const BundleFiles& files, const LoadedBundle& loaded,
                              bool headers_only);
};

}  // namespace hv
