#include "localisation/built_in_texts.h"

#include <array>

namespace hv {

std::span<const BuiltInTexts::Entry> BuiltInTexts::All() {
  static constexpr std::array<Entry, 17> kTexts = {{
      {"view_motion", "Mouvement du téléphone", "Phone motion on/off"},
      {"commentary_listen", "Écouter", "Listen"},
      {"header_back", "Retour", "Back"},
      {"header_list", "Liste des lieux", "List of places"},
      {"point_completed", "terminé", "completed"},
      {"game_piece", "Pièce", "Piece"},
      {"game_slot", "Case", "Slot"},
      {"memory_card", "Carte", "Card"},
      {"bell_ring", "Sonner la cloche", "Ring the bell"},
      {"game_blazon", "Blason", "Blazon"},
      {"settings_text_size", "Taille du texte", "Text size"},
      {"settings_text_smaller", "Texte plus petit", "Smaller text"},
      {"settings_text_larger", "Texte plus grand", "Larger text"},
      {"settings_reduce_motion", "Réduire les animations", "Reduce motion"},
      {"word_search_row", "ligne", "row"},
      {"word_search_column", "colonne", "column"},
      {"word_search_found", "trouvé", "found"},
  }};
  return kTexts;
}

std::optional<std::string_view> BuiltInTexts::Of(std::string_view key,
                                                 LanguageManager::Languages language) {
  for (const Entry& entry : All()) {
    if (entry.key != key) continue;
    switch (language) {
      case LanguageManager::Languages::french:
        return entry.french;
      case LanguageManager::Languages::english:
        return entry.english;
      case LanguageManager::Languages::none:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace hv
