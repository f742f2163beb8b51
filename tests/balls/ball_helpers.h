#pragma once
// Helpers of the ball games' tests: the high-score table emptied, and boards drawn as text.
#include <QSettings>
#include <memory>
#include <string>
#include <vector>

#include "balls/ball_board.h"

namespace balltest {

// Empties the high-score section of the test user's settings.
inline void ClearHiScores() {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lustran Tumbrix"),
              QStringLiteral("Lustran Tumbrix"));
  s.remove(QStringLiteral("HiScores"));
  s.sync();
}

// A board drawn as text, top row first, the last string being row 1: 'A', 'B', 'C' are balls
// of kinds 1, 2 and 3, '.' an empty cell. Rows above the drawing and columns right of a
// string are empty.
inline void Draw(lt::balls::BallBoard& board, const std::vector<std::string>& rows) {
  for (int i = 0; i < board.CellCount(); ++i) board.SetCellPicture(i, board.picBlank);
  const int n = static_cast<int>(rows.size());
  for (int r = 0; r < n; ++r) {
    const std::string& line = rows[static_cast<std::size_t>(n - 1 - r)];
    for (int c = 0; c < static_cast<int>(line.size()); ++c) {
      const char ch = line[static_cast<std::size_t>(c)];
      const lt::Picture p = ch == 'A' ? board.picBlack : ch == 'B' ? board.picGreen
                          : ch == 'C' ? board.PicBlue : board.picBlank;
      board.SetCellPicture(r * 25 + c, p);
    }
  }
}

// The board as text, rows `rows`..1, each 25 characters: '?' for a picture that is neither.
inline std::vector<std::string> Text(const lt::balls::BallBoard& board, int rows) {
  std::vector<std::string> out;
  for (int r = rows - 1; r >= 0; --r) {
    std::string line;
    for (int c = 0; c < 25; ++c) {
      const lt::Picture& p = board.picBall(r * 25 + c).picture;
      line += p == board.picBlank ? '.' : p == board.picBlack ? 'A' : p == board.picGreen ? 'B'
            : p == board.PicBlue ? 'C' : '?';
    }
    out.push_back(line);
  }
  return out;
}

// Distinct templates for a board under test.
inline void GiveTemplates(lt::balls::BallBoard& board) {
  board.picBlank = std::make_shared<const QPixmap>();
  board.Picture1[0] = std::make_shared<const QPixmap>();
  board.Picture2[0] = std::make_shared<const QPixmap>();
  board.Picture3[0] = std::make_shared<const QPixmap>();
  board.ApplyBallTheme();
}

}  // namespace balltest
