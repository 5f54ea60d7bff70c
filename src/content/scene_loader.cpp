#include "content/scene_loader.h"

#include <algorithm>

#include "base/logger.h"
#include "platform/core/float_text.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace hv {
namespace {

SceneManager& Scenes() { return Engine::Current().scenes(); }

std::string StateLine(const Content& content) {
  return "SCENE_LOADER: content [" + content._sceneName + "] is " +
         std::string(Content::StateName(content._currentState));
}

}  // namespace

void SceneLoader::LoadSceneAdditive(const std::string& sceneName) { Scenes().LoadScene(sceneName); }

void SceneLoader::Unload(const std::string& scene) {
  Logger::Log("SCENE_LOADER: unload " + scene);
  Scenes().UnloadSceneAsync(scene);
  Scenes().UnloadUnusedAssets();
}

void SceneLoader::ToggleScene(const std::string& sceneName, bool activate) {
  Scene* scene = Scenes().GetSceneByName(sceneName);
  if (!scene || !scene->loaded()) return;
  for (SceneObject* root : scene->root_objects()) {
    if (SceneObject* first = root->child(0)) first->SetActive(activate);
  }
}

bool SceneLoader::Contains(const Content* content) const {
  return std::find(_loadedScenes.begin(), _loadedScenes.end(), content) != _loadedScenes.end();
}

SceneLoader::RunningLoad* SceneLoader::FindRunning(const Content* content) {
  auto it = std::find_if(running_.begin(), running_.end(),
                         [&](const RunningLoad& r) { return r.content == content; });
  return it == running_.end() ? nullptr : &*it;
}

bool SceneLoader::IsLoading(const Content* content) const {
  return std::any_of(running_.begin(), running_.end(),
                     [&](const RunningLoad& r) { return r.content == content; });
}

void SceneLoader::LoadSceneAdditive(Content* content) {
  if (!content || Contains(content)) return;
  Scenes().LoadScene(content->_sceneName);
  content->_currentState = Content::State::LOADED;
  _loadedScenes.push_back(content);
}

void SceneLoader::LoadSceneAsyncAdditive(Content* content, Callback beginCallback,
                                         Callback endCallback) {
  if (!content || Contains(content)) return;
  // An inactive loader cannot run the load's task; taking the request would leave the content
  // waiting for a load that never runs.
  if (!IsActiveAndEnabled()) {
    Logger::LogWarning("SCENE_LOADER: content [" + content->_sceneName +
                       "] is not loaded: the scene loader is not active");
    return;
  }
  // A load already under way is the one that brings the scene in; a second would load a
  // second copy. Asking again means the scene is wanted after all.
  if (RunningLoad* running = FindRunning(content)) {
    running->unload_requested = false;
    return;
  }
  running_.push_back({content, false});
  StartTask(LoadTask(content, std::move(beginCallback), std::move(endCallback)));
}

Task SceneLoader::LoadTask(Content* content, Callback beginCallback, Callback endCallback) {
  if (beginCallback) beginCallback();
  OnLoadBegin.Raise(content->_type);
  // A begin subscriber may have stopped the loader, and with it this load.
  if (!FindRunning(content)) co_return;
  content->_currentState = Content::State::LOADING;
  Logger::Log(StateLine(*content));
  const float start = Engine::Current().clock().time();
  auto operation = Scenes().LoadSceneAsync(content->_sceneName);
  if (RunningLoad* running = FindRunning(content)) running->operation = operation;
  co_await WaitUntilDone{operation};

  bool unload_requested = false;
  if (RunningLoad* running = FindRunning(content)) unload_requested = running->unload_requested;
  std::erase_if(running_, [&](const RunningLoad& r) { return r.content == content; });
  if (operation->failed()) {
    // The scene manager has logged why; the content stays without a scene.
    content->_currentState = Content::State::NOT_LOADED;
  } else {
    content->_currentState = Content::State::LOADED;
    _loadedScenes.push_back(content);
    const float elapsed = Engine::Current().clock().time() - start;
    Logger::Log(StateLine(*content) + " (" + FloatText(elapsed) + "sec)");
    // The visitor left before the scene came in: take it out again at once.
    if (unload_requested) Unload(content);
  }
  co_await EndOfFrame{};

  if (endCallback) endCallback();
  OnLoadEnd.Raise(content->_type);
}

void SceneLoader::OnDeactivate() {
  auto stopped = std::move(running_);
  running_.clear();
  for (RunningLoad& load : stopped) {
    if (load.operation && !Scenes().CancelLoad(*load.operation) && load.operation->scene()) {
      // The scene came in this frame, before the task could take it: nobody keeps it now.
      Scenes().UnloadSceneAsync(load.content->_sceneName);
    }
    load.content->_currentState = Content::State::NOT_LOADED;
    Logger::LogWarning(StateLine(*load.content) + ": its load stopped with the scene loader");
  }
}

void SceneLoader::Unload(Content* content) {
  if (!content) return;
  if (!Contains(content)) {
    if (RunningLoad* running = FindRunning(content)) running->unload_requested = true;
    return;
  }
  Logger::Log("SCENE_LOADER: unload " + content->_sceneName);
  content->_currentState = Content::State::NOT_LOADED;
  Scenes().UnloadSceneAsync(content->_sceneName);
  std::erase(_loadedScenes, content);
  Scenes().UnloadUnusedAssets();
}

void SceneLoader::Activate(Content* content) {
  if (!content) {
    Logger::LogWarning("SCENE_LOADER: no content to activate");
    return;
  }
  if (Scene* scene = Scenes().GetSceneByName(content->_sceneName)) Scenes().SetActiveScene(scene);
  ToggleScene(content, true);
}

void SceneLoader::ToggleScene(Content* content, bool activate) {
  if (!content) {
    Logger::LogWarning("SCENE_LOADER: no content to show or hide");
    return;
  }
  Scene* scene = Scenes().GetSceneByName(content->_sceneName);
  const bool loaded = scene && scene->loaded();
  content->_currentState = loaded ? Content::State::LOADED : Content::State::NOT_LOADED;
  if (!loaded) {
    Logger::LogWarning(content->_sceneName +
                       " is not currently loaded. Please load the content before trying to "
                       "activate or deactivate it.");
    return;
  }
  content->_currentState = activate ? Content::State::RUNNING : Content::State::LOADED;
  ToggleScene(content->_sceneName, activate);
}

}  // namespace hv
