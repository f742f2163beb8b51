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

  std::int32_t ThemeKind = 1;    // the kind of the ball pictures in play, 1..8
  std::int32_t LoopCounter = 0;  // the index of the fill loops of an ended board

  bool themePanelVisible = false;  // Picture9
  bool label6Visible = false;      // the inert label Label6
  bool timerEnabled = false;       // Timer1, which has no tick handler

  // Every load starts from the controls' design state.
  void DesignState();
  // The load event. It stops when the window unloads during its pauses.
  void Load();
  void NewGame();          // Picture5
  void OpenThemePanel();   // Picture8
  void CloseThemePanel();  // Picture14
  // The theme button of kind 1, 3, 4, 5, 6, 7 or 8.
  void ThemeButton(int kind);
  // A random theme kind and a theme of it in the BallTheme; it neither applies nor deals.
  void BMHR();
  // Three different pictures of the kind's array into the BallTheme.
  void DrawBallTheme(int kind);
  // The inert hotspots: Label5 shows Label6, which stops the timer.
  void Label5Click() { label6Visible = true; view_.InertChanged(); }
  void Label6Click() { timerEnabled = false; view_.InertChanged(); }

  void CellClick(std::int16_t index) override;

  // The kinds that have pictures, which BMHR draws among.
  static constexpr int kDrawnKinds[7] = {1, 3, 4, 5, 6, 7, 8};

 private:
  // Label4 takes the score.
  void ShowScore();
  // Label7 and its shadow Label8.
  void SetCredits(double credits);
  // A lost board shows the loss picture; a cleared one the reward, then the next board.
  bool EndOfBoard(BallSequence& sequence);
  LargeDropView& view_;
};

}  // namespace lt::balls
