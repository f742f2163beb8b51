#pragma once
// The window of the Large Drop game: the visible part of the 25 x 9 board in its frame, the
// button bar with the counters, and the theme panel with its seven theme buttons and the
// credits. Leaving the window unloads it; the next opening starts afresh.
#include <QLabel>
#include <QTimer>
#include <array>
#include <optional>

#include "balls/ball_widgets.h"
#include "balls/large_drop_game.h"
#include "common/navigator.h"
#include "common/window.h"

namespace lt::balls {

// PAOpao2: the Large Drop game's window, which shows the game and passes the clicks in.
class Paopao2Window final : public Window, private BoardNotices<LargeDropView> {
  Q_OBJECT

 public:
  explicit Paopao2Window(Navigator& navigator);
  LargeDropGame& Game() { return game_; }

  // The controls of the loaded view.
  struct Controls {
    PictureBox* Picture6;        // the board frame
    BoardView* picMain;          // the board container inside it
    PictureBox* Picture4;        // the button bar
    PictureButton* Picture5;     // New game
    PictureButton* Picture7;     // exit
    PictureButton* Picture8;     // opens the theme panel
    PictureBox* Picture9;        // the theme panel
    PictureButton* Picture14;    // closes it
    std::array<PictureButton*, 7> themeButtons;  // kinds 1, 3, 4, 5, 6, 7, 8
    QLabel* Label3;  // boards cleared
    QLabel* Label4;  // the score as shown
    QLabel* Label5;  // inert hotspot
    QLabel* Label6;  // inert, shown by Label5
    QLabel* Label7;  // theme credits
    QLabel* Label8;  // their shadow
    QTimer* Timer1;  // started at load; ticks for nothing
  };
  // The controls while the window is loaded, else null.
  const Controls* ui() const { return controls_ ? &*controls_ : nullptr; }

 protected:
  void BuildControls(WindowView& view) override;
  void Load() override;
  void ControlsDestroyed() override;
  void CloseRequested() override { Exit(); }

 private:
  void Exit();
  // What the game tells the window.
  BoardView* LoadedBoard() const override { return controls_ ? controls_->picMain : nullptr; }
  void CentreAndShow() override;
  void PaintNow() override;
  void CountersChanged() override;
  void PanelChanged() override;
  void InertChanged() override;
  Navigator& navigator_;
  LargeDropGame game_;
  std::optional<Controls> controls_;
};

}  // namespace lt::balls
