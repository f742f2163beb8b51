#include "balls/ball_game.h"

#include "balls/hiscore.h"
#include "common/services.h"

namespace lt::balls {

BallSequence::BallSequence(const BallBoard& board, const Epoch& session, const BallView& view)
    : session_(session),
      sessionStamp_(session.Now()),
      deals_(board.Deals()),
      dealStamp_(deals_.Now()),
      view_(view) {}

bool BallSequence::GoOn() const { return session_.Current(sessionStamp_) && deals_.Current(dealStamp_); }

bool BallSequence::AnimationPause(int ms) {
  if (Animating()) Env().pause->AnimationPause(ms);
  return GoOn();
}

bool BallSequence::Sleep(int ms) {
  if (Animating()) Env().pause->Sleep(ms);
  return GoOn();
}

bool BallSequence::DoEvents() {
  if (Animating()) Env().pause->DoEvents();
  return GoOn();
}

void BallSequence::Adopt() { dealStamp_ = deals_.Now(); }

void WriteFinishText(FinishPanel& panel, std::int16_t score) {
  panel.lblFinish = QStringLiteral("You scored ") + QString::number(score) + QStringLiteral(".\r\n\r\n");
  if (HiScoreTable(*Env().settings).ReadScore(5) < score) {
    panel.lblFinish += QStringLiteral("You achieved a Hi Score, dude!");
    panel.lblEnterName = true;
  } else {
    panel.lblEnterName = false;
    panel.lblFinish += QStringLiteral("Sorry chap, but your score didn't make the top 5.");
    panel.cmdOK = true;
  }
}

bool BallGame::RemoveGroup(std::int16_t index, BallSequence& sequence, int fallPauseMs,
                           const std::function<void(std::int16_t)>& score) {
  const GroupList group = board.AllTouchingBalls(index);
  const auto n = static_cast<std::int16_t>(group.size());
  if (n < 2) return true;
  PlaySoundEffect(SoundApple);
  for (const GroupEntry& entry : group) board.SetCellPicture(entry.cell, board.picBlank);
  score(BallBoard::ScoreForBalls(n));

  // Falling: each pass takes the columns from the right and each column from the top, so a
  // ball may fall several cells in one pass, one cell at a time.
  const auto rows = static_cast<std::int16_t>(board.Geometry().rows);
  for (int pass = 0; pass < rows; ++pass) {
    for (std::int16_t x = kColumns; x >= 1; --x) {
      for (std::int16_t y = rows; y >= 2; --y) {
        const std::int16_t lower = BallBoard::GiveMeBallIndex(x, static_cast<std::int16_t>(y - 1));
        const std::int16_t upper = BallBoard::GiveMeBallIndex(x, y);
        if (board.IsEmpty(lower) && !board.IsEmpty(upper)) {
          board.SetCellPicture(lower, board.picBall(upper).picture);
          board.SetCellPicture(upper, board.picBlank);
          if (!sequence.AnimationPause(fallPauseMs)) return false;
        }
      }
    }
  }

  // Closing of columns: a pass moves every column that has an empty column to its left one
  // column to the left. Column 25 may have to travel 24 columns, so 24 passes close every
  // gap; with fewer, balls could remain to the right of an empty column 1 and the board
  // would be taken for cleared.
  for (int pass = 0; pass < kColumns - 1; ++pass) {
    for (std::int16_t x = 1; x <= kColumns - 1; ++x) {
      if (board.IsEmpty(x - 1)) {
        for (std::int16_t y = 1; y <= rows; ++y) {
          const std::int16_t here = BallBoard::GiveMeBallIndex(x, y);
          const std::int16_t right = BallBoard::GiveMeBallIndex(static_cast<std::int16_t>(x + 1), y);
          board.SetCellPicture(here, board.picBall(right).picture);
          board.SetCellPicture(right, board.picBlank);
        }
      }
      if (!sequence.DoEvents()) return false;
    }
  }
  return true;
}

}  // namespace lt::balls
