#include "visit_run.h"

#include "app/app_manager.h"
#include "app/scene_initializer.h"
#include "content/scene_loader.h"
#include "platform/scene/scene_manager.h"

namespace hv::test {
namespace {

// A scene shown and hidden by the loader: everything visible under the root's first child.
SceneBuilder ContentScene() {
  // The display has to be the root's first child, because the tests read child 0 to tell whether a
  // scene is shown.
  return [](Scene& s) {
    SceneObject* root = s.CreateRoot(s.name() + " root");
    root->AddComponent<SceneInitializer>();
    root->CreateChild("Display");
  };
}

std::string GameScene(int id) { return "Game " + std::to_string(id); }

}  // namespace

VisitRun::VisitRun(const VisitSpec& spec) : engine_(std::make_unique<Engine>()) {
  AssetStore& assets = engine_->assets();
  slot_ = assets.Create<InterestPoint>("Current");
  // The slot refers to itself just as the listed interest points refer to it, so following this
  // reference ends at the same object from either side.
  slot_->_currentInterestPoint = slot_;
  list_ = assets.Create<ScriptableList>("Interest points");
  for (int id : spec.ids) {
    const std::string n = std::to_string(id);
    auto* ip = assets.Create<InterestPoint>("IP " + n);
    ip->_id = id;
    ip->_nameKey = "ip_" + n;
    ip->_sceneName = "InterestPoint";
    ip->_currentInterestPoint = slot_;
    ip->_contentIntroduction = assets.Create<ContentIntroduction>("Intro " + n);
    ip->_contentIntroduction->_sceneName = "Introduction";
    ip->_contentDocument = assets.Create<ContentDocument>("Document " + n);
    ip->_contentDocument->_sceneName = "Document";
    // Left unset for the ids in without360, which is how a test gets an interest point without a
    // 360 view.
    if (!spec.without360.contains(id)) {
      ip->_content360 = assets.Create<Content360>("View " + n);
      ip->_content360->_sceneName = "360";
    }
    ip->_contentGame = assets.Create<ContentGame>("Game " + n);
    ip->_contentGame->_sceneName = GameScene(id);
    list_->_list.push_back(ip);
    ips_[id] = ip;
  }
  // Called after the wiring, so that activation meets finished assets.
  assets.ActivateAll();

  SceneManager& scenes = engine_->scenes();
  for (const char* name : {"Header", "360", "Document", "Introduction", "Settings"}) {
    scenes.Register(name, ContentScene());
  }
  for (int id : spec.ids) {
    scenes.Register(GameScene(id), ContentScene());
    scenes.SetLoadTime(GameScene(id), spec.game_load_seconds);
  }
  // The builder runs when the scene is loaded and keeps this, so the run must stay at its address
  // while scenes can load.
  scenes.Register("InterestPoint", [this](Scene& s) {
    SceneObject* root = s.CreateRoot("InterestPoint root");
    root->AddComponent<SceneInitializer>();
    SceneObject* display = root->CreateChild("Display");
    screen_ = root->AddComponent<InterestPointManager>();
    screen_->_currentInterestPoint = slot_;
    screen_->_activeButtonColor = kActive;
    screen_->_visitedButtonColor = kVisited;
    screen_->_defaultButtonColor = kDefault;
    // Building the scene again must not append to the images of an earlier build, or indexes 0 to
    // 3 would still give the old ones.
    button_images_.clear();
    for (const char* name : {"Introduction", "Document", "360", "Game"}) {
      SceneObject* object = display->CreateChild(std::string(name) + " button");
      button_images_.push_back(object->AddComponent<Image>());
      object->AddComponent<Button>();
    }
    screen_->_introductionButton = button_images_[0];
    screen_->_documentButton = button_images_[1];
    screen_->_view360Button = button_images_[2];
    screen_->_gameButton = button_images_[3];
    // The bindings the authoring tool makes.
    InterestPointManager* screen = screen_;
    auto bind = [](Image* image, std::function<void()> open) {
      image->scene_object().GetComponent<Button>()->AddListener(std::move(open));
    };
    bind(button_images_[0], [screen] { screen->OpenIntroduction(); });
    bind(button_images_[1], [screen] { screen->OpenDocument(); });
    bind(button_images_[2], [screen] { screen->Open360(); });
    bind(button_images_[3], [screen] { screen->OpenGame(); });
  });
  // The ids are copied because the builder stays registered after the constructor, when the spec
  // it was given may be gone.
  scenes.Register("Main", [this, ids = spec.ids](Scene& s) {
    SceneObject* root = s.CreateRoot("Main root");
    root->AddComponent<SceneLoader>();
    save_ = root->AddComponent<SaveManager>();
    save_->_interestPoints = list_;
    map_ = root->CreateChild("Map");
    root->AddComponent<AppManager>()->_map = map_;
    for (int id : ids) {
      SceneObject* object = map_->CreateChild("Map button " + std::to_string(id));
      auto* button = object->AddComponent<InterestPointButton>();
      button->_interestPoint = ips_.at(id);
      button->_currentInterestPoint = slot_;
      button->_idText = object->CreateChild("Number")->AddComponent<Text>();
      button->_progression = object->CreateChild("Progression")->AddComponent<Image>();
      map_buttons_[id] = button;
    }
  });
  scenes.LoadScene("Main");
  Step();  // the app manager's first frame loads the resident scenes
}

VisitRun::~VisitRun() = default;

}  // namespace hv::test
