#pragma once
// The window of the Baffling game: the board in its frame, the counters, the New game,
// Tiles and Back buttons, the tile panel with its 19 live previews, and the result overlay
// with its three rings. The window is loaded once and afterwards only hidden and shown.
#include <QLabel>
#include <QTimer>
#include <array>
#include <optional>

#include "balls/baffling_game.h"
#include "balls/ball_widgets.h"
#include "common/ask.h"
#include "common/navigator.h"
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

// paopao: the Baffling game's window, which shows the game and passes the clicks in.
class PaopaoWindow : public Window, private BoardNotices<BafflingView> {
  Q_OBJECT

 public:
  // `asker` puts the window's questions to the player.
  PaopaoWindow(Navigator& navigator, ThemeState& theme, Asker& asker = MessageBoxAsker());
  BafflingGame& Game() { return game_; }

  // The controls of the loaded view.
  struct Controls {
    BoardView* picMain;  // the board container, inside the playfield frame Picture6
    PictureBox* Picture5;  // an empty box in picMain, hidden
    ResultOverlayView* Picture29;  // the result overlay
    PictureBox* Picture35;  // the tile panel
    PictureButton* Picture7;   // New game
    PictureButton* Picture36;  // Tiles
    PictureButton* Picture8;   // Back
    PictureButton* Image21;    // shows the result overlay
    PictureButton* Image20;    // hides it
    PictureButton* Picture9;   // random tiles
    PictureButton* Picture33;  // closes the tile panel
    std::array<PictureButton*, 19> themeButtons;  // Picture10 .. Picture28
    std::array<std::array<PictureBox*, 3>, 19> previewImages;  // Image1 .. Image19, indexes 1..3
    QLabel* Label2;   // total score
    QLabel* Label4;   // boards cleared
    QLabel* Label5;   // boards left
    QLabel* Label9;   // inert hotspot
    QLabel* Label10;  // inert, shown by Label9
    QLabel* Label11;  // inert, shown by Label10
    QTimer* Timer1;   // the preview timer
  };
  // The controls while the window is loaded, else null.
  const Controls* ui() const { return controls_ ? &*controls_ : nullptr; }

 protected:
  void BuildControls(WindowView& view) override;
  void Load() override;
  void ControlsDestroyed() override;
  void CloseRequested() override { Back(); }

 private:
  void Back();
  // What the game tells the window.
  BoardView* LoadedBoard() const override { return controls_ ? controls_->picMain : nullptr; }
  void CentreAndShow() override;
  bool Showing() const override { return IsVisible(); }
  void CountersChanged() override;
  void PanelChanged() override;
  void InertChanged() override;
  void TimerChanged() override;
  void OverlayChanged() override;
  void RingCellChanged(int ring, int cell) override;
  void PreviewChanged(int k) override;
  void Picture5Changed() override;
  bool AbandonGame() override;
  Navigator& navigator_;
  Asker& asker_;
  BafflingGame game_;
  std::optional<Controls> controls_;
};

}  // namespace lt::balls
