#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hv {

// A picture member of a game's parameters and the size to draw it at, in pixels: the size its
// scene shows it at on the 1080 x 1920 reference screen.
struct GamePictureSize {
  std::string_view member;
  int width;
  int height;
};

// What an author needs to know about one game kind beyond its parameters: the app's own texts
// its scene shows, the names a script reaches its elements by, the sizes to draw its pictures
// at, and a script that wins the starter's game of that kind. The games page of the docs and
// the starter bundle are both checked against it.
struct GameKindGuide {
  std::string_view kind;
  // The scene name the starter gives its game of this kind.
  std::string_view starter_scene;
  std::vector<std::string_view> app_text_keys;
  // As a script names them under the game's screen ("Answers/Answer N"), or, for the 3D
  // objects, as tapped in the scene ("Card Na").
  std::vector<std::string_view> elements;
  std::vector<GamePictureSize> pictures;
  // Lines that win the starter's game from its introduction panel, "{scene}" standing for
  // the scene's name.
  std::string_view winning_script;

  // The winning script with the scene's name put in.
  std::string WinningScript(std::string_view scene) const;
};

}  // namespace hv
