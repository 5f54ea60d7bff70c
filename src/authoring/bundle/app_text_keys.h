#pragma once

#include <span>
#include <string>
#include <string_view>

namespace hv {

// The text keys that the app's own screens show, whatever the visit. The scene builders take
// the keys from here, so a label added to a screen without its key here is a build error, not a
// blank label. Every bundle's language files must define the keys of the app's first release;
// a key added since must have a text of the app's own in BuiltInTexts, so that a visit written
// before it keeps working (its files lacking the key get a warning).
namespace text_keys {

// Header: title on the map, and the subtitle by what is shown.
inline constexpr std::string_view kHeaderTitle = "header_title";
inline constexpr std::string_view kHeaderMap = "header_map";
inline constexpr std::string_view kHeaderSettings = "header_settings";
inline constexpr std::string_view kHeaderIntro = "header_intro";
inline constexpr std::string_view kHeaderDocument = "header_document";
inline constexpr std::string_view kHeaderView = "header_view";
inline constexpr std::string_view kHeaderGame = "header_game";

// Interest point screen: the four content buttons.
inline constexpr std::string_view kButtonIntro = "ip_button_intro";
inline constexpr std::string_view kButtonDocument = "ip_button_document";
inline constexpr std::string_view kButtonView = "ip_button_view";
inline constexpr std::string_view kButtonGame = "ip_button_game";

// Interest point list.
inline constexpr std::string_view kListTitle = "list_title";

// Settings screen and its progress deletion panel.
inline constexpr std::string_view kSettingsLanguage = "settings_language";
inline constexpr std::string_view kSettingsFrench = "settings_french";
inline constexpr std::string_view kSettingsEnglish = "settings_english";
// The label of the button of any language of the visit: "settings_" + its name.
inline std::string SettingsLanguageKey(std::string_view language) {
  return "settings_" + std::string(language);
}
inline constexpr std::string_view kSettingsDisplay = "settings_display";
inline constexpr std::string_view kSettingsQuality = "settings_quality";
inline constexpr std::string_view kSettingsPerformance = "settings_performance";
inline constexpr std::string_view kSettingsProgress = "settings_progress";
inline constexpr std::string_view kSettingsDelete = "settings_delete";
inline constexpr std::string_view kSettingsClose = "settings_close";
inline constexpr std::string_view kDeleteQuestion = "delete_question";
inline constexpr std::string_view kDeleteConfirm = "delete_confirm";
inline constexpr std::string_view kDeleteCancel = "delete_cancel";

// Loading panel shown while the language files are checked and downloaded.
inline constexpr std::string_view kLoadingText = "loading_text";

// 360 view.
inline constexpr std::string_view kViewHint = "view_hint";
inline constexpr std::string_view kViewClose = "view_close";
inline constexpr std::string_view kViewMotion = "view_motion";

// The play/pause button of the introduction's, document's and 360 view's commentary (added
// after the first release, like kViewMotion).
inline constexpr std::string_view kCommentaryListen = "commentary_listen";

// What a screen reader reads for the header's picture buttons and a map point that is done
// (added after the first release).
inline constexpr std::string_view kHeaderBack = "header_back";
inline constexpr std::string_view kHeaderList = "header_list";
inline constexpr std::string_view kPointCompleted = "point_completed";

// What a screen reader reads for the games' pieces without text of their own: a puzzle's
// pieces and slots, the memory cards, the bell, a blazon without a name (added after the first
// release).
inline constexpr std::string_view kGamePiece = "game_piece";
inline constexpr std::string_view kGameSlot = "game_slot";
inline constexpr std::string_view kMemoryCard = "memory_card";
inline constexpr std::string_view kBellRing = "bell_ring";
inline constexpr std::string_view kGameBlazon = "game_blazon";
// The settings screen's text size and reduced motion (added after the first release): the
// row's heading, what a screen reader reads for its smaller and larger buttons, the toggle.
inline constexpr std::string_view kSettingsTextSize = "settings_text_size";
inline constexpr std::string_view kSettingsTextSmaller = "settings_text_smaller";
inline constexpr std::string_view kSettingsTextLarger = "settings_text_larger";
inline constexpr std::string_view kSettingsReduceMotion = "settings_reduce_motion";
// What a screen reader reads for a word search's letter after it ("L, row 1, column 1") and
// after a found letter or word (added after the first release).
inline constexpr std::string_view kWordSearchRow = "word_search_row";
inline constexpr std::string_view kWordSearchColumn = "word_search_column";
inline constexpr std::string_view kWordSearchFound = "word_search_found";

// Game scenes and the games panel.
inline constexpr std::string_view kGameStart = "game_start";
inline constexpr std::string_view kGameRetry = "game_retry";
inline constexpr std::string_view kQuizValidate = "quiz_validate";
inline constexpr std::string_view kGamesPanelMap = "games_panel_map";
inline constexpr std::string_view kGamesPanelFinal = "games_panel_final";

}  // namespace text_keys

class AppTextKeys {
 public:
  // Every key above, once each.
  static std::span<const std::string_view> All();
  // Whether a language file may leave `key` out: the app has texts of its own for it.
  static bool IsOptional(std::string_view key);
};

}  // namespace hv
