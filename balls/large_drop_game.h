#pragma once
// The Large Drop game (window PAOpao2): a 25 x 9 board of large cells with one running
// score. Its balls come from theme kinds, arrays of cell-sized pictures; theme credits pay
// for choosing a kind, and every cleared board shows a reward picture and earns a credit.
// Everything here is the window's state and logic; the window only shows it.
#include "balls/ball_game.h"

namespace lt::balls {

// A theme kind: the array its ball pictures are drawn from (indexes 1..count) and the array
// of its reward pictures (indexes 1..rewards), both in the same bank.
struct ThemeKindSpec {
  const char* bank;  // null: the kind has no pictures
  const char* balls;
  int count;
  const char* rewards;
  int rewardCount;
};
const ThemeKindSpec& ThemeKindOf(int kind);  // kind 1..8

// What the Large Drop game tells its window besides the notices of every ball game.
class LargeDropView : public BallView {
 public:
  // Paints what changed at once: for a sleep that lets no event run.
  virtual void PaintNow() {}
};

class LargeDropGame : public BallGame {
 public:
  explicit LargeDropGame(LargeDropView& view);

  // lblCurrentScore: the score, over all boards of a game.
  std::int16_t lblCurrentScore = 0;
  QString Label4 = QStringLiteral("0");  // the score as shown
  double Label3 = 0;                     // boards cleared
  double Label7 = 5;                     // theme credits
  QString Label8 = QStringLiteral("5");  // their shadow

  std::int32_t ThemeKind = 1;
  std::int32_t LoopCounter = 0;

  bool themePanelVisible = false;  // Picture9
  bool label6Visible = false;
  bool timerEnabled = false;       // Timer1, which has no tick handler

  // Every load starts from the controls' design state.
  void DesignState();
  // The load event. It stops when the window unloads during its pauses.
  void Load();
  void NewGame();
  void OpenThemePanel();
  void CloseThemePanel();
  // The theme button of kind 1, 3, 4, 5, 6, 7 or 8.
  void ThemeButton(int kind);
  void BMHR();
  void DrawBallTheme(int kind);
  void Label5Click() { label6Visible = true; view_.InertChanged(); }
  void Label6Click() { timerEnabled = false; view_.InertChanged(); }

  void CellClick(std::int16_t index) override;

  // The kinds that have pictures, which BMHR draws among.
  static constexpr int kDrawnKinds[7] = {1, 3, 4, 5, 6, 7, 8};

 private:
  LargeDropView& view_;
  void SetCredits(double credits);
  bool EndOfBoard(BallSequence& sequence);
};

}  // namespace lt::balls
