#include "authoring/visit_app_fixture.h"

#include "authoring/bundle/demo_bundle.h"
#include "platform/backends/bullet/bullet_physics_engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/rect_transform.h"

namespace hv::test {

VisitAppTest::VisitAppTest() {
  // Scene loader lines are written in development builds.
  system_.SetDevelopmentBuild(true);
  system_.SetSystemLanguage("French");
  // Held upright in portrait, as a visitor holds it in the 360 view; lying flat it would show
  // the floor and none of the hotspots.
  sensors_.SetAttitude(Quaternion::AngleAxis(90, {1, 0, 0}));

  // A second interest point like the first, with a quiz scene of its own.
  nlohmann::json second = bundle_.visit()["interest_points"][0];
  second["number"] = 2;
  second["name_key"] = "p2_name";
  second["map_position"] = {30, 40};
  second["game"]["scene"] = "Quiz Two";
  bundle_.visit()["interest_points"].push_back(second);
  bundle_.french() += "p2_name=Chapelle\n";
  bundle_.english() += "p2_name=Chapel\n";
}

void VisitAppTest::TearDown() {
  // The scenes go while the services are installed, the app after the engine.
  if (host_) host_->Stop();
  WorldTest::TearDown();
  host_.reset();
  // A test may lay the app out on a screen of its own.
  Screen::Reset();
}

Backends VisitAppTest::backends() {
  Backends b;
  b.system = &system_;
  b.data = &data_;
  b.preferences = &preferences_;
  b.http = &http_;
  b.sensors = &sensors_;
  b.physics = [] { return std::make_unique<BulletPhysicsEngine>(); };
  return b;
}

void VisitAppTest::Start(const std::function<void(VisitBundle&)>& edit) {
  bundle_.WriteTo(bundle_folder_);
  files_ = std::make_unique<DirectoryBundleFiles>(bundle_folder_.path());
  host_ = std::make_unique<VisitHost>(engine(), backends(), *files_, script_out_);
  loaded_ = BundleLoader::Load(*files_);
  ASSERT_TRUE(loaded_.ok()) << loaded_.problems.size() << " problems in the test bundle";
  if (edit) edit(loaded_.bundle);
  host_->Start(loaded_.bundle);
  app_ = &host_->app();
}

void VisitAppTest::StartDemo() {
  files_ = OpenBundleFiles("");
  host_ = std::make_unique<VisitHost>(engine(), backends(), *files_, script_out_);
  loaded_ = BundleLoader::Load(*files_);
  ASSERT_TRUE(loaded_.ok()) << loaded_.problems.size() << " problems in the demo";
  host_->Start(loaded_.bundle);
  app_ = &host_->app();
}

SceneObject* VisitAppTest::Find(const std::string& path) {
  // The indexed paths of the transcripts ("Rows/Row[1]"), as the script runner takes them.
  SceneObject* found = nullptr;
  // A match in an earlier scene ends the search. When nothing matches, the test is marked as
  // failed but runs on with a null result, which is why CanBePressed and Tap check the pointer.
  for (Scene* scene : scenes().loaded_scenes()) {
    for (SceneObject* root : scene->root_objects()) {
      if (ElementInspector::IndexedPathOf(*root) == path) found = root;
      if (found) break;
      scene->Visit([&](SceneObject& o) {
        if (ElementInspector::IndexedPathOf(o) != path) return false;
        found = &o;
        return true;
      });
      if (found) break;
    }
    if (found) break;
  }
  EXPECT_NE(found, nullptr) << "no element at " << path;
  return found;
}

Rect VisitAppTest::RectOf(const std::string& path) {
  SceneObject* object = Find(path);
  return object ? object->GetComponent<RectTransform>()->screen_rect() : Rect{};
}

bool VisitAppTest::CanBePressed(const std::string& path) {
  SceneObject* object = Find(path);
  return object && ElementInspector(scenes()).CanBePressed(*object);
}

void VisitAppTest::Tap(const std::string& path) {
  SceneObject* object = Find(path);
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(ElementInspector(scenes()).CanBeTapped(*object)) << path << " cannot be tapped";
  host_->pointer().Press(object->GetComponent<RectTransform>()->screen_rect().center());
  Step();
  host_->pointer().Release();
  Step();
}

void VisitAppTest::Drag(Vector2 from, Vector2 to, int steps) {
  host_->pointer().Press(from);
  Step();
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    host_->pointer().MoveTo(from + Vector2{(to.x - from.x) * t, (to.y - from.y) * t});
    Step();
  }
  host_->pointer().Release();
  Step();
}

void VisitAppTest::WaitForSplash() {
  const BundleSplash& splash = assets().bundle().splash;
  // The extra 0.1 s carries the run past the end of the fade.
  engine().RunFor(splash.display_time + splash.fade_time + 0.1);
}

bool VisitAppTest::Shown(const std::string& scene) {
  Scene* s = scenes().GetSceneByName(scene);
  if (!s || s->root_objects().empty()) return false;
  // Only the first child of the first root counts as the content; a scene that is not loaded or
  // has no root is not shown.
  SceneObject* content = s->root_objects()[0]->child(0);
  return content && content->active_in_hierarchy();
}

std::vector<std::string> VisitAppTest::LoadedScenes() {
  std::vector<std::string> names;
  for (Scene* s : scenes().loaded_scenes()) names.push_back(s->name());
  return names;
}

std::string VisitAppTest::Text(const std::string& key) {
  // A missing key yields a text that names it, so a failed comparison tells which key was absent.
  return assets().language_manager()->GetText(key).value_or("<no text for " + key + ">");
}

std::string VisitAppTest::SaveFile() {
  const auto file = data_folder_.path() / "save.txt";
  return std::filesystem::exists(file) ? TempFolder::Read(file) : std::string("<no file>");
}

std::vector<std::string> VisitAppTest::NewLogLines() {
  std::vector<std::string> lines = log().Lines();
  // log_seen_ counts the lines already handed out: with 5 seen and 8 in the log, the last 3 are
  // returned. This relies on the log only growing between calls.
  std::vector<std::string> fresh(lines.begin() + static_cast<std::ptrdiff_t>(log_seen_),
                                 lines.end());
  log_seen_ = lines.size();
  return fresh;
}

std::string VisitAppTest::SaveEntry(int id, bool intro, bool document, bool view, bool game,
                                    bool completed) {
  auto b = [](bool v) { return v ? "true" : "false"; };
  return "{\"_id\":" + std::to_string(id) + ",\"_introductionVisited\":" + b(intro) +
         ",\"_documentVisited\":" + b(document) + ",\"_360Visited\":" + b(view) +
         ",\"_gameVisited\":" + b(game) + ",\"_gameCompleted\":" + b(completed) + "}";
}

}  // namespace hv::test
