#include "authoring/bundle/app_text_keys.h"

#include <array>

#include "localisation/built_in_texts.h"

namespace hv {

std::span<const std::string_view> AppTextKeys::All() {
  using namespace text_keys;
  static constexpr std::array kAll = {
      kHeaderTitle,        kHeaderMap,
      kHeaderSettings,     kHeaderIntro,
      kHeaderDocument,     kHeaderView,
      kHeaderGame,         kButtonIntro,
      kButtonDocument,     kButtonView,
      kButtonGame,         kListTitle,
      kSettingsLanguage,   kSettingsFrench,
      kSettingsEnglish,    kSettingsDisplay,
      kSettingsQuality,    kSettingsPerformance,
      kSettingsProgress,   kSettingsDelete,
      kSettingsClose,      kDeleteQuestion,
      kDeleteConfirm,      kDeleteCancel,
      kLoadingText,        kViewHint,
      kViewClose,          kViewMotion,
      kCommentaryListen,   kGameStart,
      kGameRetry,          kQuizValidate,
      kGamesPanelMap,      kGamesPanelFinal,
      kHeaderBack,         kHeaderList,
      kPointCompleted,     kGamePiece,
      kGameSlot,           kMemoryCard,
      kBellRing,           kGameBlazon,
      kSettingsTextSize,   kSettingsTextSmaller,
      kSettingsTextLarger, kSettingsReduceMotion,
      kWordSearchRow,      kWordSearchColumn,
      kWordSearchFound,
  };
  return kAll;
}

bool AppTextKeys::IsOptional(std::string_view key) {
  return BuiltInTexts::Of(key, LanguageManager::Languages::french) &&
         BuiltInTexts::Of(key, LanguageManager::Languages::english);
}

}  // namespace hv
