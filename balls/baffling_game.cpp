/*
 * Runs the play around the board: loading, themed deals, the count of boards left, the live
 * previews and what follows a cleared or lost board. State is changed in plain fields first, and a
 * notice to the view follows. A theme reaches the cells in a fixed order: pictures are chosen,
 * ApplyBallTheme makes them the ball templates, and Deal fills the cells from those. The
 * end-of-board animations let events through, so New game or a panel deal can run in the middle of
 * them; the sequence and the runs_ epoch tell the interrupted code what it may still count.
 */
#include "balls/baffling_game.h"

#include "balls/ball_themes.h"
#include "balls/hiscore.h"
#include "common/imagebank.h"
#include "common/services.h"

namespace lt::balls {

namespace {

// In preview order: preview k uses entry k - 1, so preview 19 has the last entry.
constexpr const char* kPreviewBanks[19] = {
    "Form2",   "DSWU1PIC", "dswupic2", "DSWU4PIC", "DSWU3PIC",   "formC",   "UVGOPIC",
    "PICform1", "KPispic", "JMVUPIC",  "jctspic",  "DMZIPIC",    "dmnkPIC", "bjgspic",
    "DMNKNEWpic", "KATSPIC", "uvjyPIC", "Wfjmjwpic", "PYGOpic"};

Picture Pao(const char* control, int index = kNoIndex) { return banks::Get("paopic", control, index); }

}  // namespace

BafflingGame::BafflingGame(BafflingView& view, ThemeState& theme)
    : BallGame(kPaopaoBoard, view), view_(view), theme_(theme) {}

const char* BafflingGame::PreviewBank(int k) { return kPreviewBanks[k - 1]; }

// The order matters. The blank and the templates must exist before LoadMainGrid copies the blank
// into each cell, and the theme must be applied before Deal. The ball templates need distinct
// pictures because ColourOfBall tells kinds apart by picture identity, not by content.
void BafflingGame::Load() {
  // The design state of the controls: the window is loaded once, so this runs once.
  overlayPicture = Pao("Picture35");
  for (std::size_t r = 0; r < rings.size(); ++r)
    rings[r].assign(static_cast<std::size_t>(kRingCells[r]),
                    WindowPicture("paopao", "ring3" + std::to_string(r)));
  for (auto& preview : previews)
    for (std::size_t j = 0; j < 3; ++j) preview[j] = WindowPicture("paopao", "preview" + std::to_string(j + 1));
  board.picBlank = Pao("Picture32", 0);
  // Own, distinct pictures for the templates until the first theme is applied.
  for (Picture* p : {&board.picBlack, &board.picGreen, &board.PicBlue, &board.Picture1[0],
                     &board.Picture2[0], &board.Picture3[0], &board.Picture1[1], &board.Picture2[1],
                     &board.Picture3[1]})
    *p = std::make_shared<const QPixmap>();

  GetTheSavedGames();
  board.LoadMainGrid();
  view_.CentreAndShow();
  // Lets waiting events run now that the window is shown, so a click can already be handled before
  // the first deal.
  Env().pause->DoEvents();
  DrawTheme(709);
  board.ApplyBallTheme();
  Deal();
  // Back in the event pass above stopped the previews; only New game starts them again.
  if (view_.Showing()) StartTimer();
  PreviewTick = 1;
  view_.CountersChanged();
}

void BafflingGame::StartTimer() {
  timerInterval = 150;
  timerEnabled = true;
  view_.TimerChanged();
}

// Only looks the theme up; callers follow with ApplyBallTheme and then Deal to bring it onto the
// board.
void BafflingGame::DrawTheme(int numbers) {
  Env().random->ReseedFromClock();
  theme_.ThemeNo = Env().random->Draw(numbers);
  LookUpBallTheme(theme_, board);
}

void BafflingGame::Deal() {
  GameInProgress = false;
  board.SetMainGrid(4);
}

// The run epoch advances first, so an end-of-board animation interrupted by this call finds its
// stamp out of date and leaves the fresh counters alone.
void BafflingGame::NewGame() {
  runs_.Advance();
  PlaySoundEffect(SoundBomb);
  DrawTheme(709);
  board.ApplyBallTheme();
  StartTimer();
  TotalScore = 0;
  BoardsCleared = 0;
  BoardsLeft = 10;
  BoardResult = QStringLiteral("0");
  Deal();
  BoardScore = 0;
  tilePanelVisible = false;
  view_.CountersChanged();
  view_.PanelChanged();
}

void BafflingGame::Back() {
  timerEnabled = false;
  view_.TimerChanged();
  PlaySoundEffect(SoundBomb);
}

void BafflingGame::ShowOverlay() {
  PlaySoundEffect(SoundBomb);
  overlayVisible = true;
  view_.OverlayChanged();
}

void BafflingGame::HideOverlay() {
  PlaySoundEffect(SoundBomb);
  overlayVisible = false;
  view_.OverlayChanged();
}

void BafflingGame::OpenTilePanel() {
  PlaySoundEffect(SoundBomb);
  tilePanelVisible = true;
  view_.PanelChanged();
}

void BafflingGame::CloseTilePanel() {
  PlaySoundEffect(SoundBomb);
  tilePanelVisible = false;
  view_.PanelChanged();
}

// Each panel deal costs one board of the stock, and at 0 the panel merely closes. chooseTheme has
// to run before ApplyBallTheme, which copies what it chose.
void BafflingGame::PanelDeal(const std::function<void()>& chooseTheme) {
  if (BoardsLeft > 0) {
    PlaySoundEffect(SoundBomb);
    chooseTheme();
    board.ApplyBallTheme();
    Deal();
    BoardScore = 0;
    BoardsLeft -= 1;
    view_.CountersChanged();
  }
  tilePanelVisible = false;
  view_.PanelChanged();
}

// Takes the three pictures the preview holds at the moment of the click. They are shared pointers,
// so a later refresh of the preview gives it other pictures without touching the board's.
void BafflingGame::ThemeDeal(int k) {
  PanelDeal([this, k] {
    const auto& preview = previews[static_cast<std::size_t>(k - 1)];
    board.Picture1[0] = preview[0];
    board.Picture2[0] = preview[1];
    board.Picture3[0] = preview[2];
  });
}

void BafflingGame::RandomTilesDeal() {
  PanelDeal([this] {
    Random& random = *Env().random;
    random.ReseedFromClock();
    theme_.ThemeNo = random.Draw(709);
    // Unlike the other deals, this one changes the empty cell's picture too, before Deal puts a
    // ball in every cell.
    board.picBlank = Pao("Picture32", random.Draw(19));
    LookUpBallTheme(theme_, board);
  });
}

// Ticks 2 to 20 refresh previews 1 to 19; tick 21 refreshes nothing and wraps to 1. A full cycle
// thus takes 20 ticks, about 3 seconds at 150 ms.
void BafflingGame::TimerTick() {
  ++PreviewTick;
  if (PreviewTick >= 2 && PreviewTick <= 20) BB(PreviewTick - 1);
  if (PreviewTick == 21) PreviewTick = 1;
}

void BafflingGame::BB(int k) {
  Random& random = *Env().random;
  auto& preview = previews[static_cast<std::size_t>(k - 1)];
  if (k <= 18) {
    random.ReseedFromClock();
    const int v = random.Draw(6);
    PreviewVariant = v;
    for (int j = 1; j <= 3; ++j) {
      const int i = random.Draw(6);
      // The variant v picks three consecutive controls, one for each j: v = 1 gives Image1 to
      // Image3, v = 6 gives Image16 to Image18. The index i is drawn anew for each picture.
      preview[static_cast<std::size_t>(j - 1)] =
          banks::Get(PreviewBank(k), "Image" + std::to_string(3 * v - 3 + j), i);
    }
  } else {
    for (int j = 1; j <= 3; ++j) {
      random.ReseedFromClock();
      const int m = random.Draw(146);
      PreviewVariant = m;
      // Two draws in a row: the first sets the bound m, the second picks an index up to it, so low
      // indexes come up more often than high ones.
      preview[static_cast<std::size_t>(j - 1)] = banks::Get("PYGOpic", "Image1", random.Draw(m));
    }
  }
  view_.PreviewChanged(k);
}

// The group is removed first, then the end of the board is checked, then a loss is handled. Either
// of the first two steps returning false means the sequence was stopped, and nothing more may be
// done to the board.
void BafflingGame::CellClick(std::int16_t index) {
  GameInProgress = true;
  if (board.IsEmpty(index)) return;
  BallSequence sequence = Begin();
  const bool goOn = RemoveGroup(index, sequence, 1, [this](std::int16_t points) {
    // BoardScore stops at the 16-bit limit, while TotalScore is a double and takes the full
    // points.
    BoardScore = AddScore(BoardScore, points);
    TotalScore += points;
    view_.CountersChanged();
  });
  if (!goOn) return;
  // EndOfBoard locks cell 0 with the rest, so a board whose end was already handled does not end a
  // second time.
  if (board.GameIsOver() && board.IsEnabled(0) && !EndOfBoard(sequence)) return;
  LossBranch(sequence);
}

bool BafflingGame::EndOfBoard(BallSequence& sequence) {
  board.LockCells();
  finish.picFinish = true;
  // Provisional for a cleared board, which turns it into WIN! later on. LossBranch decides by this
  // text.
  BoardResult = QStringLiteral("Lost!");
  // Remembered now, because the deal below fills cell 0 again and the test after it still needs
  // the answer.
  const bool cleared = board.IsEmpty(0);
  if (cleared) {
    BoardScore = AddScore(BoardScore, 500);
    TotalScore += 500;
    view_.CountersChanged();
    PlaySoundEffect(SoundWin);
    overlayPicture = Pao("Picture35");
    overlayVisible = true;
    view_.OverlayChanged();
    // Should another deal replace the board meanwhile, the animation stops and the overlay
    // goes away with it. The board was cleared all the same: within the same run it still
    // earns its board and its count, and the next click is not taken for a lost board.
    const Epoch::Stamp run = runs_.Now();
    // Copied because the deal that interrupts the animation also resets BoardScore, and the finish
    // text needs the points of the cleared board.
    const std::int16_t score = BoardScore;
    auto abandon = [this, run, score] {
      overlayVisible = false;
      view_.OverlayChanged();
      if (runs_.Current(run)) {
        BoardsLeft += 1;
        BoardsCleared += 1;
        BoardResult = QStringLiteral("WIN!");
      }
      WriteFinishText(finish, score);
      view_.FinishChanged();
      view_.CountersChanged();
      return false;
    };
    const std::array<Picture, 3> copy{board.Picture1[1], board.Picture2[1], board.Picture3[1]};
    // Ring r is filled with the cleared board's ball picture of kind r + 1. The rings have 80 + 73
    // + 64 = 217 cells, so at 10 ms each the animation takes at least 2.17 seconds.
    for (std::size_t r = 0; r < rings.size(); ++r) {
      for (MosaicCell = 0; MosaicCell < kRingCells[r]; ++MosaicCell) {
        rings[r][static_cast<std::size_t>(MosaicCell)] = copy[r];
        view_.RingCellChanged(static_cast<int>(r), MosaicCell);
        if (!sequence.DoEvents()) return abandon();
        sequence.Sleep(10);
      }
    }
    BoardResult = QStringLiteral("WIN!");
    if (!sequence.DoEvents()) return abandon();
    sequence.Sleep(500);
    PlaySoundEffect(SoundWin);
    overlayVisible = false;
    view_.OverlayChanged();
    DrawTheme(729);
    // A cleared board adds to the stock: 10 boards left become 11, and a later loss brings them
    // back to 10.
    BoardsLeft += 1;
    BoardsCleared += 1;
    board.ApplyBallTheme();
    Deal();
    // Follows a deal made by the sequence itself, as in LossBranch; that deal has just advanced
    // the board's deal epoch.
    sequence.Adopt();
  }
  // Must come before BoardScore is cleared, since the text is written from it.
  WriteFinishText(finish, BoardScore);
  view_.FinishChanged();
  if (cleared) BoardScore = 0;
  view_.CountersChanged();
  return true;
}

void BafflingGame::LossBranch(BallSequence& sequence) {
  // With no boards left nothing is dealt, and the lost board stays locked as it is.
  if (!(BoardsLeft > 0 && BoardResult == QStringLiteral("Lost!"))) return;
  PlaySoundEffect(SoundBomb);
  overlayPicture = Pao("Picture36");
  overlayVisible = true;
  view_.OverlayChanged();
  const Epoch::Stamp run = runs_.Now();
  const bool goOn = sequence.DoEvents() && sequence.Sleep(1500) && sequence.DoEvents();
  // Hidden before goOn is looked at, so the overlay goes away whether or not the wait was
  // interrupted.
  overlayVisible = false;
  view_.OverlayChanged();
  if (!goOn) {
    // Another deal replaced the lost board meanwhile: that deal stands for the re-deal.
    if (runs_.Current(run)) BoardResult = QStringLiteral("0");
    view_.CountersChanged();
    return;
  }
  PlaySoundEffect(SoundBomb);
  // No theme is drawn here: the new board uses the pictures already chosen.
  board.ApplyBallTheme();
  Deal();
  sequence.Adopt();
  BoardScore = 0;
  BoardsLeft -= 1;
  BoardResult = QStringLiteral("0");
  // Overrides the random ball of the bottom left cell, so a board dealt again after a loss has
  // PicBlue there.
  board.SetCellPicture(0, board.PicBlue);
  view_.CountersChanged();
}

void BafflingGame::GetTheSavedGames() {
  lblHiScore = HiScoreTable(*Env().settings).GetTheSavedGames();
}

void BafflingGame::SaveScore(const QString& sName, std::int16_t iScore) {
  HiScoreTable(*Env().settings).SaveScore(sName, iScore);
  // Reads the table back so that lblHiScore includes the new entry.
  GetTheSavedGames();
  BoardScore = 0;
  view_.CountersChanged();
}

void BafflingGame::cmdOKClick() {
  finish.cmdOK = false;
  finish.picFinish = false;
  Deal();
  view_.FinishChanged();
}

void BafflingGame::ConfirmTileChange() {
  if (GameInProgress && !view_.AbandonGame()) return;
  board.picBlack = board.Picture1[1];
  board.picGreen = board.Picture2[1];
  board.PicBlue = board.Picture3[1];
  board.picBlank = Picture4;
  GameInProgress = false;
}

void BafflingGame::HidePicture5() {
  picture5Visible = false;
  view_.Picture5Changed();
}

void BafflingGame::InitialsKeyPress(std::int16_t keyCode) {
  // 13 is the Enter key; other keys change nothing.
  if (keyCode != 13) return;
  finish.picFinish = false;
  Deal();
  view_.FinishChanged();
}

}  // namespace lt::balls
