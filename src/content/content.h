#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/asset.h"

namespace hv {

// One of the four contents of an interest point: the scene that shows it, its kind, and
// whether its scene is loaded and shown and whether the visitor has opened it.
class Content : public Asset {
  HV_KIND(Content)

 public:
  enum class Type : std::int32_t { Introduction = 0, Document = 1, View = 2, Game = 3 };
  enum class State : std::int32_t { NOT_LOADED = 0, LOADING = 1, LOADED = 2, RUNNING = 3 };

  static std::string_view TypeName(Type type);
  static std::string_view StateName(State state);

  // Starts loading the content's scene asynchronously.
  void Load();
  void Unload();
  // Marks the content visited and shows its scene as the active scene.
  void Open();
  // Hides the content's scene.
  void Exit();
  virtual void ResetContent();

  State _currentState = State::NOT_LOADED;
  std::string _sceneName;
  std::string _name;
  bool _visited = false;
  Type _type = Type::Introduction;

 protected:
  void OnAssetActivate() override;
};

}  // namespace hv
