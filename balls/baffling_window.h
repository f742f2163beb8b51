#pragma once
// The window of the Baffling game: the board in its frame, the counters, the New game,
// Tiles and Back buttons, the tile panel with its 19 live previews, and the result overlay
// with its three rings. The window is loaded once and afterwards only hidden and shown.
#include <QLabel>
#include <QTimer>
#include <array>

#include "balls/baffling_game.h"
#include "balls/ball_widgets.h"
#include "common/window.h"

namespace lt::balls {

// Picture29: the overlay picture with the three rings of cells drawn over it. It takes the
// clicks that would reach the board below it.
class ResultOverlayView : public QWidget {
  Q_OBJECT

 public:
  ResultOverlayView(QWidget* parent, const BafflingGame& game);
  // Where cell `index` of ring 0..2 (Picture30, Picture31, Picture32) stands, in twips.
  static QPointF CellPosition(int ring, int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const BafflingGame& game_;
};

class PaopaoWindow : public Window, private BafflingView {
  Q_OBJECT

 public:
  explicit PaopaoWindow(ThemeState& theme);
  BafflingGame& Game() { return game_; }

  // The controls, for tests; null while the window is not loaded.
  BoardView* picMain = nullptr;
  ResultOverlayView* Picture29 = nullptr;
  PictureBox* Picture35 = nullptr;  // the tile panel
  PictureButton* Picture7 = nullptr;   // New game
  PictureButton* Picture36 = nullptr;  // Tiles
  PictureButton* Picture8 = nullptr;   // Back
  PictureButton* Image21 = nullptr;
  PictureButton* Image20 = nullptr;
  PictureButton* Picture9 = nullptr;   // random tiles
  PictureButton* Picture33 = nullptr;  // closes the tile panel
  std::array<PictureButton*, 19> themeButtons{};  // Picture10 .. Picture28
  std::array<std::array<PictureBox*, 3>, 19> previewImages{};  // Image1 .. Image19, indexes 1..3
  QLabel* Label2 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void BuildControls(WindowView& view) override;
  void Load() override;
  void ControlsDestroyed() override;
  void CloseRequested() override { Back(); }

 private:
  void Back();
  // What the game tells the window.
  void CentreAndShow() override;
  void CellChanged(int index) override;
  void AllCellsChanged() override;
  bool Showing() const override { return IsVisible(); }
  void CountersChanged() override;
  void PanelChanged() override;
  void InertChanged() override;
  void TimerChanged() override;
  void OverlayChanged() override;
  void RingCellChanged(int ring, int cell) override;
  void PreviewChanged(int k) override;
  BafflingGame game_;
};

}  // namespace lt::balls
