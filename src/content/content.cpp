#include "content/content.h"

#include "app/scene_loader.h"
#include "platform/system/log.h"

namespace hv {

std::string_view Content::TypeName(Type type) {
  switch (type) {
    case Type::Introduction:
      return "Introduction";
    case Type::Document:
      return "Document";
    case Type::View:
      return "View";
    case Type::Game:
      return "Game";
  }
  return "Unknown";
}

std::string_view Content::StateName(State state) {
  switch (state) {
    case State::NOT_LOADED:
      return "NOT_LOADED";
    case State::LOADING:
      return "LOADING";
    case State::LOADED:
      return "LOADED";
    case State::RUNNING:
      return "RUNNING";
  }
  return "Unknown";
}

void Content::Load() { SceneLoader::Instance()->LoadSceneAsyncAdditive(this, nullptr, nullptr); }

void Content::Unload() { SceneLoader::Instance()->Unload(this); }

void Content::Open() {
  _visited = true;
  SceneLoader::Instance()->Activate(this);
}

void Content::Exit() {
  Log::Info("Exit: " + name());
  SceneLoader::Instance()->ToggleScene(this, false);
}

void Content::ResetContent() { _visited = false; }

void Content::OnAssetActivate() {
  _currentState = State::NOT_LOADED;
  _visited = false;
}

}  // namespace hv
