#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/singleton_component.h"
#include "content/content.h"
#include "platform/core/event.h"
#include "platform/core/task.h"

namespace hv {

// The one place through which scenes are loaded, shown, hidden and unloaded beside the map.
// A scene is shown or hidden by toggling the first child of each of its root objects.
class SceneLoader : public SingletonComponent<SceneLoader> {
  HV_KIND(SceneLoader)

 public:
  using Callback = std::function<void()>;

  // By scene name.
  void LoadSceneAdditive(const std::string& sceneName);
  void Unload(const std::string& scene);
  void Activate(const std::string& sceneName) { ToggleScene(sceneName, true); }
  void Deactivate(const std::string& sceneName) { ToggleScene(sceneName, false); }
  void ToggleScene(const std::string& sceneName, bool activate);

  // By content, keeping its state.
  void LoadSceneAdditive(Content* content);
  void LoadSceneAsyncAdditive(Content* content, Callback beginCallback, Callback endCallback);
  void Unload(Content* content);
  void Activate(Content* content);
  void Deactivate(Content* content) { ToggleScene(content, false); }
  void ToggleScene(Content* content, bool activate);

  const std::vector<Content*>& loaded_scenes() const { return _loadedScenes; }
  bool IsLoading(const Content* content) const;

  Event<Content::Type> OnLoadBegin;
  Event<Content::Type> OnLoadEnd;

 private:
  struct RunningLoad {
    Content* content;
    bool unload_requested;
  };

  Task LoadTask(Content* content, Callback beginCallback, Callback endCallback);
  RunningLoad* FindRunning(const Content* content);
  bool Contains(const Content* content) const;

  std::vector<Content*> _loadedScenes;
  std::vector<RunningLoad> running_;
};

}  // namespace hv
