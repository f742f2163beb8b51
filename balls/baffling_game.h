#pragma once
// The Baffling game (window paopao): a 25 x 17 board played against a stock of boards, with
// ball themes from the theme table, a tile panel of live theme previews, a result overlay
// with three rings of ball pictures, and the high-score table. Everything here is the
// window's state and logic; the window only shows it and passes the clicks in.
#include <array>
#include <vector>

#include "balls/ball_game.h"
#include "balls/ball_themes.h"

namespace lt::balls {

// What the Baffling game tells its window besides the notices of every ball game.
class BafflingView : public BallView {
 public:
  // The preview timer Timer1 was started, stopped or given another interval.
  virtual void TimerChanged() {}
  // The result overlay was shown, hidden or given another picture.
  virtual void OverlayChanged() {}
  // Cell `cell` of ring `ring` (0..2: Picture30, Picture31, Picture32) has another picture.
  virtual void RingCellChanged(int ring, int cell) { (void)ring, (void)cell; }
  // Theme preview k (1..19) shows other pictures.
  virtual void PreviewChanged(int k) { (void)k; }
  // Picture5 was shown or hidden.
  virtual void Picture5Changed() {}
  // Asks the player whether to abandon the board in play; true for Yes.
  virtual bool AbandonGame() { return false; }
};

class BafflingGame : public BallGame {
 public:
  // `theme`: the program-wide theme number, written before each lookup of the theme table.
  BafflingGame(BafflingView& view, ThemeState& theme);

  // Counters of the run of boards (captions Label2, Label4, Label5, lblCurrentScore, Label6).
  double TotalScore = 0;
  double BoardsCleared = 0;
  double BoardsLeft = 10;
  std::int16_t BoardScore = 0;
  QString BoardResult = QStringLiteral("Label6");

  bool GameInProgress = false;      // set by every click on the board, cleared by every deal
  std::int32_t PreviewTick = 0;     // the step of the preview cycle, 1..20
  std::int32_t PreviewVariant = 0;  // the variant (or bound) the last preview refresh drew
  std::int32_t MosaicCell = 0;      // the index of the ring loops of a cleared board

  // The ResultOverlay (Picture29) and its rings Picture30(0..79), Picture31(0..72),
  // Picture32(0..63).
  Picture overlayPicture;
  bool overlayVisible = false;
  std::array<std::vector<Picture>, 3> rings;
  static constexpr std::array<int, 3> kRingCells{80, 73, 64};

  bool tilePanelVisible = false;
  // ThemePreview k (Image1 .. Image19), indexes 1..3 at [k - 1][0..2].
  std::array<std::array<Picture, 3>, 19> previews;

  // Timer1, the preview timer.
  bool timerEnabled = false;
  int timerInterval = 0;

  QString lblHiScore;  // the text of the high-score list, never seen
  Picture Picture4;    // Picture4(1): a hidden holder without a picture
  bool picture5Visible = false;  // Picture5, an empty box in picMain, hidden from the start
  bool label10Visible = false;  // the inert labels
  bool label11Visible = false;

  // The load event. The window is centred and shown between the layout of the cells and
  // the first deal.
  void Load();
  void NewGame();  // Picture7
  // This window's side of the way back: the previews stop. The window hides itself.
  void Back();
  void ShowOverlay();  // Image21
  void HideOverlay();  // Image20
  void OpenTilePanel();   // Picture36, Tiles
  void CloseTilePanel();  // Picture33
  void ThemeDeal(int k);  // theme button k = 1..19
  void RandomTilesDeal();  // Picture9
  void TimerTick();  // Timer1: refreshes the previews in turn
  // BB1 .. BB19: refresh theme preview k with three pictures drawn from its bank.
  void BB(int k);
  void BB1() { BB(1); }
  void BB2() { BB(2); }
  void BB3() { BB(3); }
  void BB4() { BB(4); }
  void BB5() { BB(5); }
  void BB6() { BB(6); }
  void BB7() { BB(7); }
  void BB8() { BB(8); }
  void BB9() { BB(9); }
  void BB10() { BB(10); }
  void BB11() { BB(11); }
  void BB12() { BB(12); }
  void BB13() { BB(13); }
  void BB14() { BB(14); }
  void BB15() { BB(15); }
  void BB16() { BB(16); }
  void BB17() { BB(17); }
  void BB18() { BB(18); }
  void BB19() { BB(19); }
  // The inert labels: Label9 shows Label10, which shows Label11.
  void Label9Click() { label10Visible = true; view_.InertChanged(); }
  void Label10Click() { label11Visible = true; view_.InertChanged(); }

  void CellClick(std::int16_t index) override;

  // Seeds the high-score table when it is missing and fills lblHiScore.
  void GetTheSavedGames();
  // Enters a score into the high-score table; nothing calls it.
  void SaveScore(const QString& sName, std::int16_t iScore);
  // The finish panel's OK button and initials entry, which no player can reach: each closes
  // the panel and deals.
  void cmdOKClick();
  void InitialsKeyPress(std::int16_t keyCode);
  // With a board in play, asks whether to abandon it and does nothing on No. Then the ball
  // templates take the pictures of the board in play, the empty cell the holder's lack of
  // one, and no board is in play. Nothing calls it.
  void ConfirmTileChange();
  // Hides Picture5. Nothing calls it.
  void HidePicture5();

  // The image bank of each preview's pictures.
  static const char* PreviewBank(int k);

 private:
  // A theme number 1..numbers, drawn after a reseed from the clock, and its lookup.
  void DrawTheme(int numbers);
  // A new random board, with GameInProgress cleared.
  void Deal();
  // Timer1 at 150 ms, enabled: the previews run.
  void StartTimer();
  // A deal of the tile panel, when boards are left; the panel closes in every case.
  void PanelDeal(const std::function<void()>& chooseTheme);
  // A cleared or lost board; false when the sequence was stopped.
  bool EndOfBoard(BallSequence& sequence);
  // A lost board is dealt again while boards are left.
  void LossBranch(BallSequence& sequence);
  BafflingView& view_;
  ThemeState& theme_;
  Epoch runs_;  // advances at every New game, which starts a new run of boards
};

}  // namespace lt::balls
