#pragma once
// The four falling-block windows: Form1 (Gem), integrate (Integrate), animal (Animal) and
// BCVP (Lustran). One window class runs the shared engine; a layout table gives each
// window its size, labels, buttons and faces.
#include <QPainter>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "blocks/blocks_game.h"
#include "common/navigator.h"
#include "common/widgets.h"
#include "common/window.h"

class QLabel;

namespace lt {

std::unique_ptr<Window> MakeForm1Window(Navigator& navigator);
std::unique_ptr<Window> MakeIntegrateWindow(Navigator& navigator);
std::unique_ptr<Window> MakeAnimalWindow(Navigator& navigator);
std::unique_ptr<Window> MakeBcvpWindow(Navigator& navigator);

namespace blocks {

struct ButtonPlace {
  double left, top, width, height;  // twips
  const char* released;             // faces in the window's face bank
  const char* pressed;
};

struct WindowLayout {
  const BlocksDesign& game;
  double width, height;  // twips
  const char* caption;
  const char* faceBank;
  // Image3 new game, Image7 stop, Image4 pause, Image8 continue, Image9 exit.
  ButtonPlace image3, image7, image4, image8, image9;
  // Label2, Label4, Label6, Label8.
  double labelLeft[4], labelTop[4];
  double labelWidth, labelHeight;
  const char* fontName;
  double fontPoints;
  bool centreAfterShow;  // Form1 shows itself first, then moves to the middle
};

extern const WindowLayout kForm1Layout, kIntegrateLayout, kAnimalLayout, kBcvpLayout;

// Twip positions of Integrate's ring tiles Image5(0..42), clockwise from (4950, 3480).
extern const std::array<QPointF, BlocksGame::kRingTiles> kRingPositions;

class BlocksWindow final : public Window, private BlocksHost {
  Q_OBJECT

 public:
  BlocksWindow(const WindowLayout& layout, Navigator& navigator);
  ~BlocksWindow() override;

  BlocksGame& Game() { return game_; }
  const WindowLayout& Layout() const { return layout_; }

  // The controls of the current view; null while unloaded. The picture buttons: Image3 new
  // game, Image4 pause, Image7 stop, Image8 continue, Image9 exit.
  PictureButton* Image3() const { return controls_ ? controls_->image3 : nullptr; }
  PictureButton* Image4() const { return controls_ ? controls_->image4 : nullptr; }
  PictureButton* Image7() const { return controls_ ? controls_->image7 : nullptr; }
  PictureButton* Image8() const { return controls_ ? controls_->image8 : nullptr; }
  PictureButton* Image9() const { return controls_ ? controls_->image9 : nullptr; }
  // The counter labels, 0 Label2 (level) .. 3 Label8 (score).
  QLabel* Label(int index) const { return controls_ ? controls_->labels[index] : nullptr; }
  // The game's timer, whose tick moves the piece.
  QTimer* Timer1() const { return controls_ ? controls_->timer1 : nullptr; }
  // Integrate's ring of frame tiles around its buttons.
  PictureBox* Image5(int index) const { return controls_ ? controls_->ring[index] : nullptr; }

  // The exit button's action.
  void Exit();
  // Leaves for the launcher: Form1 shows the launcher and then unloads, the other three
  // unload first. It ends the exit of Form1 and Integrate; nothing calls Animal's and
  // Lustran's.
  void ReturnToLauncher();

 protected:
  void BuildControls(WindowView& view) override;
  void Load() override;
  void ControlsDestroyed() override;
  void Paint(QPainter& painter) override;
  void KeyDown(int keyCode) override { game_.KeyDown(keyCode); }
  void CloseRequested() override { Exit(); }
  // The view's platform window was exposed (uncovered or shown): all of it is drawn again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls of a loaded view; the unload drops them all at once.
  struct Controls {
    PictureButton *image3 = nullptr, *image4 = nullptr, *image7 = nullptr, *image8 = nullptr,
                  *image9 = nullptr;
    std::array<QLabel*, 4> labels{};
    std::array<PictureBox*, BlocksGame::kRingTiles> ring{};  // Integrate only
    QTimer* timer1 = nullptr;
  };

  // BlocksHost: the engine's drawing goes onto the view while it paints; at any other time
  // it only marks the place for the next paint. Control changes go to the widgets.
  void DrawTile(const Picture& tile, double x, double y) override;
  void FillBlack(double x, double y, double w, double h) override;
  void TimerChanged() override;
  void TimerRestarted() override;
  void ButtonsChanged() override;
  void LabelsChanged() override;
  void RingTileChanged(int index) override;

  PictureButton* MakeButton(WindowView& view, const ButtonPlace& place, const char* tooltip);

  const WindowLayout& layout_;
  Navigator& navigator_;
  BlocksGame game_;
  std::optional<Controls> controls_;
  QPainter* painter_ = nullptr;  // the view's painter while it paints
};

}  // namespace blocks
}  // namespace lt
