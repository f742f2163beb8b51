/*
 * Passes each request to the matching window's Show, and does nothing when that slot is null.
 */
#include "common/navigator.h"

namespace lt {

namespace {
void ShowIfAny(Window* window) {
  if (window) window->Show();
}
}  // namespace

void WindowNavigator::ShowLauncher() { ShowIfAny(launcher); }

void WindowNavigator::ShowHelp() { ShowIfAny(help); }

void WindowNavigator::ShowGame(Game game) { ShowIfAny(GameWindow(game)); }

}  // namespace lt
