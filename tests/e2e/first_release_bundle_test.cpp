// A visit written to the bundle docs of the app's first release, by hand, as a heritage team
// would have written it then: the app of today checks it and plays it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "authoring/bundle_fixture.h"
#include "e2e/visit_program.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Three interest points with the four contents each and a quiz, every member the first
// release required and nothing added since.
constexpr const char* kVisit = R"({
  "format": 1,
  "server": { "address": "http://127.0.0.1:8080/" },
  "languages": { "directory": "Languages/", "initial": "french",
                 "versions": { "french": 1, "english": 1 } },
  "splash": { "picture": "pictures/splash.png", "display_time": 1, "fade_time": 0.5 },
  "colours": { "active_button": "#C04020", "visited_button": "#80A060",
               "default_button": "#FFFFFF" },
  "map": { "picture": "pictures/map.png", "progress_mark": "pictures/mark.png" },
  "interest_point_list": { "default_blazon": "pictures/blazon.png" },
  "final_scene": { "title_key": "final_title", "text_key": "final_text",
                   "picture": "pictures/final.png" },
  "interest_points": [
    { "number": 1, "name_key": "ip1_name", "blazon": "pictures/blazon.png",
      "map_position": [100, 200],
      "introduction": { "description_key": "ip1_intro", "character": "pictures/guide.png",
                        "background": "pictures/background.png" },
      "document": { "description_key": "ip1_document", "picture": "pictures/document.png" },
      "panorama": { "picture": "pictures/panorama.png",
                    "hotspots": [ { "text_key": "ip1_spot", "yaw": 20, "pitch": 0 } ] },
      "game": { "scene": "Mill Quiz", "kind": "quiz", "parameters": {
        "introduction_key": "ip1_quiz_intro", "question_key": "ip1_quiz_question",
        "answer_keys": ["ip1_quiz_wind", "ip1_quiz_water"], "correct": 1,
        "fail_key": "ip1_quiz_fail", "end_key": "ip1_quiz_end" } } },
    { "number": 2, "name_key": "ip2_name", "blazon": "pictures/blazon.png",
      "map_position": [200, 300],
      "introduction": { "description_key": "ip2_intro", "character": "pictures/guide.png",
                        "background": "pictures/background.png" },
      "document": { "description_key": "ip2_document", "picture": "pictures/document.png" },
      "panorama": { "picture": "pictures/panorama.png", "hotspots": [] },
      "game": { "scene": "Bridge Quiz", "kind": "quiz", "parameters": {
        "introduction_key": "ip2_quiz_intro", "question_key": "ip2_quiz_question",
        "answer_keys": ["ip2_quiz_stone", "ip2_quiz_wood"], "correct": 0,
        "fail_key": "ip2_quiz_fail", "end_key": "ip2_quiz_end" } } },
    { "number": 3, "name_key": "ip3_name", "blazon": "pictures/blazon.png",
      "map_position": [300, 100],
      "introduction": { "description_key": "ip3_intro", "character": "pictures/guide.png",
                        "background": "pictures/background.png" },
      "document": { "description_key": "ip3_document", "picture": "pictures/document.png" },
      "panorama": { "picture": "pictures/panorama.png", "hotspots": [] },
      "game": { "scene": "Church Quiz", "kind": "quiz", "parameters": {
        "introduction_key": "ip3_quiz_intro", "question_key": "ip3_quiz_question",
        "answer_keys": ["ip3_quiz_one", "ip3_quiz_two"], "correct": 1,
        "fail_key": "ip3_quiz_fail", "end_key": "ip3_quiz_end" } } }
  ]
})";

// The app's own keys as the first release listed them, then the visit's.
constexpr const char* kEnglish = R"(# Mill town, English
header_title=Mill Town
header_map=Map
header_settings=Settings
header_intro=Introduction
header_document=Document
header_view=Panorama
header_game=Game
ip_button_intro=Meet the guide
ip_button_document=Read
ip_button_view=Look around
ip_button_game=Play
list_title=The places
settings_language=Language
settings_french=French
settings_english=English
settings_display=Display
settings_quality=Quality
settings_performance=Performance
settings_progress=Progress
settings_delete=Erase the progress
settings_close=Close
delete_question=Erase the progress?
delete_confirm=Erase
delete_cancel=Keep
loading_text=Loading
view_hint=Turn the phone to look around
view_close=Close
game_start=Start
game_retry=Try again
quiz_validate=Confirm
games_panel_map=Back to the map
games_panel_final=The end
final_title=Well done
final_text=You have seen the whole town.
ip1_name=The mill
ip1_intro=Welcome to the mill.
ip1_document=The mill ground the town's flour.
ip1_spot=The wheel
ip1_quiz_intro=A question about the mill.
ip1_quiz_question=What turned the wheel?
ip1_quiz_wind=The wind
ip1_quiz_water=The river
ip1_quiz_fail=Not quite.
ip1_quiz_end=Right: the river.
ip2_name=The bridge
ip2_intro=Welcome to the bridge.
ip2_document=The bridge is older than the town.
ip2_quiz_intro=A question about the bridge.
ip2_quiz_question=What is it built of?
ip2_quiz_stone=Stone
ip2_quiz_wood=Wood
ip2_quiz_fail=Not quite.
ip2_quiz_end=Right: stone.
ip3_name=The church
ip3_intro=Welcome to the church.
ip3_document=The church has two bells.
ip3_quiz_intro=A question about the church.
ip3_quiz_question=How many bells?
ip3_quiz_one=One
ip3_quiz_two=Two
ip3_quiz_fail=Not quite.
ip3_quiz_end=Right: two.
)";

constexpr const char* kFrench = R"(# Ville du moulin, français
header_title=Ville du moulin
header_map=Carte
header_settings=Réglages
header_intro=Introduction
header_document=Document
header_view=Panorama
header_game=Jeu
ip_button_intro=Le guide
ip_button_document=Lire
ip_button_view=Regarder
ip_button_game=Jouer
list_title=Les lieux
settings_language=Langue
settings_french=Français
settings_english=Anglais
settings_display=Affichage
settings_quality=Qualité
settings_performance=Performance
settings_progress=Progression
settings_delete=Effacer la progression
settings_close=Fermer
delete_question=Effacer la progression ?
delete_confirm=Effacer
delete_cancel=Garder
loading_text=Chargement
view_hint=Tournez le téléphone pour regarder
view_close=Fermer
game_start=Commencer
game_retry=Réessayer
quiz_validate=Valider
games_panel_map=Retour à la carte
games_panel_final=La fin
final_title=Bravo
final_text=Vous avez vu toute la ville.
ip1_name=Le moulin
ip1_intro=Bienvenue au moulin.
ip1_document=Le moulin moulait la farine de la ville.
ip1_spot=La roue
ip1_quiz_intro=Une question sur le moulin.
ip1_quiz_question=Qu'est-ce qui faisait tourner la roue ?
ip1_quiz_wind=Le vent
ip1_quiz_water=La rivière
ip1_quiz_fail=Pas tout à fait.
ip1_quiz_end=Oui : la rivière.
ip2_name=Le pont
ip2_intro=Bienvenue au pont.
ip2_document=Le pont est plus vieux que la ville.
ip2_quiz_intro=Une question sur le pont.
ip2_quiz_question=En quoi est-il bâti ?
ip2_quiz_stone=En pierre
ip2_quiz_wood=En bois
ip2_quiz_fail=Pas tout à fait.
ip2_quiz_end=Oui : en pierre.
ip3_name=L'église
ip3_intro=Bienvenue à l'église.
ip3_document=L'église a deux cloches.
ip3_quiz_intro=Une question sur l'église.
ip3_quiz_question=Combien de cloches ?
ip3_quiz_one=Une
ip3_quiz_two=Deux
ip3_quiz_fail=Pas tout à fait.
ip3_quiz_end=Oui : deux.
)";

class FirstReleaseBundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bundle_.Write("visit.json", kVisit);
    bundle_.Write("resources/Languages/english.txt", kEnglish);
    bundle_.Write("resources/Languages/french.txt", kFrench);
    for (const char* picture : {"splash", "mark", "blazon", "final", "background", "document"}) {
      bundle_.Write(std::string("pictures/") + picture + ".png", SmallBundle::Png(8, 8));
    }
    bundle_.Write("pictures/guide.png", SmallBundle::TransparentPng(8, 8));
    bundle_.Write("pictures/map.png", SmallBundle::Png(400, 400));
    bundle_.Write("pictures/panorama.png", SmallBundle::Png(32, 16));
  }
  std::string folder() const { return bundle_.path().string(); }

  TemporaryFolder bundle_;
  TempFolder data_;
};

TEST_F(FirstReleaseBundleTest, PassesTheCheckWithAWarningForEachKeyAddedSince) {
  const VisitOutcome checked = RunVisitProgram({"check", folder()});
  EXPECT_EQ(checked.status, 0) << checked.output;
  for (const char* language : {"french", "english"}) {
    for (const char* key : {"view_motion", "commentary_listen"}) {
      EXPECT_THAT(checked.output,
                  HasSubstr(std::string("warning: resources/Languages/") + language +
                            ".txt: has no text for the key \"" + key + "\""));
    }
  }
  EXPECT_THAT(checked.output, HasSubstr(": sound, 3 interest points"));
}

TEST_F(FirstReleaseBundleTest, PlaysWithTheAppsOwnTextsForTheKeysItLacks) {
  const VisitOutcome run =
      RunVisitProgram({"run", "--bundle", folder(), "--data", (data_ / "data").string(),
                       "--system-language", "english", "--script", "-"},
                      "wait 2\n"
                      "tap \"2\"\n"
                      "frames 1\n"
                      "tap \"Look around\"\n"
                      "show\n"
                      "tap \"Play\"\n"
                      "frames 2\n"
                      "tap \"Start\"\n"
                      "tap \"Stone\"\n"
                      "tap \"Confirm\"\n"
                      "frames 2\n"
                      "state\n");
  ASSERT_EQ(run.status, 0) << run.output;
  // The 360 view's motion button, a label the first release did not have, reads the app's own.
  EXPECT_THAT(run.output, HasSubstr("360:360/Screen/Motion (Button) \"Phone motion on/off\""));
  EXPECT_THAT(run.output, HasSubstr("\"game_completed\":true"));
  EXPECT_THAT(run.output, HasSubstr("\"title\":\"2. The bridge\""));
  EXPECT_THAT(run.output, Not(HasSubstr("[error]")));
}

}  // namespace
}  // namespace hv::test
