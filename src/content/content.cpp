#include "content/content.h"

#include "content/scene_loader.h"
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
  // Reached only by a value outside the enum, such as one cast from a number.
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

void Content::Load() {
  if (SceneLoader* loader = SceneLoader::InstanceFor("Load of " + name())) {
    loader->LoadSceneAsyncAdditive(this, nullptr, nullptr);
  }
}

void Content::Unload() {
  if (SceneLoader* loader = SceneLoader::InstanceFor("Unload of " + name())) loader->Unload(this);
}

void Content::Open() {
  // Set before the loader is looked up, so the content counts as visited even when there is none.
  _visited = true;
  if (SceneLoader* loader = SceneLoader::InstanceFor("Opening " + name())) loader->Activate(this);
}

void Content::Exit() {
  Log::Info("Exit: " + name());
  if (SceneLoader* loader = SceneLoader::InstanceFor("Exit of " + name())) {
    loader->ToggleScene(this, false);
  }
}

void Content::ResetContent() { _visited = false; }

void Content::OnAssetActivate() {
  // Activation clears what an earlier run may have left in the asset.
  _currentState = State::NOT_LOADED;
  _visited = false;
}

}  // namespace hv
