#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton_component.h"
#include "content/content.h"
#include "platform/core/event.h"
#include "platform/core/task.h"
#include "platform/scene/scene_load_operation.h"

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

 protected:
  // The load tasks end with the loader; their loads are called off so that the contents can
  // be loaded again later, by this loader or another.
  void OnDeactivate() override;

 private:
  struct RunningLoad {
    Content* content;
    bool unload_requested;
    std::shared_ptr<SceneLoadOperation> operation;  // set once the scene manager has it
  };

  Task LoadTask(Content* content, Callback beginCallback, Callback endCallback);
  RunningLoad* FindRunning(const Content* content);
  bool Contains(const Content* content) const;

  std::vector<Content*> _loadedScenes;
  std::vector<RunningLoad> running_;
};

}  // namespace hv
