/*
 * Holds the cells and the rules of the board: dealing, telling ball kinds, finding groups, the end
 * of play and the scores. A cell stores no kind; its kind follows from which template picture it
 * shares, so cells and templates have to change together. Group search builds on the neighbour
 * table, and the end test on the group search. Each layout or deal advances deals_, which marks
 * earlier stamps as outdated.
 */
#include "balls/ball_board.h"

#include <algorithm>
#include <cmath>

#include "common/services.h"

namespace lt::balls {

// Added as int and then limited, so a score never wraps: 32700 + 500 gives 32767.
std::int16_t AddScore(std::int16_t score, int points) {
  const int sum = score + points;
  return static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
}

BallBoard::BallBoard(const BoardGeometry& geometry, CellsView* view) : geometry_(geometry), view_(view) {}

void BallBoard::SetCellPicture(int index, Picture picture) {
  picBall_[static_cast<std::size_t>(index)].picture = std::move(picture);
  // The view is optional; without one the board works the same and tells nobody.
  if (view_) view_->CellChanged(index);
}

// Slot 0 holds the chosen theme, slot 1 the applied one. Cells still hold the former pictures
// afterwards and no longer match the templates if these changed, so a deal must follow.
void BallBoard::ApplyBallTheme() {
  Picture1[1] = Picture1[0];
  Picture2[1] = Picture2[0];
  Picture3[1] = Picture3[0];
  picBlack = Picture1[0];
  picGreen = Picture2[0];
  PicBlue = Picture3[0];
}

void BallBoard::LoadMainGrid() {
  // Every cell starts as the design's element 0: empty, until the first deal.
  picBall_.clear();
  picBall_.reserve(static_cast<std::size_t>(geometry_.rows * kColumns));
  for (int j = 0; j < geometry_.rows; ++j) {
    for (int k = 0; k < kColumns; ++k) {
      BallCell cell;
      cell.picture = picBlank;
      cell.left = geometry_.left + k * geometry_.pitchX;
      // Row 0 is the lowest on the screen and rows grow upwards. With 25 columns, cell 26 is the
      // second from the left in the second row from the bottom.
      cell.top = geometry_.top - j * geometry_.pitchY;
      picBall_.push_back(cell);
    }
  }
  deals_.Advance();
  if (view_) view_->AllCellsChanged();
}

// Values 0 to 3 fill the board with a single kind and 4 deals at random. Other values leave the
// pictures alone, yet still count as a deal and unlock the cells.
void BallBoard::SetMainGrid(std::int16_t iIn) {
  Random& random = *Env().random;
  // T^S: T seconds since midnight in single precision, S the seconds of the time of day.
  const float t = static_cast<float>(Env().clock->SecondsSinceMidnight());
  const int s = static_cast<int>(std::floor(t)) % 60;
  // The power stays finite even late in the day: 86399 to the 59th is about 10 to the 291st,
  // within the range of a double.
  random.Reseed(std::pow(static_cast<double>(t), s));
  for (int i = 0; i < CellCount(); ++i) {
    BallCell& cell = picBall_[static_cast<std::size_t>(i)];
    switch (iIn) {
      case 0: cell.picture = picBlank; break;
      case 1: cell.picture = picBlack; break;
      case 2: cell.picture = picGreen; break;
      case 3: cell.picture = PicBlue; break;
      case 4: {
        const int x = static_cast<int>(1000 * random.Next());
        // For draws from 0 up to but not including 1, x runs from 0 to 999: 340 values give black,
        // 331 green (340 to 670) and 329 blue.
        cell.picture = x < 340 ? picBlack : x > 670 ? PicBlue : picGreen;
        break;
      }
      default: break;
    }
  }
  deals_.Advance();
  unLockCells();
  if (view_) view_->AllCellsChanged();
}

// Compares pointers, not pixels. Should two templates share a picture, the first match would win
// and both kinds would read as one.
std::int16_t BallBoard::ColourOfBall(std::int16_t iBall) const {
  const Picture& p = picBall(iBall).picture;
  if (p == picBlack) return 1;
  if (p == picGreen) return 2;
  if (p == PicBlue) return 3;
  return 0;
}

// Directions off the board keep cell 0 and kind 0, so test the kind before using the cell number.
// The column tests stop wrapping: cell 24 ends the bottom row, and 25 is a valid index but lies at
// the start of the next row.
NeighbourTable BallBoard::ColoursOfSurroundingBalls(std::int16_t iIn) const {
  NeighbourTable table{};
  const int c = CellCount();
  auto set = [&](int direction, int n) {
    table[0][static_cast<std::size_t>(direction)] = static_cast<std::int16_t>(n);
    table[1][static_cast<std::size_t>(direction)] = ColourOfBall(static_cast<std::int16_t>(n));
  };
  if (int n = iIn + kColumns; n >= 0 && n < c && !IsItRow9(iIn)) set(Up, n);
  if (int n = iIn - 1; n >= 0 && n < c && !IsItCol1(iIn)) set(Left, n);
  if (int n = iIn + 1; n >= 0 && n < c && !IsItCol25(iIn)) set(Right, n);
  if (int n = iIn - kColumns; n >= 0 && n < c && !IsItRow1(iIn)) set(Down, n);
  return table;
}

// Spreads out from the start cell through neighbours of the same kind. State 1 marks a cell found
// but not yet looked around, state 2 one that is done. A lone ball yields a list of one.
GroupList BallBoard::AllTouchingBalls(std::int16_t iIn) const {
  const std::int16_t c = ColourOfBall(iIn);
  // A cell that holds no ball has no group: a direction without a neighbour also reads
  // kind 0, and must never count as like it.
  if (c == 0) return {{iIn, 2}};
  // The list always ends in one spare column, which the next found cell takes.
  GroupList list{{iIn, 2}, {0, 0}};
  auto add = [&list](std::int16_t cell) {
    list.back() = {cell, 1};
    list.push_back({0, 0});
  };
  NeighbourTable n = ColoursOfSurroundingBalls(iIn);
  for (std::size_t k = 0; k < 4; ++k)
    if (n[1][k] == c) add(n[0][k]);
  for (;;) {
    for (std::size_t p = 0; p + 1 < list.size(); ++p) {
      if (list[p].state != 1) continue;
      list[p].state = 2;
      n = ColoursOfSurroundingBalls(list[p].cell);
      for (std::size_t k = 0; k < 4; ++k) {
        if (n[1][k] != c) continue;
        // The spare column is left out because it holds cell number 0 and would make the real cell
        // 0 look already listed.
        const bool known = std::any_of(list.begin(), list.end() - 1,
                                       [&](const GroupEntry& e) { return e.cell == n[0][k]; });
        if (!known) add(n[0][k]);
      }
      break;
    }
    if (std::none_of(list.begin(), list.end(), [](const GroupEntry& e) { return e.state == 1; }))
      break;
  }
  list.pop_back();
  return list;
}

// An empty cell 0 counts as a cleared board. Otherwise play goes on while some ball has a like
// neighbour, and the search stops at the first one.
bool BallBoard::GameIsOver() const {
  if (CellCount() == 0 || IsEmpty(0)) return true;
  for (int i = 0; i < CellCount(); ++i)
    if (!IsEmpty(i) && AllTouchingBalls(static_cast<std::int16_t>(i)).size() >= 2) return false;
  return true;
}

std::int16_t BallBoard::ScoreForBalls(std::int16_t iIn) {
  // n (n + 1) / 2, which for 256 balls and more would not fit: it stops at 32767.
  const long long points = static_cast<long long>(iIn) * (iIn + 1) / 2;
  return static_cast<std::int16_t>(std::clamp<long long>(points, -32768, 32767));
}

// X and Y count from 1: (1, 1) gives 0, and (25, 17) gives 424, the last cell of a 25 x 17 board.
std::int16_t BallBoard::GiveMeBallIndex(std::int16_t X, std::int16_t Y) {
  return static_cast<std::int16_t>(X + kColumns * Y - 26);
}

// Changes only the flag, not the pictures; the next SetMainGrid enables the cells again.
void BallBoard::LockCells() {
  for (BallCell& cell : picBall_) cell.enabled = false;
}

void BallBoard::unLockCells() {
  for (BallCell& cell : picBall_) cell.enabled = true;
}

}  // namespace lt::balls
