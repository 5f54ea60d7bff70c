#include "authoring/bundle/app_text_key_uses.h"

#include <array>
#include <utility>

#include "authoring/bundle/app_text_keys.h"

namespace hv {

std::string AppTextKeyUses::Of(std::string_view key) {
  using namespace text_keys;
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 49> kUses = {{
      {kHeaderTitle, "the header: its title on the map"},
      {kHeaderMap, "the header: its subtitle on the map"},
      {kHeaderSettings, "the header: its subtitle on the settings screen"},
      {kHeaderIntro, "the header: its subtitle on an introduction"},
      {kHeaderDocument, "the header: its subtitle on a document"},
      {kHeaderView, "the header: its subtitle on a 360 view"},
      {kHeaderGame, "the header: its subtitle on a game"},
      {kButtonIntro, "the interest point screen: the introduction button"},
      {kButtonDocument, "the interest point screen: the document button"},
      {kButtonView, "the interest point screen: the 360 view button"},
      {kButtonGame, "the interest point screen: the game button"},
      {kListTitle, "the interest point list: its title"},
      {kSettingsLanguage, "the settings screen: the language heading"},
      {kSettingsFrench, "the settings screen: the French toggle"},
      {kSettingsEnglish, "the settings screen: the English toggle"},
      {kSettingsDisplay, "the settings screen: the display mode heading"},
      {kSettingsQuality, "the settings screen: the quality mode toggle (60 frames a second)"},
      {kSettingsPerformance,
       "the settings screen: the performance mode toggle (30 frames a second)"},
      {kSettingsProgress, "the settings screen: the progress heading"},
      {kSettingsDelete, "the settings screen: the erase progress button"},
      {kSettingsClose, "the settings screen: its close button"},
      {kDeleteQuestion, "the erase progress panel: its question"},
      {kDeleteConfirm, "the erase progress panel: the confirm button"},
      {kDeleteCancel, "the erase progress panel: the cancel button"},
      {kLoadingText, "the loading panel shown while language files download"},
      {kViewHint, "the 360 view: the hint over the panorama"},
      {kViewClose, "the 360 view: the hotspot pop-up's close button"},
      {kViewMotion, "the 360 view: the button that switches the phone's motion on and off"},
      {kCommentaryListen,
       "the introduction, the document and the 360 view: the commentary's play/pause button"},
      {kHeaderBack, "the header: what a screen reader reads for the back button"},
      {kHeaderList, "the header: what a screen reader reads for the list button"},
      {kPointCompleted, "the map: what a screen reader reads after a point that is done"},
      {kGamePiece, "the puzzle: what a screen reader reads for a piece, before its number"},
      {kGameSlot,
       "the puzzle and the tree: what a screen reader reads for a slot, before its number"},
      {kMemoryCard, "the memory game: what a screen reader reads for a card, before its number"},
      {kBellRing, "the bell game: what a screen reader reads for the bell, which rings it"},
      {kGameBlazon,
       "the blazons game: what a screen reader reads for a blazon without a name_key, before its "
       "number"},
      {kSettingsTextSize, "the settings screen: the text size row"},
      {kSettingsTextSmaller,
       "the settings screen: what a screen reader reads for the smaller text button"},
      {kSettingsTextLarger,
       "the settings screen: what a screen reader reads for the larger text button"},
      {kSettingsReduceMotion, "the settings screen: the reduce motion toggle"},
      {kGameStart, "the games: the start button of their introduction panel"},
      {kGameRetry, "the games: the retry button of their fail panel"},
      {kQuizValidate, "the quiz: its confirm button"},
      {kGamesPanelMap, "the games panel: the back to the map button"},
      {kGamesPanelFinal, "the games panel: the final scene button"},
      {kWordSearchRow,
       "the word search: what a screen reader reads for a letter's row, before its number"},
      {kWordSearchColumn,
       "the word search: what a screen reader reads for a letter's column, before its number"},
      {kWordSearchFound,
       "the word search: what a screen reader reads after a letter or a word that is found"},
  }};
  for (const auto& [known, use] : kUses) {
    if (known == key) return std::string(use);
  }
  return "the app's screens";
}

}  // namespace hv
