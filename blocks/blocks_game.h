#pragma once
// The falling-block engine. One class serves the four falling-block windows, Form1 (Gem),
// integrate (Integrate), animal (Animal) and BCVP (Lustran); what differs between them is
// the table of constants, BlocksDesign. The engine knows no widgets: it draws through a
// BlocksHost (a tile at a twip position, a black box) and tells the host when the state of
// a control it owns changed (the timer, the enabled buttons, the labels, Integrate's ring).
// Sound, randomness and the event passes go through lt::Env().
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "common/epoch.h"
#include "common/picture.h"

namespace lt::blocks {

// How a window renews its tiles at every tick.
enum class TileRule {
  RandomBanks,          // a random tile set of TileBankOrder, reseeded from the clock
  RandomBanksWithRing,  // the same, after refreshing the ring of frame tiles
  LevelTable,           // the tile set of the current level
};

// Which of the level procedures a window has. Nothing in the game calls them: they raise
// or lower the level and stop the game.
enum class LevelProcedures {
  None,               // Integrate
  DownOnly,           // Gem: LevelDown
  UpDownAndCommands,  // Animal and Lustran: LevelUp, LevelDown and their two commands
};

// A field left out where a design is written is zero, false or null.
struct BlocksDesign {
  const char* window = nullptr;     // the window's name
  int width = 0;                    // W: columns of the field
  double previewGap = 0;            // twips between the board box and the preview box
  bool spreadPreview = false;       // previews at x = 3500 + (c - 1) * (w + 80)
  int periodStep = 0;               // the period is 800 - periodStep * Level ms
  bool periodBeforeTiles = false;   // set before the tile step rather than after it
  TileRule tileRule = TileRule::RandomBanks;
  int tileSetCount = 0;             // numbers drawn by the random rules: 270 or 288
  const char* levelBanks[2] = {};   // first and second bank of the level table
  const char* loadTileBank = nullptr;  // the bank whose Image1 the window starts with
  bool loadCopiesTiles = false;     // the load copies them (Form1 has them from its design)
  bool stopResetsLevel = false;     // StopGame sets Level to 1
  bool newGameButtonLocks = false;  // Image3 disables itself; only Image7 enables it again
  bool newGameButtonSetsPeriod = false;  // Image3 sets the interval to 800 ms before NewGame
  // The exit stops the game and leaves through ReturnToLauncher; otherwise it shows the
  // launcher and unloads, and the game stays as it was.
  bool exitStopsGame = false;
  // ReturnToLauncher unloads the window before it shows the launcher; Form1 shows first.
  bool returnUnloadsFirst = false;
  LevelProcedures levelProcedures = LevelProcedures::None;
  const char* designCaption = nullptr;  // the counter labels' captions before the load
};

extern const BlocksDesign kForm1Design;
extern const BlocksDesign kIntegrateDesign;
extern const BlocksDesign kAnimalDesign;
extern const BlocksDesign kBcvpDesign;

// A tile set: the control array Image1 .. Image18 (array 1..18) of a tile-set bank.
struct TileSetRef {
  const char* bank;
  int array;
  friend bool operator==(const TileSetRef& a, const TileSetRef& b);
};

// Tile set number s (the TileSetNumber: 1..270, or 1..288 with Integrate's sixteenth bank)
// of TileBankOrder.
TileSetRef TileSetOf(int number);
// The tile set of a level in the window's LevelTileSetTable; none from level 38 on.
std::optional<TileSetRef> LevelTileSet(const BlocksDesign& design, int level);
// The timer period at a level. The design's formula holds while it is positive; once it
// reaches zero or less, the period stays at the last positive value it gave (8 ms in
// Form1, 20 ms in the others), so the timer keeps firing at its fastest.
int TimerPeriod(const BlocksDesign& design, int level);

// What the engine needs from its window.
class BlocksHost {
 public:
  virtual ~BlocksHost() = default;
  // Draws a tile at its natural size with its top-left corner at (x, y) twips. A null or
  // empty picture draws nothing.
  virtual void DrawTile(const Picture& tile, double x, double y) = 0;
  // Fills a box with black.
  virtual void FillBlack(double x, double y, double w, double h) = 0;
  // The state of a control changed; the host shows it.
  virtual void TimerChanged() {}
  // The timer's countdown starts again from now: the new-game button sets the interval,
  // which restarts a running timer even when the value stays the same.
  virtual void TimerRestarted() {}
  virtual void ButtonsChanged() {}
  virtual void LabelsChanged() {}
  virtual void RingTileChanged(int index) { (void)index; }
};

// Column and row bounds of Board: columns -1 .. W + 3 (at most 23), rows -1 .. 21.
class BoardCells {
 public:
  static constexpr int kMinCol = -1, kMaxCol = 23, kMinRow = -1, kMaxRow = 21;
  int& operator()(int col, int row) { return cells_[Index(col, row)]; }
  int operator()(int col, int row) const { return cells_[Index(col, row)]; }

 private:
  static std::size_t Index(int col, int row);
  std::array<int, (kMaxCol - kMinCol + 1) * (kMaxRow - kMinRow + 1)> cells_{};
};

class BlocksGame {
 public:
  // Cell size (the erase tile Image2), the field's corner and the two pivots.
  static constexpr double kCell = 345;
  static constexpr double kFieldLeft = 400, kFieldTop = 400;
  static constexpr int kRows = 20;
  static constexpr int kSpawnCol = 5, kSpawnRow = 1, kPreviewCol = 14, kPreviewRow = 3;
  static constexpr int kRingTiles = 43;

  explicit BlocksGame(const BlocksDesign& design);
  const BlocksDesign& Design() const { return design_; }
  int W() const { return design_.width; }

  // The window the engine draws into; null draws nothing.
  void SetHost(BlocksHost* host) { host_ = host; }

  // ---- the game state, one set per window, kept across unloads ----
  BoardCells Board;
  std::array<int, 6> PieceCol{};  // 1..4 used; 2 is the pivot
  std::array<int, 6> PieceRow{};
  int CurrentKind = 0;
  int NextKind = 0;
  int RotationState = 0;
  int Landed = 0;
  int PieceLocked = 0;
  std::int64_t Score = 0;
  int LinesInLevel = 0;
  int Level = 0;
  int PieceCount = 0;
  int Running = 0;

  // ---- the controls the engine works on; rebuilt in design state at every load ----
  bool TimerEnabled = false;
  int TimerInterval = 800;
  // Image3 new game, Image4 pause, Image7 stop, Image8 continue; Image9 (exit) is always
  // enabled.
  bool Image3Enabled = true, Image4Enabled = false, Image7Enabled = false, Image8Enabled = false;
  // Label2 Level, Label4 PieceCount, Label6 LinesInLevel, Label8 Score.
  QString Label2, Label4, Label6, Label8;
  std::array<Picture, 8> Image1;  // the tiles, index = kind; 0 unused
  Picture Image2;                 // the erase tile
  std::array<Picture, kRingTiles> Image5;  // Integrate's ring
  // Puts the controls in their design state (the load of a new view).
  void ResetControls();
  // The view with the controls is gone: sequences that let events run stop at once.
  void ViewClosed() { view_.Advance(); }

  // ---- the window's operations ----
  // Places a piece of the given kind around the pivot in its spawn orientation and draws it
  // on the board or, with preview true, in the preview box.
  void Sel1(int kind, bool preview = false);
  // A quarter turn of the falling piece if the tests allow it; draws nothing.
  void Selifh2(int kind);
  // One row down, or marks the piece as resting; draws it.
  void Nex(int kind);
  // Removes the full rows, scores them, counts the level, redraws the board and pauses the
  // game when the piece just locked lies in row 1 or above.
  void EndSel();
  // Shows the counters: Label2 the level, Label4 the piece count, Label6 the rows, Label8
  // the score.
  void PrI();
  // Blanks the board box.
  void LiN();
  // Blanks the preview box.
  void LI();
  // Starts a game: a new next piece and first piece, counters reset, board cleared, running.
  void NewGame();
  // Ends the game: timer off, boxes blank, counters reset, board cleared, no piece.
  void StopGame();
  // Holds the game where it is (also its end, when a piece locks in the top row).
  void PauseGame();
  // Lets a paused game go on.
  void ResumeGame();
  // Raises the level by one, up to 40, and stops the game. Only Animal and Lustran have it;
  // in the other windows it does nothing. Nothing in the game calls it.
  void LevelUp();
  // Lowers the level by one, down to 1, stops the game and shows the counters. Gem, Animal
  // and Lustran have it (Gem's stop then puts the level back to 1); Integrate does not.
  void LevelDown();
  // Animal's and Lustran's commands for LevelUp and LevelDown; nothing in the game calls them.
  void LevelUpCommand();
  void LevelDownCommand();
  // Redraws everything from the state (the window's repaint); leaves the state unchanged.
  void Repaint();
  // Takes tile set `array` of `bank` into Image1(1..7).
  void TakeTileSet(const TileSetRef& set);

  // ---- events ----
  // The timer's event. It does not run while a tick is already running (Integrate's ring
  // lets events run inside the tick).
  void Timer1Timer();
  // The tick itself; the Down key runs it directly on a resting piece.
  void Tick();
  // A key press: 13 Enter, 27 Esc, 37..40 Left, Up, Right, Down.
  void KeyDown(int keyCode);
  // Clicks on the picture buttons; each plays SoundBomb first. A disabled button does
  // nothing.
  void ClickImage3();
  void ClickImage4();
  void ClickImage7();
  void ClickImage8();
  // The first half of the exit: the sound and, where the window does so, the stop.
  void ExitClicked();

  // Geometry, in twips.
  double BoardX(int col) const { return kFieldLeft + (col - 1) * kCell; }
  double BoardY(int row) const { return kFieldTop + (row - 1) * kCell; }
  double PreviewX(int col) const;
  double PreviewBoxLeft() const { return kFieldLeft + W() * kCell + design_.previewGap; }

  bool InTick() const { return tickDepth_ > 0; }

 private:
  void SetTimerEnabled(bool on);
  void SetTimerInterval(int ms);
  void SetButtons(std::optional<bool> image3, std::optional<bool> image4,
                  std::optional<bool> image7, std::optional<bool> image8);
  // Returns false when the tick must end: the ring let an exit, a stop or a new game run.
  bool TileStep();
  void DrawPiece(const Picture& tile);
  void ErasePiece();
  void ClearField();
  bool Rests(int i) const;
  void DrawBoardCells();

  const BlocksDesign& design_;
  BlocksHost* host_ = nullptr;
  int tickDepth_ = 0;
  Epoch view_;  // ends when the view with the controls closes
};

}  // namespace lt::blocks
