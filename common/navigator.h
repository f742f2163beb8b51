#pragma once
// Where a window goes next. A window that opens another one, or goes back to the launcher,
// is given a Navigator when it is made; the program's is a WindowNavigator over all its
// windows, and a test builds one over exactly the windows it needs.
#include <array>
#include <cstddef>

#include "common/window.h"

namespace lt {

// The seven games, in the order of the launcher's menu panel.
enum class Game {
  Lustran,    // BCVP
  Animal,     // animal
  Integrate,  // integrate
  Gem,        // Form1 ("Rorer Udu" in the menu)
  Memory,     // fjfjkj ("Cross" in the menu)
  LargeDrop,  // PAOpao2
  Baffling,   // paopao ("Super Baffling" in the menu)
};
constexpr std::size_t kGameCount = 7;

class Navigator {
 public:
  virtual ~Navigator() = default;
  // Shows the launcher again (every game window's way back).
  virtual void ShowLauncher() = 0;
  virtual void ShowHelp() = 0;
  virtual void ShowGame(Game game) = 0;
};

// Shows the windows it holds; where it holds none, nothing is shown.
class WindowNavigator final : public Navigator {
 public:
  Window* launcher = nullptr;
  Window* help = nullptr;
  std::array<Window*, kGameCount> games{};  // by Game

  Window*& GameWindow(Game game) { return games[static_cast<std::size_t>(game)]; }

  void ShowLauncher() override;
  void ShowHelp() override;
  void ShowGame(Game game) override;
};

}  // namespace lt
