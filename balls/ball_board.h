#pragma once
// The ball board shared by both ball-clearing games: a grid of cells, each holding a
// picture. What a cell holds is the identity of its picture: a cell is empty when it holds
// the picture of picBlank, and holds a ball of kind 1, 2 or 3 when it holds the picture of
// picBlack, picGreen or PicBlue. No pixels are ever compared or copied.
//
// Cells are numbered by CellIndex = (col - 1) + (row - 1) * 25, col 1..25 from the left,
// row 1..R from the bottom up.
#include <array>
#include <cstdint>
#include <vector>

#include "common/epoch.h"
#include "common/picture.h"

namespace lt::balls {

// Everything in which the boards of the two windows differ.
struct BoardGeometry {
  int rows;         // R: 17 or 9
  double pitchX;    // cell pitch in twips (the size of picBlack when the grid is laid out)
  double pitchY;
  double left;      // left edge of column 1 inside picMain, twips
  double top;       // top edge of row 1 (the bottom row) inside picMain, twips
};

inline constexpr int kColumns = 25;

// A cell's number, (col - 1) + (row - 1) * 25; and what a cell holds: 1..3 a ball of that
// kind, 0 no ball.
using CellIndex = std::int16_t;
using BallKind = std::int16_t;
inline constexpr BoardGeometry kPaopaoBoard{.rows = 17, .pitchX = 345, .pitchY = 345, .left = 410, .top = 5510};
inline constexpr BoardGeometry kPaopao2Board{.rows = 9, .pitchX = 1035, .pitchY = 1440, .left = 410, .top = 9060};

// ColoursOfSurroundingBalls: (0, k) the neighbour's CellIndex, (1, k) its BallKind, for the
// directions k = 0 up, 1 right, 2 down, 3 left. Row 2 and column 4 stay 0.
using NeighbourTable = std::array<std::array<std::int16_t, 5>, 3>;
enum Direction { Up = 0, Right = 1, Down = 2, Left = 3 };

// One column of a GroupList: the cell, its search state (1 found, 2 expanded) and an
// unused third entry.
struct GroupEntry {
  CellIndex cell;
  std::int16_t state;
  std::int16_t unused = 0;
  bool operator==(const GroupEntry&) const = default;
};
// AllTouchingBalls: the group, the given cell first; its size is the number of cells.
using GroupList = std::vector<GroupEntry>;

// One element of picBall.
struct BallCell {
  Picture picture;
  bool enabled = true;
  double left = 0;  // in picMain, twips
  double top = 0;
};

// Whoever shows the cells of a board: told of every change of a cell.
class CellsView {
 public:
  virtual ~CellsView() = default;
  // Cell `index` holds another picture.
  virtual void CellChanged(int index) { (void)index; }
  // Any cell may hold another picture: after a layout or a deal.
  virtual void AllCellsChanged() {}
};

// Saturating 16-bit addition: the board scores stop at 32767 instead of wrapping.
std::int16_t AddScore(std::int16_t score, int points);

class BallBoard {
 public:
  // `view`, when given, is told of every change of a cell.
  explicit BallBoard(const BoardGeometry& geometry, CellsView* view = nullptr);

  const BoardGeometry& Geometry() const { return geometry_; }
  int CellCount() const { return static_cast<int>(picBall_.size()); }
  // The cell array: cell `index` with its picture, state and place.
  const BallCell& picBall(int index) const { return picBall_[static_cast<std::size_t>(index)]; }
  void SetCellPicture(int index, Picture picture);
  bool IsEmpty(int index) const { return picBall(index).picture == picBlank; }
  bool IsEnabled(int index) const { return picBall(index).enabled; }

  // The templates: an empty cell, and the ball kinds 1, 2 and 3.
  Picture picBlank, picBlack, picGreen, PicBlue;
  // Index 0 of each is the BallTheme (the pictures chosen for the next deal), index 1 the
  // BallThemeCopy (the pictures of the board in play).
  std::array<Picture, 2> Picture1, Picture2, Picture3;

  // BallTheme into BallThemeCopy, then into the three ball templates. Changes no cell.
  void ApplyBallTheme();

  // Creates the cells in index order and lays them out at the pitch of the geometry.
  void LoadMainGrid();
  // Reseeds the generator with T^S (T seconds since midnight, S the seconds of the time of
  // day) and fills every cell by the mode: 0 empty, 1..3 that kind, 4 random; any other
  // mode leaves the cells. Then unLockCells. Every call is a new deal (Deals()).
  void SetMainGrid(std::int16_t iIn);

  // The kind of the ball in a cell, 0 for none.
  BallKind ColourOfBall(CellIndex iBall) const;
  // The cell's neighbours up, right, down and left, with their kinds.
  NeighbourTable ColoursOfSurroundingBalls(CellIndex iIn) const;
  // The group of like balls connected to a cell, breadth first from it; an empty cell is a
  // group of its own.
  GroupList AllTouchingBalls(CellIndex iIn) const;
  // The board has ended: cleared (cell 0 empty) or no group of two or more left.
  bool GameIsOver() const;
  // The points of a removed group of iIn balls: n (n + 1) / 2.
  static std::int16_t ScoreForBalls(std::int16_t iIn);
  // The CellIndex of column X and row Y.
  static CellIndex GiveMeBallIndex(std::int16_t X, std::int16_t Y);

  // The edge tests: bottom row, top row (row 9 or 17), left column, right column.
  static bool IsItRow1(std::int16_t iIn) { return iIn >= 0 && iIn < kColumns; }
  bool IsItRow9(std::int16_t iIn) const {
    const int first = (geometry_.rows - 1) * kColumns;
    return iIn >= first && iIn <= first + kColumns - 1;
  }
  static bool IsItCol1(std::int16_t iIn) { return iIn % kColumns == 0; }
  static bool IsItCol25(std::int16_t iIn) { return (iIn - 24) % kColumns == 0; }

  // Disable and enable every cell against clicks.
  void LockCells();
  void unLockCells();

  // Advances at every deal and at every layout of the grid: a sequence that pauses keeps the
  // stamp it began with and stops once another deal replaced its board.
  const Epoch& Deals() const { return deals_; }

 private:
  BoardGeometry geometry_;
  CellsView* view_;
  std::vector<BallCell> picBall_;
  Epoch deals_;
};

}  // namespace lt::balls
