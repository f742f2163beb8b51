#pragma once
// Controls shared by the two ball windows: the board container picMain, which paints the
// cells of a board and turns a click on an enabled cell into the game's move, and small
// helpers for the buttons and the inert labels.
#include <QWidget>
#include <functional>

#include "balls/ball_game.h"
#include "common/widgets.h"

namespace lt::balls {

// picMain: a black box with a flat one-pixel border; the cells are placed from the inside of
// the border, each at its own picture's size.
class BoardView : public QWidget {
  Q_OBJECT

 public:
  BoardView(QWidget* parent, BallGame& game, double leftTwips, double topTwips, double widthTwips,
            double heightTwips);

  // The cell's rectangle in the view (its picture's size, or the pitch while it has none).
  QRect CellRect(int index) const;
  // The cell under a point of the view, -1 for none.
  int CellAt(QPoint point) const;
  // Repaints cell `index`, or every cell.
  void CellChanged(int index);
  void AllCellsChanged() { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  BallGame& game_;
  int pressed_ = -1;
};

// The cell notices of a ball game's view `View`, passed on to the window's board container
// while the window is loaded.
template <class View>
class BoardNotices : public View {
 protected:
  // The board container of the loaded view, else null.
  virtual BoardView* LoadedBoard() const = 0;

  void CellChanged(int index) override {
    if (BoardView* board = LoadedBoard()) board->CellChanged(index);
  }
  void AllCellsChanged() override {
    if (BoardView* board = LoadedBoard()) board->AllCellsChanged();
  }
};

// A picture button with faces of the paopic bank, placed and sized in twips (it takes its
// faces' size once they have pixels).
PictureButton* PaoButton(QWidget* parent, const char* released, const char* pressed, double left,
                         double top, double width, double height, const Picture& cursor,
                         std::function<void()> action);

// Runs `action` on a left click (press and release over the control).
void OnClick(QWidget* control, std::function<void()> action);

}  // namespace lt::balls
