#include "app/header_manager.h"

#include <gtest/gtest.h>

#include "app/header_wrapper.h"
#include "content/scene_loader.h"
#include "shell_fixture.h"

namespace hv {
namespace {

using Languages = LanguageManager::Languages;

class HeaderManagerTest : public test::ShellTest {};

TEST_F(HeaderManagerTest, TitleAndSubtitleFollowTheInterestPointAndItsContents) {
  // On the map the button has nowhere to lead, so it starts disabled.
  EXPECT_FALSE(map_button().interactable());
  OpenFromMap(7);
  EXPECT_EQ(TitleText(), "7. Tower");
  EXPECT_EQ(TitleKey(), "header_title");  // written into the element, not a key
  EXPECT_EQ(SubtitleText(), "Introduction");
  EXPECT_TRUE(map_button().interactable());

  struct Case {
    void (InterestPoint::*open)();
    const char* subtitle;
  };
  // Introduction comes last because it is what the visit opens with: by then the subtitle has
  // changed, so its return is a real change.
  for (const Case& c :
       {Case{&InterestPoint::OpenGame, "Game"}, Case{&InterestPoint::OpenDocument, "Document"},
        Case{&InterestPoint::Open360, "360 view"},
        Case{&InterestPoint::OpenIntroduction, "Introduction"}}) {
    (slot().*c.open)();
    EXPECT_EQ(SubtitleText(), c.subtitle);
    EXPECT_EQ(TitleText(), "7. Tower");
  }

  header().OpenMap();
  EXPECT_FALSE(slot().opened());
  EXPECT_FALSE(Shown("InterestPoint"));
  EXPECT_TRUE(map().active_self());
  EXPECT_EQ(scenes().active_scene()->name(), "Main");
  EXPECT_EQ(TitleText(), "Heritage Visit");
  EXPECT_EQ(SubtitleText(), "Map");
}

TEST_F(HeaderManagerTest, ALanguageChangePutsTheTitleKeysTextInPlaceOfTheInterestPointTitle) {
  OpenFromMap(2);
  ASSERT_EQ(TitleText(), "2. Chapel");
  language().LoadLanguage(Languages::french);
  // The interest point's title was written over the element's text while its key stayed
  // header_title, so the reload brings back the text of that key.
  EXPECT_EQ(TitleText(), "Visite");
  EXPECT_EQ(SubtitleText(), "Accueil");

  // The next interest point is named in the new language.
  row(1)._button->Press();
  EXPECT_EQ(TitleText(), "1. Donjon");
  header().OpenMap();
  EXPECT_EQ(SubtitleText(), "Carte");
}

TEST_F(HeaderManagerTest, SettingsCloseTheListAndMakeTheMapButtonUsableEvenOnTheMap) {
  const std::string before = SubtitleText();
  list().Display();
  header().OpenSettings();
  EXPECT_TRUE(Shown("Settings"));
  EXPECT_FALSE(list().is_displayed());
  EXPECT_EQ(list_animator().last_trigger(), "OnClose");
  EXPECT_TRUE(map_button().interactable());
  EXPECT_EQ(SubtitleText(), "Settings");
  EXPECT_EQ(TitleText(), "Heritage Visit");

  header().HideSettings();
  EXPECT_FALSE(Shown("Settings"));
  // Closed, they no longer name the screen: the subtitle is what it was before them...
  EXPECT_EQ(SubtitleText(), before);
  // ...unless something wrote it meanwhile.
  header().OpenSettings();
  header()._headerSubtitle->SetTextKey("header_document");
  header().HideSettings();
  EXPECT_EQ(header()._headerSubtitle->TextKey(), "header_document");

  header().ToggleInterestPointsListDisplay();
  EXPECT_TRUE(list().is_displayed());
  header().ToggleInterestPointsListDisplay();
  EXPECT_FALSE(list().is_displayed());
}

TEST_F(HeaderManagerTest, WithTheFinalSceneOpenBackToTheMapClosesItInsteadOfExiting) {
  int exits = 0;
  // Counts the exit events, to tell a return that closes the final scene from one that leaves the
  // interest point.
  InterestPoint::_onInterestPointExited.Subscribe(&header(), 1, [&] { ++exits; });
  OpenFromMap(1);
  SceneLoader::Instance()->LoadSceneAdditive("Last Scene");
  // Loading the scene does not tell the header about it; this call sets the state that OpenMap
  // looks at.
  header().OpenLastScene();

  header().OpenMap();
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(slot().opened());
  EXPECT_FALSE(header().last_scene_opened());
  Step();
  EXPECT_FALSE(scenes().IsLoaded("Last Scene"));
  EXPECT_EQ(TitleText(), "Heritage Visit");

  // With the final scene closed, the same call now takes its ordinary path and exits the interest
  // point.
  header().OpenMap();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(slot().opened());
  // The event belongs to the class and outlives the test, while the handler refers to the local
  // counter, so it must be removed here.
  InterestPoint::_onInterestPointExited.Unsubscribe(&header(), 1);
}

TEST_F(HeaderManagerTest, ExitLastSceneUnloadsOnlyAnOpenFinalScene) {
  SceneLoader::Instance()->LoadSceneAdditive("Last Scene");
  // The scene is loaded but the header was not told that it is open, so this must leave it loaded;
  // the second half repeats the call after OpenLastScene.
  header().ExitLastScene();
  Step();
  EXPECT_TRUE(scenes().IsLoaded("Last Scene"));

  header().OpenLastScene();
  header().ExitLastScene();
  EXPECT_FALSE(header().last_scene_opened());
  Step();
  EXPECT_FALSE(scenes().IsLoaded("Last Scene"));
}

TEST_F(HeaderManagerTest, TheWrapperReturnsToTheMapOnlyThroughALiveHeader) {
  // The wrapper lives in a scene of its own, so it remains when the header's scene is unloaded
  // below.
  Register("Game buttons", [](Scene& s) { s.CreateRoot("Back")->AddComponent<HeaderWrapper>(); });
  HeaderWrapper* wrapper = Load("Game buttons")->root_objects()[0]->GetComponent<HeaderWrapper>();
  OpenFromMap(1);
  wrapper->ReturnToMap();
  EXPECT_FALSE(slot().opened());
  EXPECT_EQ(SubtitleText(), "Map");

  OpenFromMap(2);
  SceneLoader::Instance()->Unload("Header");
  Step();
  // Asserted, because with a header still present the next call would not test the missing one.
  ASSERT_EQ(HeaderManager::Instance(), nullptr);
  wrapper->ReturnToMap();
  // The interest point staying open shows that the call did nothing.
  EXPECT_TRUE(slot().opened());
}

}  // namespace
}  // namespace hv
