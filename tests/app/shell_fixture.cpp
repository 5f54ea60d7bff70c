#include "shell_fixture.h"

#include "app/app_manager.h"
#include "app/scene_initializer.h"
#include "content/scene_loader.h"
#include "platform/core/scene.h"
#include "platform/toolkit/rect_transform.h"

namespace hv::test {
namespace {

// Shown and hidden by the loader: everything visible under the root's first child.
SceneObject* ContentScene(Scene& s) {
  SceneObject* root = s.CreateRoot(s.name() + " root");
  root->AddComponent<SceneInitializer>();
  return root->CreateChild("Display");
}

// Makes a child with a Text and, beside it, the TextTranslated that fills it from `key`. Both sit
// on one object, so the tests can reach the shown text through the label.
TextTranslated* Label(SceneObject& parent, const std::string& name, LanguageManager* language,
                      const std::string& key) {
  SceneObject* object = parent.CreateChild(name);
  object->AddComponent<Text>();
  auto* label = object->AddComponent<TextTranslated>();
  label->_languageManager = language;
  label->_textKey = key;
  return label;
}

}  // namespace

// Must run before "Main" is loaded. The pointers set by the "Main" and "Header" builders stay null
// until those scenes are built.
void ShellTest::BuildScenes() {
  for (const char* name :
       {"InterestPoint", "360", "Document", "Introduction", "Settings", "Last Scene"}) {
    Register(name, [](Scene& s) { ContentScene(s); });
  }
  for (int id : ids_) {
    Register("Game " + std::to_string(id), [this](Scene& s) {
      // Starts hidden. ShellTest::Panel() looks it up by this name and shows it when a test wants
      // its check to run.
      SceneObject* panel_object = ContentScene(s)->CreateChild("End panel", false);
      auto* panel = panel_object->AddComponent<GamePanelManager>();
      panel->_finalButton = panel_object->CreateChild("Final button");
      panel->_mapButton = panel_object->CreateChild("Map button");
      panel->_currentInterestPoint = slot_;
      panel->_interestPoints = list_asset_;
    });
  }
  Register("Main", [this](Scene& s) {
    SceneObject* root = s.CreateRoot("Main root");
    root->AddComponent<SceneLoader>();
    save_ = root->AddComponent<SaveManager>();
    save_->_interestPoints = list_asset_;
    map_ = root->CreateChild("Map");
    root->AddComponent<AppManager>()->_map = map_;
  });
  Register("Header", [this](Scene& s) {
    SceneObject* display = ContentScene(s);
    auto* header = display->AddComponent<HeaderManager>();
    title_ = Label(*display, "Title", language_, "header_title");
    subtitle_ = Label(*display, "Subtitle", language_, "header_map");
    map_button_ = display->CreateChild("Map button")->AddComponent<Button>();
    // Starts disabled; the header receives this button below and has charge of it from then on.
    map_button_->SetInteractable(false);

    SceneObject* panel = display->CreateChild("List");
    panel->AddComponent<Animator>();
    list_ = panel->AddComponent<ListMenuUI>();
    list_->_content = panel->CreateChild("Rows");
    outside_ = panel->CreateChild("Outside", false);
    list_->_outsideArea = outside_;

    // The row template, kept hidden beside the rows.
    SceneObject* row_object = panel->CreateChild("Row", false);
    row_object->AddComponent<RectTransform>()->SetSizeDelta({900, 120});
    // The list copies the whole object for each row. The button, texts and images set here all
    // belong to row_object, so each copy can get its own set instead of sharing the template's.
    auto* row = row_object->AddComponent<ElementListMenuUI>();
    row->_button = row_object->AddComponent<Button>();
    row->_id = row_object->CreateChild("Number")->AddComponent<Text>();
    // The key is empty because each row receives the name key of its own interest point.
    row->_name = Label(*row_object, "Name", language_, "");
    row->_blasonImage = row_object->CreateChild("Blazon")->AddComponent<Image>();
    row->_visitedIdImage = row_object->CreateChild("Mark")->AddComponent<Image>();
    // The rows change only the alpha of this colour, which the tests compare with kMarkColor.
    row->_visitedIdImage->SetColor(kMarkColor);
    // A plain pointer: the fixture owns the sprite and has to outlive the rows.
    row->_defaultBlasonImage = default_blazon_.get();
    list_->_elementTemplate = row;

    header->_headerTitle = title_;
    header->_headerSubtitle = subtitle_;
    header->_interestPointList = list_;
    header->_interestPoints = list_asset_;
    header->_currentInterestPoint = slot_;
    header->_languageManager = language_;
    header->_mapButton = map_button_;
  });
}

}  // namespace hv::test
