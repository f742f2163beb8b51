#include "balls/large_drop_game.h"

#include <algorithm>

#include "common/caption.h"
#include "common/imagebank.h"
#include "common/services.h"

namespace lt::balls {

namespace {

constexpr ThemeKindSpec kKinds[8] = {
    {.bank = "pp2pic", .balls = "Picture1", .count = 54, .rewards = "Picture2", .rewardCount = 3},
    {.bank = nullptr, .balls = nullptr, .count = 0, .rewards = nullptr, .rewardCount = 0},
    {.bank = "PAOPAO2PICA", .balls = "Picture1", .count = 10, .rewards = "Picture2", .rewardCount = 8},
    {.bank = "PAOPAO2PICA", .balls = "Picture3", .count = 21, .rewards = "Picture4", .rewardCount = 8},
    {.bank = "PAOPAO2PICA", .balls = "Picture5", .count = 17, .rewards = "Picture6", .rewardCount = 8},
    {.bank = "paopao3PIC", .balls = "Picture1", .count = 12, .rewards = "Picture2", .rewardCount = 12},
    {.bank = "PAOPAO2PICA", .balls = "Picture7", .count = 33, .rewards = "Picture8", .rewardCount = 4},
    {.bank = "PAOPAO2picb", .balls = "Picture1", .count = 33, .rewards = "Picture2", .rewardCount = 51},
};

constexpr int kIntroDeals = 10;
constexpr int kIntroPauseMs = 30;
constexpr int kFilledCells = 217;  // the fills stop at cell 216; the hidden top row keeps its balls

}  // namespace

const ThemeKindSpec& ThemeKindOf(int kind) { return kKinds[kind - 1]; }

LargeDropGame::LargeDropGame(LargeDropView& view) : BallGame(kPaopao2Board, view), view_(view) {}

void LargeDropGame::DesignState() {
  lblCurrentScore = 0;
  Label4 = QStringLiteral("0");
  Label3 = 0;
  Label7 = 5;
  Label8 = QStringLiteral("5");
  themePanelVisible = false;
  label6Visible = false;
  timerEnabled = false;
  finish = FinishPanel{};
  // An empty cell shows nothing over the black board: a picture of its own with no pixels.
  board.picBlank = std::make_shared<const QPixmap>();
  const Picture design[3] = {WindowPicture("PAOpao2", "ball1"), WindowPicture("PAOpao2", "ball2"),
                             WindowPicture("PAOpao2", "ball3")};
  for (std::size_t i = 0; i < 2; ++i) {
    board.Picture1[i] = design[0];
    board.Picture2[i] = design[1];
    board.Picture3[i] = design[2];
  }
  board.picBlack = design[0];
  board.picGreen = design[1];
  board.PicBlue = design[2];
}

void LargeDropGame::Load() {
  DesignState();
  board.LoadMainGrid();
  timerEnabled = true;
  BallSequence sequence = Begin();
  view_.CentreAndShow();
  if (!sequence.DoEvents()) return;
  BMHR();
  board.ApplyBallTheme();
  Label3 = 0;
  Label4 = QStringLiteral("0");
  view_.CountersChanged();
  for (int deal = 0; deal < kIntroDeals; ++deal) {
    board.SetMainGrid(4);
    sequence.Adopt();
    if (!sequence.DoEvents() || !sequence.AnimationPause(kIntroPauseMs)) return;
  }
}

void LargeDropGame::SetCredits(double credits) {
  Label7 = credits;
  Label8 = CaptionText(Label7);
  view_.CountersChanged();
}

void LargeDropGame::NewGame() {
  PlaySoundEffect(SoundBomb);
  SetCredits(5);
  BMHR();
  board.ApplyBallTheme();
  Label3 = 0;
  Label4 = QStringLiteral("0");
  board.SetMainGrid(4);
  lblCurrentScore = 0;
  view_.CountersChanged();
}

void LargeDropGame::OpenThemePanel() {
  PlaySoundEffect(SoundBomb);
  themePanelVisible = true;
  view_.PanelChanged();
}

void LargeDropGame::CloseThemePanel() {
  PlaySoundEffect(SoundBomb);
  themePanelVisible = false;
  view_.PanelChanged();
}

void LargeDropGame::ThemeButton(int kind) {
  if (!(Label7 > 0)) return;
  PlaySoundEffect(SoundBomb);
  SetCredits(Label7 - 1);
  ThemeKind = kind;
  DrawBallTheme(kind);
  board.ApplyBallTheme();
  board.SetMainGrid(4);
}

void LargeDropGame::BMHR() {
  // Kind 2 has no pictures: the draw is among the seven kinds that have some, so every
  // board gets a theme of its own and a reward picture.
  ThemeKind = kDrawnKinds[Env().random->Draw0(7)];
  DrawBallTheme(ThemeKind);
}

void LargeDropGame::DrawBallTheme(int kind) {
  const ThemeKindSpec& spec = ThemeKindOf(kind);
  if (!spec.bank) return;
  Random& random = *Env().random;
  auto draw = [&] {
    random.ReseedFromClock();
    return banks::Get(spec.bank, spec.balls, random.Draw(spec.count));
  };
  // Three different pictures of the array; a draw that repeats an earlier one is drawn again.
  // A generator that kept repeating itself would be stepped past after enough tries.
  auto drawOther = [&](std::initializer_list<Picture> taken) {
    for (int tries = 0;; ++tries) {
      Picture p = draw();
      if (std::find(taken.begin(), taken.end(), p) == taken.end()) return p;
      if (tries > 1000) {
        for (int i = 1; i <= spec.count; ++i) {
          p = banks::Get(spec.bank, spec.balls, i);
          if (std::find(taken.begin(), taken.end(), p) == taken.end()) return p;
        }
      }
    }
  };
  board.Picture1[0] = draw();
  board.Picture2[0] = drawOther({board.Picture1[0]});
  board.Picture3[0] = drawOther({board.Picture1[0], board.Picture2[0]});
}

void LargeDropGame::CellClick(std::int16_t index) {
  if (board.IsEmpty(index)) return;
  BallSequence sequence = Begin();
  const bool goOn = RemoveGroup(index, sequence, 10, [this](std::int16_t points) {
    lblCurrentScore = AddScore(lblCurrentScore, points);
    view_.CountersChanged();
  });
  // The shown score follows the score at once, with no count-up; also when another deal
  // replaced the board during the move and so ended it, but not once the window unloaded.
  if (!goOn) {
    if (sequence.SameLoad()) ShowScore();
    return;
  }
  ShowScore();
  if (board.GameIsOver() && board.IsEnabled(0)) EndOfBoard(sequence);
}

void LargeDropGame::ShowScore() {
  Label4 = QString::number(lblCurrentScore);
  view_.CountersChanged();
}

bool LargeDropGame::EndOfBoard(BallSequence& sequence) {
  board.LockCells();
  finish.picFinish = true;
  if (!board.IsEmpty(0)) {
    PlaySoundEffect(SoundBomb);
    const Picture lost = banks::Get("pp2pic", "Picture3");
    for (LoopCounter = 0; LoopCounter < kFilledCells; ++LoopCounter) board.SetCellPicture(LoopCounter, lost);
  }
  if (board.IsEmpty(0)) {
    lblCurrentScore = AddScore(lblCurrentScore, 500);
    PlaySoundEffect(SoundWin);
    const ThemeKindSpec& spec = ThemeKindOf(ThemeKind);
    // Kind 2 (never drawn now) has no reward: its d is drawn as for kind 1 and shows nothing.
    const int d = Env().random->Draw(spec.bank ? spec.rewardCount : 3);
    if (spec.bank) {
      const Picture reward = banks::Get(spec.bank, spec.rewards, d);
      for (LoopCounter = 0; LoopCounter < kFilledCells; ++LoopCounter) board.SetCellPicture(LoopCounter, reward);
    }
    view_.PaintNow();
    // The reward stands for three seconds, with no event run before or after.
    sequence.Sleep(3000);
    SetCredits(Label7 + 1);
    BMHR();
    Label3 += 1;
    board.ApplyBallTheme();
    board.SetMainGrid(4);
    sequence.Adopt();
  }
  WriteFinishText(finish, lblCurrentScore);
  view_.FinishChanged();
  view_.CountersChanged();
  return true;
}

}  // namespace lt::balls
