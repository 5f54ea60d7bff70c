/*
 * Gives viewer tests a ready set of content: two languages, three interest points and a shared
 * slot for the current one. The constructor fills the resource store, creates the assets, links
 * them and activates them last. A test then calls MakeCurrent to copy a point into the slot,
 * builds its screen, and compares what is shown with TextOf.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/interest_point.h"
#include "localisation/language_manager.h"
#include "localisation/text_translated.h"
#include "platform/backends/headless/headless_data_folder.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/storage/memory_resource_store.h"
#include "platform/system/scoped_service.h"
#include "platform/toolkit/content_size_fitter.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"
#include "support/world_test.h"

namespace hv::test {

// Interest points 1 and 2 with an introduction and a document whose texts are long enough to
// scroll, 3 with neither, the slot, and the languages. Screens are built by each test.
class ViewerTest : public WorldTest {
 protected:
  ViewerTest() {
    resources_.Add("Languages/english", "intro_1=" + Words("welcome", 40) +
                                            "\nintro_2=" + Words("hello", 300) +
                                            "\ndoc_1=" + Words("history", 600) +
                                            "\ndoc_2=" + Words("chapel", 500) + "\n");
    // The French texts are one word each, so switching language also changes a fitted text's
    // height a great deal.
    resources_.Add("Languages/french",
                   "intro_1=bienvenue\nintro_2=bonjour\ndoc_1=histoire\n"
                   "doc_2=chapelle\n");
    AssetStore& assets = engine().assets();
    language_ = assets.Create<LanguageManager>("Languages");
    language_->_localDirectory = "Languages/";
    slot_ = assets.Create<InterestPoint>("Current");
    for (int id : {1, 2, 3}) {
      const std::string n = std::to_string(id);
      auto* p = assets.Create<InterestPoint>("IP " + n);
      p->_id = id;
      // All three points share this one slot.
      p->_currentInterestPoint = slot_;
      // Point 3 gets no content assets, which lets tests cover a point with nothing to show.
      if (id != 3) {
        auto* intro = assets.Create<ContentIntroduction>("Intro " + n);
        intro->_descriptionKey = "intro_" + n;
        intro->_backgroundImage = MakeSprite("Background " + n);
        intro->_characterImage = MakeSprite("Character " + n);
        p->_contentIntroduction = intro;
        auto* document = assets.Create<ContentDocument>("Document " + n);
        document->_descriptionKey = "doc_" + n;
        document->_mainImage = MakeSprite("Picture " + n);
        p->_contentDocument = document;
      }
      ips_[id] = p;
    }
    // Comes last so that the language folder and the links between assets are set before
    // activation.
    assets.ActivateAll();
  }

  // Makes interest point `id` the current one, as opening it from the map does.
  void MakeCurrent(int id) { slot_->Copy(*ips_.at(id)); }

  // A text box of `width` fitted to its text's height, its top edge fixed.
  TextTranslated* FittedText(SceneObject& parent, float width) {
    SceneObject* object = parent.CreateChild("Text");
    auto* rect = object->AddComponent<RectTransform>();
    // With the pivot at the top, the fitter's height changes move only the bottom edge. The
    // starting height of 10 is just a placeholder until the text is fitted.
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({width, 10});
    object->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::kPreferredSize);
    object->AddComponent<Text>()->SetFontSize(20);
    auto* text = object->AddComponent<TextTranslated>();
    text->_languageManager = language_;
    return text;
  }

  InterestPoint& ip(int id) { return *ips_.at(id); }
  InterestPoint& slot() { return *slot_; }
  LanguageManager& language() { return *language_; }
  // A key without a text gives a visible marker instead of an empty optional.
  std::string TextOf(const std::string& key) { return language_->GetText(key).value_or("<none>"); }

 private:
  static std::string Words(const std::string& word, int count) {
    std::string text;
    // The space goes before each word but the first, so Words("hello", 3) gives "hello hello
    // hello" with no space at either end.
    for (int i = 0; i < count; ++i) text += (i ? " " : "") + word;
    return text;
  }
  const Sprite* MakeSprite(const std::string& name) {
    // Each sprite has its own allocation, so the returned pointer stays valid when the vector
    // grows.
    sprites_.push_back(std::make_unique<Sprite>(name, nullptr, 100, 100));
    return sprites_.back().get();
  }

  HeadlessDataFolder data_;
  MemoryResourceStore resources_;
  // Declared after the objects they point to, the two registrations are made later and undone
  // earlier than those objects' lifetimes.
  ScopedService<DataFolder> scoped_data_{&data_};
  ScopedService<ResourceStore> scoped_resources_{&resources_};
  std::vector<std::unique_ptr<Sprite>> sprites_;
  LanguageManager* language_ = nullptr;
  InterestPoint* slot_ = nullptr;
  std::map<int, InterestPoint*> ips_;
};

}  // namespace hv::test
