#pragma once
// The window of the Large Drop game: the visible part of the 25 x 9 board in its frame, the
// button bar with the counters, and the theme panel with its seven theme buttons and the
// credits. Leaving the window unloads it; the next opening starts afresh.
#include <QLabel>
#include <QTimer>
#include <array>

#include "balls/ball_widgets.h"
#include "balls/large_drop_game.h"
#include "common/window.h"

namespace lt::balls {

class Paopao2Window final : public Window, private LargeDropView {
  Q_OBJECT

 public:
  Paopao2Window();
  LargeDropGame& Game() { return game_; }

  // The controls, for tests; null while the window is not loaded.
  PictureBox* Picture6 = nullptr;  // the board frame
  BoardView* picMain = nullptr;
  PictureBox* Picture4 = nullptr;  // the button bar
  PictureButton* Picture5 = nullptr;  // New game
  PictureButton* Picture7 = nullptr;  // exit
  PictureButton* Picture8 = nullptr;  // opens the theme panel
  PictureBox* Picture9 = nullptr;     // the theme panel
  PictureButton* Picture14 = nullptr; // closes it
  std::array<PictureButton*, 7> themeButtons{};  // kinds 1, 3, 4, 5, 6, 7, 8
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void BuildControls(WindowView& view) override;
  void Load() override;
  void ControlsDestroyed() override;
  void CloseRequested() override { Exit(); }

 private:
  void Exit();
  // What the game tells the window.
  void CentreAndShow() override;
  void CellChanged(int index) override;
  void AllCellsChanged() override;
  void PaintNow() override;
  void CountersChanged() override;
  void PanelChanged() override;
  void InertChanged() override;
  LargeDropGame game_;
};

}  // namespace lt::balls
