/*
 * Puts the shared block engine into a window: constant layout tables give each of the four games
 * its size, faces and label places, and one class turns them into widgets. Clicks, keys and timer
 * ticks go to the engine, which answers through host callbacks that copy its fields onto the
 * widgets or mark places to be redrawn. The engine owns the state and lives as long as the window,
 * while the controls live only from BuildControls to ControlsDestroyed. So a callback may arrive
 * when there are no controls, and must then do nothing.
 */
#include "blocks/blocks_windows.h"

#include <QEvent>
#include <QLabel>
#include <QWindow>

#include "common/fonts.h"
#include "common/imagebank.h"
#include "common/services.h"
#include "common/twips.h"

namespace lt {

namespace blocks {

// Designated initialisers must follow the order in which the struct declares its members, hence
// image7 before image4. The buttons form two columns, with the exit button across both: 3150 is
// twice 1575.
const WindowLayout kForm1Layout{
    .game = kForm1Design,
    .width = 11055,
    .height = 7785,
    .caption = "Tumbrix",
    .faceBank = "Form2",
    .image3 = {.left = 7800, .top = 4960, .width = 1575, .height = 540,
               .released = "Picture3", .pressed = "Picture4"},
    .image7 = {.left = 9370, .top = 4960, .width = 1575, .height = 540,
               .released = "Picture7", .pressed = "Picture8"},
    .image4 = {.left = 9370, .top = 5540, .width = 1575, .height = 540,
               .released = "Picture11", .pressed = "Picture12"},
    .image8 = {.left = 7800, .top = 5540, .width = 1575, .height = 540,
               .released = "Picture13", .pressed = "Picture14"},
    .image9 = {.left = 7800, .top = 6120, .width = 3150, .height = 540,
               .released = "Picture15", .pressed = "Picture16"},
    .labelLeft = {9480, 9480, 9480, 9480},
    .labelTop = {2520, 3150, 3800, 4420},
    .labelWidth = 1320,
    .labelHeight = 360,
    .fontName = "Arial",
    .fontPoints = 15.75,
    .centreAfterShow = true,
};

// Here the buttons are stacked in one column and the labels form a square, filled row by row:
// Label2 and Label4 above, Label6 and Label8 below.
const WindowLayout kIntegrateLayout{
    .game = kIntegrateDesign,
    .width = 8520,
    .height = 7920,
    .caption = "Form3",
    .faceBank = "intePIC",
    .image3 = {.left = 4720, .top = 3855, .width = 3000, .height = 660,
               .released = "Picture1", .pressed = "Picture2"},
    .image7 = {.left = 4720, .top = 4541, .width = 3000, .height = 660,
               .released = "Picture3", .pressed = "Picture4"},
    .image4 = {.left = 4720, .top = 5227, .width = 3000, .height = 660,
               .released = "Picture5", .pressed = "Picture6"},
    .image8 = {.left = 4720, .top = 5913, .width = 3000, .height = 660,
               .released = "Picture7", .pressed = "Picture8"},
    .image9 = {.left = 4720, .top = 6600, .width = 3000, .height = 660,
               .released = "Picture9", .pressed = "Picture10"},
    .labelLeft = {5055, 7200, 5055, 7200},
    .labelTop = {2430, 2430, 2960, 2960},
    .labelWidth = 1170,
    .labelHeight = 435,
    .fontName = "MS Sans Serif",
    .fontPoints = 18,
    .centreAfterShow = false,
};

// Animal and Lustran share their layout and face bank; only the height differs.
WindowLayout GridLayout(const BlocksDesign& game, double height) {
  // The faces do not follow the member order: pause takes Picture7 and Picture8, continue Picture5
  // and Picture6, the reverse of Integrate.
  return {
      .game = game,
      .width = 6555,
      .height = height,
      .caption = "Form3",
      .faceBank = "bcvppic",
      .image3 = {.left = 4120, .top = 4400, .width = 1020, .height = 420,
                 .released = "Picture1", .pressed = "Picture2"},
      .image7 = {.left = 5220, .top = 4400, .width = 1020, .height = 420,
                 .released = "Picture3", .pressed = "Picture4"},
      .image4 = {.left = 5220, .top = 4860, .width = 1020, .height = 420,
                 .released = "Picture7", .pressed = "Picture8"},
      .image8 = {.left = 4120, .top = 4860, .width = 1020, .height = 420,
                 .released = "Picture5", .pressed = "Picture6"},
      .image9 = {.left = 4125, .top = 5320, .width = 2130, .height = 420,
                 .released = "Picture9", .pressed = "Picture10"},
      .labelLeft = {5055, 5055, 5055, 5055},
      .labelTop = {2430, 2925, 3420, 3930},
      .labelWidth = 1170,
      .labelHeight = 435,
      .fontName = "MS Sans Serif",
      .fontPoints = 18,
      .centreAfterShow = false,
  };
}

// `game` is a reference, so this initialiser only binds to the design and does not read it. The
// order in which the two constants are initialised therefore does not matter.
const WindowLayout kAnimalLayout = GridLayout(kAnimalDesign, 7890);
const WindowLayout kBcvpLayout = GridLayout(kBcvpDesign, 7875);

// The 43 places are 1 + 9 + 11 + 10 + 11 + 1. Each run ends on a corner: p[9] is top right (7780,
// 3480), p[20] bottom right (7780, 7280), p[30] bottom left (4320, 7280) and p[41] top left (4320,
// 3480). p[42] then closes the gap between that corner and p[0]. The index is also the index into
// the engine's Image5, so the order must stay.
const std::array<QPointF, BlocksGame::kRingTiles> kRingPositions = [] {
  std::array<QPointF, BlocksGame::kRingTiles> p;
  p[0] = {4950, 3480};
  const double top[9] = {5265, 5580, 5895, 6210, 6525, 6840, 7155, 7470, 7780};
  for (int i = 0; i < 9; ++i) p[1 + i] = {top[i], 3480};
  const double right[11] = {3825, 4170, 4515, 4860, 5205, 5550, 5895, 6240, 6585, 6930, 7280};
  for (int i = 0; i < 11; ++i) p[10 + i] = {7780, right[i]};
  const double bottom[10] = {7434, 7088, 6742, 6396, 6050, 5704, 5358, 5012, 4666, 4320};
  for (int i = 0; i < 10; ++i) p[21 + i] = {bottom[i], 7280};
  const double left[11] = {6930, 6585, 6240, 5895, 5550, 5205, 4860, 4515, 4170, 3825, 3480};
  for (int i = 0; i < 11; ++i) p[31 + i] = {4320, left[i]};
  p[42] = {4635, 3480};
  return p;
}();

namespace {
// The buttons' tooltips.
const char* const kTipNewGame = "按回车键或点击此处";
const char* const kTipPause = "暂停游戏";
const char* const kTipStop = "按ESC或点击次数";
const char* const kTipContinue = "继续游戏";
const char* const kTipExit = "退出";
}  // namespace

// The layout is kept by reference, not copied, so it has to outlive the window; so does the
// navigator.
BlocksWindow::BlocksWindow(const WindowLayout& layout, Navigator& navigator)
    : Window(QString::fromLatin1(layout.game.window), layout.width, layout.height),
      layout_(layout),
      navigator_(navigator),
      game_(layout.game) {
  // By the time the body runs, controls_ is empty and painter_ is null, so a callback made from
  // here on finds both initialised.
  game_.SetHost(this);
}

// Unhooked before any member goes: controls_ is destroyed before game_, and the engine must not
// call back into a half-destroyed window.
BlocksWindow::~BlocksWindow() { game_.SetHost(nullptr); }

// The view is the button's parent and deletes it; the pointer returned is only borrowed.
PictureButton* BlocksWindow::MakeButton(WindowView& view, const ButtonPlace& place,
                                        const char* tooltip) {
  auto* button = new PictureButton(&view, banks::Get(layout_.faceBank, place.released),
                                   banks::Get(layout_.faceBank, place.pressed));
  // As large as the face; the design's size holds also while a face is missing.
  button->SetAutoSize(false);
  button->resize(PxSize(place.width, place.height));
  button->PlaceTwips(place.left, place.top);
  button->setToolTip(QString::fromUtf8(tooltip));
  return button;
}

void BlocksWindow::BuildControls(WindowView& view) {
  // Comes first because everything below copies the engine's fields: enabled flags, label texts,
  // ring tiles and timer interval.
  game_.ResetControls();
  view.setWindowTitle(QString::fromLatin1(layout_.caption));
  SetBackground(WindowPicture(layout_.game.window, "background"));

  // Must exist before ButtonsChanged and LabelsChanged, which return at once without it. Those in
  // turn use the widgets unchecked, so each is called only after its widgets have been made.
  Controls& c = controls_.emplace();
  c.image3 = MakeButton(view, layout_.image3, kTipNewGame);
  c.image7 = MakeButton(view, layout_.image7, kTipStop);
  c.image4 = MakeButton(view, layout_.image4, kTipPause);
  c.image8 = MakeButton(view, layout_.image8, kTipContinue);
  c.image9 = MakeButton(view, layout_.image9, kTipExit);
  connect(c.image3, &PictureBox::clicked, this, [this] { game_.ClickImage3(); });
  connect(c.image4, &PictureBox::clicked, this, [this] { game_.ClickImage4(); });
  connect(c.image7, &PictureBox::clicked, this, [this] { game_.ClickImage7(); });
  connect(c.image8, &PictureBox::clicked, this, [this] { game_.ClickImage8(); });
  // Exit concerns the window as well as the game, so this click goes to the window's own method,
  // the same one a close request takes.
  connect(c.image9, &PictureBox::clicked, this, [this] { Exit(); });
  ButtonsChanged();

  const QFont font = DesignFont(QString::fromLatin1(layout_.fontName), layout_.fontPoints, true);
  for (int i = 0; i < 4; ++i)
    c.labels[i] = MakeLabel(&view, layout_.labelLeft[i], layout_.labelTop[i], layout_.labelWidth,
                            layout_.labelHeight, QString(), font, Qt::white);
  LabelsChanged();

  // In the other games the ring pointers stay null, and RingTileChanged passes over them.
  if (layout_.game.tileRule == TileRule::RandomBanksWithRing) {
    for (int i = 0; i < BlocksGame::kRingTiles; ++i) {
      c.ring[i] = new PictureBox(&view, game_.Image5[i]);
      c.ring[i]->PlaceTwips(kRingPositions[i].x(), kRingPositions[i].y());
    }
  }

  // Created stopped; TimerChanged starts it once the engine sets TimerEnabled.
  c.timer1 = new QTimer(&view);
  c.timer1->setInterval(game_.TimerInterval);
  connect(c.timer1, &QTimer::timeout, this, [this] { game_.Timer1Timer(); });
}

void BlocksWindow::Load() {
  // Exactly one of the two CentreOnScreen calls runs: this one before the window is visible, or
  // the later one after it.
  if (!layout_.centreAfterShow) CentreOnScreen(*this);
  game_.Level = 1;
  game_.PrI();
  Env().random->ReseedFromClock();
  Show();
  // Whenever the window system exposes the view, its first showing too, the whole of it is
  // drawn again from the state: the last game's board, piece and preview in Animal and
  // Lustran, two black boxes in the others.
  if (QWindow* surface = View() ? View()->windowHandle() : nullptr) surface->installEventFilter(this);
  game_.LiN();
  game_.LI();
  if (layout_.game.loadCopiesTiles) game_.TakeTileSet({layout_.game.loadTileBank, 1});
  game_.Running = 0;
  if (layout_.centreAfterShow) CentreOnScreen(*this);
  // All four games take the cursor from the same bank, not from their own face bank.
  const Picture cursor = WindowPicture("blocks", "Picture11");
  for (PictureButton* button : {Image3(), Image4(), Image7(), Image8(), Image9()})
    ButtonCursor(button, cursor);
  // These are plain fields, so assigning them tells nobody; LabelsChanged is what brings the zeros
  // to the screen. Label2, the level, is not touched here.
  game_.Label4 = game_.Label6 = game_.Label8 = QStringLiteral("0");
  LabelsChanged();
}

void BlocksWindow::ControlsDestroyed() {
  // Emptied before the engine is told, so that callbacks made from ViewClosed find no controls
  // instead of pointers to deleted widgets.
  controls_.reset();
  game_.ViewClosed();
}

void BlocksWindow::Exit() {
  // The engine hears of the exit while the controls still exist, before either way out unloads
  // them.
  game_.ExitClicked();
  if (layout_.game.exitStopsGame) {
    ReturnToLauncher();
    return;
  }
  // The way out for designs without exitStopsGame: the launcher is always shown first, whatever
  // returnUnloadsFirst says.
  navigator_.ShowLauncher();
  Unload();
}

void BlocksWindow::ReturnToLauncher() {
  if (layout_.game.returnUnloadsFirst) {
    Unload();
    navigator_.ShowLauncher();
  } else {
    navigator_.ShowLauncher();
    Unload();
  }
}

// ---- drawing ----

void BlocksWindow::DrawTile(const Picture& tile, double x, double y) {
  // The engine makes the same call in both situations. While painting, the tile is drawn; a null
  // or empty picture leaves the place as it is.
  if (painter_) {
    if (tile && !tile->isNull()) painter_->drawPixmap(PxPoint(x, y), *tile);
  } else if (View()) {
    // Qt lets a widget be painted only during its paint event, so here the cell is just marked. Qt
    // merges such requests, so a piece that marks eight cells in one move normally costs one
    // paint. The cell is marked even when the tile is missing.
    View()->update(PxRect(x, y, BlocksGame::kCell, BlocksGame::kCell));
  }
}

void BlocksWindow::FillBlack(double x, double y, double w, double h) {
  if (painter_) painter_->fillRect(PxRect(x, y, w, h), Qt::black);
  else if (View()) View()->update(PxRect(x, y, w, h));
}

void BlocksWindow::Paint(QPainter& painter) {
  // Nothing of the board is kept between paints: each one draws it from the state, the
  // locked cells with the tiles held now.
  painter_ = &painter;
  // painter_ is set only around this call. Left set afterwards, it would point to a painter that
  // is gone, and the next DrawTile would use it instead of asking for an update.
  game_.Repaint();
  painter_ = nullptr;
}

bool BlocksWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && View() && watched == View()->windowHandle())
    View()->update();
  // The event is passed on, not consumed, so the platform window still handles its own expose.
  return Window::eventFilter(watched, event);
}

// ---- controls ----

void BlocksWindow::TimerChanged() {
  QTimer* timer = Timer1();
  if (!timer) return;
  // Setting the interval of a running QTimer restarts its countdown, as does start(). Both are
  // therefore skipped when nothing changed; otherwise each notice would push the next tick back by
  // a full interval.
  if (timer->interval() != game_.TimerInterval) timer->setInterval(game_.TimerInterval);
  if (game_.TimerEnabled && !timer->isActive()) timer->start();
  if (!game_.TimerEnabled && timer->isActive()) timer->stop();
}

void BlocksWindow::TimerRestarted() {
  // Here the restart is wanted: start() on a running timer begins a whole interval anew. A
  // disabled timer stays stopped.
  if (QTimer* timer = Timer1(); timer && game_.TimerEnabled) timer->start();
}

void BlocksWindow::ButtonsChanged() {
  // Image9 has no flag in the engine, so the exit button is never disabled here.
  if (!controls_) return;
  controls_->image3->setEnabled(game_.Image3Enabled);
  controls_->image4->setEnabled(game_.Image4Enabled);
  controls_->image7->setEnabled(game_.Image7Enabled);
  controls_->image8->setEnabled(game_.Image8Enabled);
}

void BlocksWindow::LabelsChanged() {
  if (!controls_) return;
  // This order ties labels[0..3] to the entries of labelLeft and labelTop; changing one means
  // changing the others.
  const QString* texts[4] = {&game_.Label2, &game_.Label4, &game_.Label6, &game_.Label8};
  for (int i = 0; i < 4; ++i) controls_->labels[i]->setText(*texts[i]);
}

void BlocksWindow::RingTileChanged(int index) {
  // The index is not checked and must lie in 0..kRingTiles - 1.
  if (PictureBox* tile = Image5(index)) tile->SetPicture(game_.Image5[index]);
}

}  // namespace blocks

// Each call makes a separate window with an engine of its own. The layout constants last for the
// whole run, which is what lets the window hold them by reference.
std::unique_ptr<Window> MakeForm1Window(Navigator& navigator) {
  return std::make_unique<blocks::BlocksWindow>(blocks::kForm1Layout, navigator);
}
std::unique_ptr<Window> MakeIntegrateWindow(Navigator& navigator) {
  return std::make_unique<blocks::BlocksWindow>(blocks::kIntegrateLayout, navigator);
}
std::unique_ptr<Window> MakeAnimalWindow(Navigator& navigator) {
  return std::make_unique<blocks::BlocksWindow>(blocks::kAnimalLayout, navigator);
}
std::unique_ptr<Window> MakeBcvpWindow(Navigator& navigator) {
  return std::make_unique<blocks::BlocksWindow>(blocks::kBcvpLayout, navigator);
}

}  // namespace lt
