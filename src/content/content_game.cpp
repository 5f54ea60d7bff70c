/*
 * Keeps the completed flag: activation clears it through SetIsCompleted and so raises the event,
 * while ResetContent clears it silently.
 */
#include "content/content_game.h"

namespace hv {

void ContentGame::SetIsCompleted(bool value) {
  isCompleted = value;
  _onGameCompleted.Raise();
}

void ContentGame::ResetContent() {
  isCompleted = false;
  _visited = false;
}

void ContentGame::OnAssetActivate() {
  Content::OnAssetActivate();
  SetIsCompleted(false);
}

}  // namespace hv
