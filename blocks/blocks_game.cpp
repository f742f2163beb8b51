/*
 * Runs a falling-block game for four windows whose differences come from constant design tables. A
 * timer event enters Tick, which renews the tile pictures, locks or lowers the falling piece, and
 * after a lock lets EndSel clear rows before it brings in the next piece. Keys change the same
 * piece between ticks, and Down can run a tick itself. Board holds kinds, not pictures, so it can
 * be redrawn with whatever tiles Image1 then holds. Pivot column 0 means there is no piece.
 * Changes during play go through setters that notify the host, and drawing is skipped when there
 * is none.
 */
#include "blocks/blocks_game.h"

#include <cassert>
#include <cstring>

#include "common/imagebank.h"
#include "common/services.h"

namespace lt::blocks {

// The 270 tile sets are fifteen banks of 18, so the sixteenth bank is never drawn here. With both
// level banks null, LevelTileSet gives nothing for this design.
constinit const BlocksDesign kForm1Design{
    .window = "Form1",
    .width = 20,
    .previewGap = 1300,
    .spreadPreview = true,
    .periodStep = 44,
    .periodBeforeTiles = true,
    .tileRule = TileRule::RandomBanks,
    .tileSetCount = 270,
    .levelBanks = {nullptr, nullptr},
    .loadTileBank = "Form2",
    .loadCopiesTiles = false,
    .stopResetsLevel = true,
    .newGameButtonLocks = true,
    .newGameButtonSetsPeriod = false,
    .exitStopsGame = true,
    .returnUnloadsFirst = false,
    .levelProcedures = LevelProcedures::DownOnly,
    .designCaption = "100",
};

namespace {

// What Integrate, Animal and Lustran share, given the fields in which they differ: ten
// columns, a period of 800 - 20 x Level ms set after the tile step, tiles copied at the
// load, a stop that keeps the level, a new-game button that sets 800 ms first and stays
// enabled, and a ReturnToLauncher that unloads before it shows the launcher.
constexpr BlocksDesign TenColumns(BlocksDesign design) {
  // These assignments replace whatever the caller wrote in the same fields, so a window that needs
  // another value here must set it after the call.
  design.width = 10;
  design.previewGap = 400;
  design.spreadPreview = false;
  design.periodStep = 20;
  design.periodBeforeTiles = false;
  design.loadCopiesTiles = true;
  design.stopResetsLevel = false;
  design.newGameButtonLocks = false;
  design.newGameButtonSetsPeriod = true;
  design.returnUnloadsFirst = true;
  design.designCaption = "0";
  return design;
}

}  // namespace

// 288 is sixteen banks of 18, the highest number TileSetOf accepts.
constinit const BlocksDesign kIntegrateDesign = TenColumns({
    .window = "integrate",
    .tileRule = TileRule::RandomBanksWithRing,
    .tileSetCount = 288,
    .loadTileBank = "Form2",
    .exitStopsGame = true,
    .levelProcedures = LevelProcedures::None,
});

// tileSetCount stays 0 because TileStep returns from the LevelTable case before it draws a set
// number.
constinit const BlocksDesign kAnimalDesign = TenColumns({
    .window = "animal",
    .tileRule = TileRule::LevelTable,
    .levelBanks = {"DSWU1PIC", "dswupic2"},
    .loadTileBank = "DSWU1PIC",
    .exitStopsGame = false,
    .levelProcedures = LevelProcedures::UpDownAndCommands,
});

constinit const BlocksDesign kBcvpDesign = TenColumns({
    .window = "BCVP",
    .tileRule = TileRule::LevelTable,
    .levelBanks = {"Form2", "formC"},
    .loadTileBank = "Form2",
    .exitStopsGame = false,
    .levelProcedures = LevelProcedures::UpDownAndCommands,
});

namespace {

// The banks by which the random rules number their tile sets, 18 sets a bank. DSWU4PIC
// stands twice; the sixteenth bank only counts in Integrate (numbers 271..288).
constexpr const char* kTileBankOrder[16] = {
    "bjgspic", "dmnkPIC", "DMZIPIC", "DSWU1PIC", "DSWU3PIC", "DSWU4PIC", "DSWU4PIC", "dswupic2",
    "Form2",   "formC",   "jctspic", "JMVUPIC",  "KPispic",  "PICform1", "UVGOPIC",  "DMNKNEWpic"};

// Entry 0 is a filler, so array n stands at index n; TileSetOf and LevelTileSet both give arrays
// from 1 to 18.
constexpr const char* kArrayNames[19] = {
    "",        "Image1",  "Image2",  "Image3",  "Image4",  "Image5",  "Image6",
    "Image7",  "Image8",  "Image9",  "Image10", "Image11", "Image12", "Image13",
    "Image14", "Image15", "Image16", "Image17", "Image18"};

struct Offset {
  int dx, dy;
};

// Offsets of cells 1, 3 and 4 from the pivot (cell 2) in the spawn orientation, dy downward.
constexpr Offset kSpawn[8][3] = {
    {},
    {{-1, 0}, {1, 0}, {1, -1}},   // 1 L
    {{-1, 0}, {1, 0}, {2, 0}},    // 2 I
    {{-1, 0}, {1, 0}, {0, -1}},   // 3 T
    {{0, -1}, {1, 0}, {1, 1}},    // 4 S, standing
    {{0, 1}, {1, 0}, {1, -1}},    // 5 Z, standing
    {{0, -1}, {1, 0}, {1, -1}},   // 6 O
    {{-1, 0}, {1, 0}, {-1, -1}},  // 7 J
};
// Maps the three columns of kSpawn to cell numbers. Cell 2 is missing because it is the pivot,
// which the callers place themselves.
constexpr int kOtherCells[3] = {1, 3, 4};

// Kind 0 marks an empty board cell and is also the value before the first game, so it must be kept
// from indexing the piece tables.
bool ValidKind(int kind) { return kind >= 1 && kind <= 7; }

// The spawn offset turned a quarter turn counter-clockwise on the screen per state after 1.
Offset Turned(Offset o, int state) {
  // With dy downward, one turn takes (1, 0), right of the pivot, to (0, -1), above it. State 1
  // makes no turn, and state 4 makes three.
  for (int s = 1; s < state; ++s) o = {o.dy, -o.dx};
  return o;
}

}  // namespace

// Compares the text of the bank names, as equal names need not share one pointer. The case of
// letters counts, and neither bank may be null.
bool operator==(const TileSetRef& a, const TileSetRef& b) {
  return a.array == b.array && std::strcmp(a.bank, b.bank) == 0;
}

TileSetRef TileSetOf(int number) {
  assert(number >= 1 && number <= 288);
  // Number 19 gives 18 / 18 = 1 and 18 % 18 + 1 = 1, the first array of the second bank; 270 gives
  // the fifteenth bank, array 18.
  return {kTileBankOrder[(number - 1) / 18], (number - 1) % 18 + 1};
}

// Levels 1 to 18 use the first bank and later ones the second. Array 3 of the second bank serves
// both level 21 and level 22, so from 23 on the offset is 19: level 23 takes array 4 and level 37
// array 18.
std::optional<TileSetRef> LevelTileSet(const BlocksDesign& design, int level) {
  const char* first = design.levelBanks[0];
  const char* second = design.levelBanks[1];
  if (!first || level < 1) return std::nullopt;
  if (level <= 18) return TileSetRef{first, level};
  if (level <= 21) return TileSetRef{second, level - 18};
  if (level == 22) return TileSetRef{second, 3};
  if (level <= 37) return TileSetRef{second, level - 19};
  return std::nullopt;
}

int TimerPeriod(const BlocksDesign& design, int level) {
  const std::int64_t step = design.periodStep;
  const std::int64_t period = 800 - step * level;
  if (period > 0) return static_cast<int>(period);
  // The last positive value comes from the greatest level with step * level below 800. For step 44
  // that is 799 / 44 = 18, giving 800 - 792 = 8. A step of 0 never reaches this division, since
  // its period is 800.
  return static_cast<int>(800 - step * ((800 - 1) / step));
}

std::size_t BoardCells::Index(int col, int row) {
  assert(col >= kMinCol && col <= kMaxCol && row >= kMinRow && row <= kMaxRow);
  // Cells lie column after column, 23 rows each, so (0, 0) is at 1 * 23 + 1 = 24. Only the assert
  // checks the bounds; with NDEBUG a bad column or row goes unnoticed.
  return static_cast<std::size_t>((col - kMinCol) * (kMaxRow - kMinRow + 1) + (row - kMinRow));
}

// The design is held by reference, so it must outlive the game.
BlocksGame::BlocksGame(const BlocksDesign& design) : design_(design) {}

double BlocksGame::PreviewX(int col) const {
  // For pivot column 14 this gives 3500 + 13 * 425 = 9025. Column 13 lands on 8600, exactly the
  // left edge of Form1's preview box.
  if (design_.spreadPreview) return 3500 + (col - 1) * (kCell + 80);
  return BoardX(col);
}

// Writes the fields directly, so the host gets no notification and has to read them itself. Board,
// piece and counters are left alone.
void BlocksGame::ResetControls() {
  TimerEnabled = false;
  TimerInterval = 800;
  Image3Enabled = true;
  Image4Enabled = Image7Enabled = Image8Enabled = false;
  Label2 = Label4 = Label6 = Label8 = QString::fromLatin1(design_.designCaption);
  Image1[0] = nullptr;
  for (int i = 1; i <= 7; ++i) Image1[i] = banks::Get(design_.loadTileBank, "Image1", i);
  Image2 = WindowPicture("blocks", "Image2");
  const Picture ring =
      design_.tileRule == TileRule::RandomBanksWithRing ? banks::Get("Form2", "Image18", 5) : nullptr;
  Image5.fill(ring);
}

void BlocksGame::SetTimerEnabled(bool on) {
  TimerEnabled = on;
  if (host_) host_->TimerChanged();
}

void BlocksGame::SetTimerInterval(int ms) {
  TimerInterval = ms;
  if (host_) host_->TimerChanged();
}

// An empty optional leaves that button as it is. The host is told once for the whole group.
void BlocksGame::SetButtons(std::optional<bool> image3, std::optional<bool> image4,
                            std::optional<bool> image7, std::optional<bool> image8) {
  if (image3) Image3Enabled = *image3;
  if (image4) Image4Enabled = *image4;
  if (image7) Image7Enabled = *image7;
  if (image8) Image8Enabled = *image8;
  if (host_) host_->ButtonsChanged();
}

// ---- drawing ----

void BlocksGame::Sel1(int kind, bool preview) {
  // An invalid kind leaves the cells untouched. Otherwise the caller must have set cell 2 first,
  // as the other three are computed from it.
  if (!ValidKind(kind)) return;
  const int pc = PieceCol[2], pr = PieceRow[2];
  for (int k = 0; k < 3; ++k) {
    PieceCol[kOtherCells[k]] = pc + kSpawn[kind][k].dx;
    PieceRow[kOtherCells[k]] = pr + kSpawn[kind][k].dy;
  }
  if (!host_) return;
  for (int i = 1; i <= 4; ++i) {
    // Cells in row 0 or above are tracked but not drawn, since they lie over the top edge of the
    // field.
    if (PieceRow[i] <= 0) continue;
    host_->DrawTile(Image1[kind], preview ? PreviewX(PieceCol[i]) : BoardX(PieceCol[i]),
                    BoardY(PieceRow[i]));
  }
}

void BlocksGame::LiN() {
  if (host_) host_->FillBlack(kFieldLeft, kFieldTop, W() * kCell, kRows * kCell);
}

void BlocksGame::LI() {
  if (host_) host_->FillBlack(PreviewBoxLeft(), kFieldTop, 5 * kCell, 5 * kCell);
}

void BlocksGame::PrI() {
  Label2 = QString::number(Level);
  Label4 = QString::number(PieceCount);
  Label6 = QString::number(LinesInLevel);
  Label8 = QString::number(Score);
  if (host_) host_->LabelsChanged();
}

void BlocksGame::DrawPiece(const Picture& tile) {
  if (!host_) return;
  for (int i = 1; i <= 4; ++i)
    if (PieceRow[i] > 0) host_->DrawTile(tile, BoardX(PieceCol[i]), BoardY(PieceRow[i]));
}

// Paints over the piece on the screen only; its cells and Board keep their values.
void BlocksGame::ErasePiece() { DrawPiece(Image2); }

// Locked cells are drawn with the present Image1. A tick that changes the tiles does not repaint
// them, so they take the new look only when this runs.
void BlocksGame::DrawBoardCells() {
  if (!host_) return;
  for (int c = 1; c <= W(); ++c)
    for (int r = 1; r <= kRows; ++r)
      if (const int kind = Board(c, r); kind != 0) host_->DrawTile(Image1[kind], BoardX(c), BoardY(r));
}

void BlocksGame::Repaint() {
  LiN();
  LI();
  DrawBoardCells();
  if (ValidKind(CurrentKind)) DrawPiece(Image1[CurrentKind]);
  // Sel1 writes the preview's cells into PieceCol and PieceRow, so the falling piece is saved here
  // and put back afterwards.
  const auto cols = PieceCol;
  const auto rows = PieceRow;
  if (PieceCol[2] > 0) {
    PieceCol[2] = kPreviewCol;
    PieceRow[2] = kPreviewRow;
    Sel1(NextKind, true);
  }
  PieceCol = cols;
  PieceRow = rows;
}

// ---- movement ----

bool BlocksGame::Rests(int i) const {
  // Row 20 is the floor, and testing it first spares the lookup below it. A piece's own cells are
  // not in Board until it locks, so a falling piece does not rest on itself.
  return PieceRow[i] > 19 || Board(PieceCol[i], PieceRow[i] + 1) != 0;
}

void BlocksGame::Nex(int kind) {
  for (int i = 1; i <= 4; ++i)
    if (PieceRow[i] + 1 > 0 && Rests(i)) Landed = 1;
  if (Landed == 0) {
    for (int i = 1; i <= 4; ++i) {
      // Each cell is erased at its old row before it moves. The whole piece is drawn only after
      // the loop, so no erase can wipe a cell already drawn.
      if (PieceRow[i] > 0 && host_) host_->DrawTile(Image2, BoardX(PieceCol[i]), BoardY(PieceRow[i]));
      ++PieceRow[i];
    }
  }
  if (ValidKind(kind)) DrawPiece(Image1[kind]);
}

void BlocksGame::Selifh2(int kind) {
  const int pc = PieceCol[2], pr = PieceRow[2];
  bool blocked = false;
  // Test A: only the three cells below the pivot.
  if (1 < pc && pc < W() && pr < kRows) {
    for (int dc = -1; dc <= 1; ++dc)
      if (Board(pc + dc, pr + 1) > 0) blocked = true;
  } else {
    blocked = true;
  }
  if (!blocked) {
    // The state advances here for every kind, including O, whose cells never change, and I, whose
    // cells are set further down.
    RotationState = RotationState + 1;
    if (RotationState > 4) RotationState = 1;
    if (ValidKind(kind) && kind != 2 && kind != 6) {
      for (int k = 0; k < 3; ++k) {
        const Offset o = Turned(kSpawn[kind][k], RotationState);
        PieceCol[kOtherCells[k]] = pc + o.dx;
        PieceRow[kOtherCells[k]] = pr + o.dy;
      }
    }
  }
  // Test B, the 4 x 4 box of the I piece; test A's verdict carries over.
  if (1 < pc && pc < W() - 1) {
    // The column test above keeps pc + 2 within the field. With the pivot in row 1 or below, pr -
    // 2 is at least -1, the lowest row Board holds.
    for (int i = -1; i <= 2; ++i)
      for (int j = -2; j <= 1; ++j)
        if (Board(pc + i, pr + j) > 0) blocked = true;
  } else {
    blocked = true;
  }
  if (!blocked && kind == 2) {
    static constexpr Offset kLying[3] = {{-1, 0}, {1, 0}, {2, 0}};
    static constexpr Offset kStanding[3] = {{0, 1}, {0, -1}, {0, -2}};
    const Offset* o = (RotationState == 1 || RotationState == 3) ? kLying : kStanding;
    for (int k = 0; k < 3; ++k) {
      PieceCol[kOtherCells[k]] = pc + o[k].dx;
      PieceRow[kOtherCells[k]] = pr + o[k].dy;
    }
  }
}

// ---- the tick ----

bool BlocksGame::TileStep() {
  Random& random = *Env().random;
  switch (design_.tileRule) {
    case TileRule::LevelTable:
      // Past the end of the table there is no set, and the window keeps the tiles it has.
      if (const auto set = LevelTileSet(design_, Level)) TakeTileSet(*set);
      return true;
    case TileRule::RandomBanksWithRing: {
      // The stamp is taken before any event can run, so a ViewClosed during the loop shows up as a
      // changed epoch.
      const Epoch::Stamp view = view_.Now();
      Image5[0] = Image1[random.Draw(7)];
      if (host_) host_->RingTileChanged(0);
      for (int v = 1; v < kRingTiles; ++v) {
        Image5[v] = Image5[0];
        if (host_) host_->RingTileChanged(v);
        Env().pause->DoEvents();
        // An exit closed the window: nothing of it may be touched any more.
        if (!view_.Current(view)) return false;
      }
      // A stop ran meanwhile and no new game followed it: there is no piece left, and the
      // rest of the tick would draw the empty cells in column 0, beside the field. After a
      // new game the tick goes on with the new game's piece.
      if (PieceCol[2] == 0) return false;
      break;
    }
    case TileRule::RandomBanks:
      break;
  }
  random.ReseedFromClock();
  TakeTileSet(TileSetOf(random.Draw(design_.tileSetCount)));
  return true;
}

void BlocksGame::TakeTileSet(const TileSetRef& set) {
  for (int i = 1; i <= 7; ++i) Image1[i] = banks::Get(set.bank, kArrayNames[set.array], i);
}

void BlocksGame::Timer1Timer() {
  if (tickDepth_ > 0) return;
  Tick();
}

void BlocksGame::Tick() {
  // A depth, not a flag: during the ring's DoEvents the Down key can run a second Tick inside this
  // one. The destructor lowers the depth on every return, and the outer tick still holds off the
  // timer.
  ++tickDepth_;
  struct Depth {
    int& depth;
    ~Depth() { --depth; }
  } depth{tickDepth_};

  if (design_.periodBeforeTiles) SetTimerInterval(TimerPeriod(design_, Level));
  if (!TileStep()) return;
  if (!design_.periodBeforeTiles) SetTimerInterval(TimerPeriod(design_, Level));
  if (PieceCol[2] == 0) return;  // no piece to move

  // Landing takes two ticks. The first finds the piece resting and only sets Landed, so the player
  // can still slide it; the next tests again and either locks it or, if it was moved off its
  // support, lets it fall on.
  if (Landed > 0) {
    Landed = 0;
    // One resting cell locks all four. The loop must stop there, as the cells just stored would
    // count as supports in further tests.
    for (int i = 1; i <= 4; ++i) {
      if (!Rests(i)) continue;
      // Cells above the field are not kept: nothing could ever clear them again.
      for (int j = 1; j <= 4; ++j)
        if (PieceRow[j] >= 1) Board(PieceCol[j], PieceRow[j]) = CurrentKind;
      PieceLocked = 1;
      break;
    }
  }
  // A piece locked just above still rests, so this leaves it in place and EndSel sees the rows
  // where it locked.
  Nex(CurrentKind);
  if (PieceLocked != 1) return;

  PlaySoundEffect(SoundBomb);
  // Must come before the next piece is placed, because it reads the locked piece's rows. If it
  // pauses the game, the tick still goes on and sets up the next piece.
  EndSel();
  Score += 50;
  CurrentKind = NextKind;
  NextKind = Env().random->Draw(7);
  // The preview goes first because Sel1 overwrites the same cell arrays; the falling piece has to
  // be the last one placed.
  PieceCol[2] = kPreviewCol;
  PieceRow[2] = kPreviewRow;
  LI();
  Sel1(NextKind, true);
  ++PieceCount;
  PieceCol[2] = kSpawnCol;
  PieceRow[2] = kSpawnRow;
  RotationState = 1;
  Landed = 0;
  PieceLocked = 0;
  Sel1(CurrentKind);
  PrI();
}

void BlocksGame::EndSel() {
  int removed = 0;
  for (int i = 1; i <= kRows; ++i) {
    bool full = true;
    for (int c = 1; c <= W() && full; ++c) full = Board(c, i) != 0;
    if (!full) continue;
    PlaySoundEffect(SoundApple);
    // The sixth row raises the level and sets the count back to 0.
    if (++LinesInLevel > 5) {
      LinesInLevel = 0;
      ++Level;
      PlaySoundEffect(SoundWin);
    }
    Score += 100;
    ++removed;
    // Copies from row i upward, so each row is read before it is overwritten, and row 1 is filled
    // from the empty row 0. Row i need not be tested again: it now holds a row already found not
    // full.
    for (int r = i; r >= 1; --r)
      for (int c = 1; c <= W(); ++c) Board(c, r) = Board(c, r - 1);
    LiN();
  }
  // Four rows at once give 400 + 300 = 700, besides the 50 that Tick adds for the piece.
  if (removed > 0) Score += 100 * (removed - 1);
  DrawBoardCells();
  // PieceRow is not shifted by the removals, so the test uses the rows where the piece locked.
  for (int i = 1; i <= 4; ++i) {
    if (PieceRow[i] <= 1) {
      PauseGame();
      break;
    }
  }
}

// ---- game states ----

void BlocksGame::ClearField() {
  // Cells outside the field need no clearing: locking and row removal write only to columns 1 to W
  // and rows 1 to 20.
  for (int c = 1; c <= W(); ++c)
    for (int r = 1; r <= kRows; ++r) Board(c, r) = 0;
}

// Can run in the middle of a game without a stop, since it sets every counter and the piece anew.
void BlocksGame::NewGame() {
  Random& random = *Env().random;
  LI();
  NextKind = random.Draw(7);
  PieceCol[2] = kPreviewCol;
  PieceRow[2] = kPreviewRow;
  Sel1(NextKind, true);
  LiN();
  CurrentKind = random.Draw(7);
  PieceCol[2] = kSpawnCol;
  PieceRow[2] = kSpawnRow;
  RotationState = 1;
  Sel1(CurrentKind);
  Landed = 0;
  PieceLocked = 0;
  Level = 1;
  LinesInLevel = 0;
  Score = 0;
  PieceCount = 1;
  PrI();
  ClearField();
  Running = 1;
  SetButtons(std::nullopt, true, true, false);
  SetTimerEnabled(true);
}

void BlocksGame::StopGame() {
  SetTimerEnabled(false);
  SetButtons(std::nullopt, false, false, false);
  LI();
  LiN();
  Landed = 0;
  PieceLocked = 0;
  LinesInLevel = 0;
  Score = 0;
  PieceCount = 0;
  if (design_.stopResetsLevel) Level = 1;
  PrI();
  ClearField();
  // Pivot column 0 is the sign by which Tick, TileStep and Repaint know that there is no piece.
  // CurrentKind keeps its value, but cells in row 0 are not drawn.
  for (int i = 1; i <= 4; ++i) PieceCol[i] = PieceRow[i] = 0;
  Running = 0;
}

// Running 0 makes KeyDown ignore the arrow keys. The stop button is left as it was, so a paused
// game can still be ended.
void BlocksGame::PauseGame() {
  Running = 0;
  SetTimerEnabled(false);
  SetButtons(std::nullopt, false, std::nullopt, true);
}

void BlocksGame::ResumeGame() {
  Running = 1;
  SetTimerEnabled(true);
  SetButtons(std::nullopt, true, std::nullopt, false);
}

void BlocksGame::LevelUp() {
  if (design_.levelProcedures != LevelProcedures::UpDownAndCommands) return;
  // The level changes before the stop, whose PrI then shows the new value; the designs that get
  // this far keep their level in StopGame.
  if (Level < 40) ++Level;
  StopGame();
}

void BlocksGame::LevelDown() {
  if (design_.levelProcedures == LevelProcedures::None) return;
  if (Level > 1) --Level;
  StopGame();
  PrI();
}

void BlocksGame::LevelUpCommand() {
  if (design_.levelProcedures == LevelProcedures::UpDownAndCommands) LevelUp();
}

// Stricter than LevelDown itself: Gem has the procedure but not the command.
void BlocksGame::LevelDownCommand() {
  if (design_.levelProcedures == LevelProcedures::UpDownAndCommands) LevelDown();
}

// ---- events ----

void BlocksGame::KeyDown(int keyCode) {
  // Enter and Esc come before the Running test, so they work in a paused or stopped game too.
  // After Enter the rest of the function runs and redraws the new piece; after Esc it returns.
  if (keyCode == 13) NewGame();
  if (keyCode == 27) StopGame();
  if (Running != 1) return;
  ErasePiece();
  bool blocked = false;
  switch (keyCode) {
    case 37:
    case 39: {
      const int step = keyCode == 37 ? -1 : 1;
      for (int i = 1; i <= 4; ++i) {
        PieceCol[i] += step;
        // The column is tested before Board is read. All four cells are moved first and, if one is
        // blocked, all are moved back.
        if (PieceCol[i] < 1 || PieceCol[i] > W() || Board(PieceCol[i], PieceRow[i]) != 0) blocked = true;
      }
      if (blocked)
        for (int i = 1; i <= 4; ++i) PieceCol[i] -= step;
      break;
    }
    case 40:
      // A second Down on a resting piece locks it without waiting for the timer. It calls Tick
      // directly, since Timer1Timer would refuse inside a running tick, and returns because the
      // tick does its own drawing.
      if (Landed == 1) {
        Landed = 2;
        Tick();
        return;
      }
      for (int i = 1; i <= 4; ++i) {
        if (Rests(i)) {
          blocked = true;
          Landed = 1;
        }
      }
      if (!blocked)
        for (int i = 1; i <= 4; ++i) ++PieceRow[i];
      break;
    case 38:
      Selifh2(CurrentKind);
      break;
    default:
      break;
  }
  if (ValidKind(CurrentKind)) DrawPiece(Image1[CurrentKind]);
}

void BlocksGame::ClickImage3() {
  if (!Image3Enabled) return;
  PlaySoundEffect(SoundBomb);
  if (design_.newGameButtonSetsPeriod) SetTimerInterval(800);
  NewGame();
  // So the first tick of the game comes a whole 800 ms after the click.
  if (design_.newGameButtonSetsPeriod && host_) host_->TimerRestarted();
  if (design_.newGameButtonLocks) SetButtons(false, std::nullopt, std::nullopt, std::nullopt);
}

void BlocksGame::ClickImage4() {
  if (!Image4Enabled) return;
  PlaySoundEffect(SoundBomb);
  PauseGame();
}

void BlocksGame::ClickImage7() {
  if (!Image7Enabled) return;
  PlaySoundEffect(SoundBomb);
  StopGame();
  if (design_.newGameButtonLocks) SetButtons(true, std::nullopt, std::nullopt, std::nullopt);
}

void BlocksGame::ClickImage8() {
  if (!Image8Enabled) return;
  PlaySoundEffect(SoundBomb);
  ResumeGame();
}

void BlocksGame::ExitClicked() {
  PlaySoundEffect(SoundBomb);
  if (design_.exitStopsGame) StopGame();
}

}  // namespace lt::blocks
