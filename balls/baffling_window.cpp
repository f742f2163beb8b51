/*
 * Builds the window's controls, turns clicks into calls on the game and shows the game's state
 * when a notice arrives. The widgets keep no game state: each notice handler reads the game's
 * fields afresh, so repeating a notice does no harm. Handlers that touch controls first check
 * controls_, because notices can arrive while no view is loaded. Positions and sizes are given in
 * twips and converted to pixels where widgets are placed or painted.
 */
#include "balls/baffling_window.h"

#include <QMouseEvent>
#include <QPainter>

#include "balls/ball_windows.h"
#include "common/caption.h"
#include "common/fonts.h"
#include "common/imagebank.h"
#include "common/program_title.h"
#include "common/twips.h"

namespace lt::balls {

namespace {

// Tops of the ring cells that run down the right side or up the left side. They are tabled because
// their steps are uneven: ring 0 goes down by 345 at first, later by 338, and by 334 at the end.
constexpr int kRing0Right[16] = {345, 690, 1035, 1380, 1725, 2070, 2415, 2760, 3098, 3436, 3774, 4112, 4450, 4788, 5126, 5460};
constexpr int kRing0Left[15] = {5126, 4788, 4446, 4104, 3762, 3420, 3078, 2736, 2394, 2052, 1710, 1368, 1026, 684, 342};
constexpr int kRing1Right[14] = {687, 1029, 1371, 1713, 2055, 2397, 2739, 3081, 3423, 3765, 4107, 4449, 4791, 5126};
constexpr int kRing2Right[12] = {1033, 1376, 1719, 2062, 2405, 2748, 3091, 3434, 3777, 4120, 4463, 4778};

// The tile panel: the lefts of a preview's three images and of its button, by column, and
// the tops of the images and buttons, by row.
constexpr double kPreviewLefts[4][3] = {{710, 1050, 1400}, {2560, 2905, 3250}, {4440, 4785, 5130}, {6300, 6645, 6990}};
// Buttons have tops of their own, slightly below the images of the same row.
constexpr double kThemeButtonLefts[4] = {1900, 3780, 5640, 7490};
constexpr double kPreviewTops[5] = {1560, 2150, 2730, 3300, 3870};
constexpr double kThemeButtonTops[5] = {1575, 2160, 2750, 3320, 3880};

}  // namespace

// Holds only a reference to the game, which must outlive it, and reads pictures from there at each
// paint. Mouse events are kept from travelling on to the parent widget.
ResultOverlayView::ResultOverlayView(QWidget* parent, const BafflingGame& game) : QWidget(parent), game_(game) {
  setGeometry(PxRect(480, 1020, 8655, 5820));
  setAttribute(Qt::WA_NoMousePropagation);
}

// Each ring runs clockwise from its top left corner: along the top, down the right side, back
// along the bottom and up the left side. In ring 0 these are cells 0 to 24, 25 to 40, 41 to 64 and
// 65 to 79; cell 41 stands at (7955, 5460) and cell 64 at (20, 5460). The segment bounds must
// agree with the table lengths and with kRingCells, as the index is not checked.
QPointF ResultOverlayView::CellPosition(int ring, int i) {
  switch (ring) {
    case 0:
      if (i <= 24) return {i < 24 ? 20.0 + 345 * i : 8290.0, 0};
      if (i <= 40) return {8290, double(kRing0Right[i - 25])};
      if (i <= 64) return {7955.0 - 345 * (i - 41), 5460};
      return {20, double(kRing0Left[i - 65])};
    case 1:
      // The step of 330 holds up to cell 21 at 7295; the last two cells have fixed places, 7610
      // and 7955.
      if (i <= 23) return {i < 22 ? 365.0 + 330 * i : i == 22 ? 7610.0 : 7955.0, 345};
      if (i <= 37) return {7955, double(kRing1Right[i - 24])};
      if (i <= 58) return {7610.0 - 345 * (i - 38), 5126};
      return {365, 5119.0 - 341 * (i - 59)};
    default:
      if (i <= 20) return {710.0 + 345 * i, 690};
      if (i <= 32) return {7610, double(kRing2Right[i - 21])};
      if (i <= 52) return {7265.0 - 345 * (i - 33), 4778};
      return {710, 4437.0 - 341 * (i - 53)};
  }
}

void ResultOverlayView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Painted first so the ring cells lie on top. Cells without a picture are skipped and let the
  // overlay show through.
  if (game_.overlayPicture) painter.drawPixmap(0, 0, *game_.overlayPicture);
  for (int r = 0; r < 3; ++r) {
    const auto& ring = game_.rings[static_cast<std::size_t>(r)];
    for (int i = 0; i < static_cast<int>(ring.size()); ++i) {
      const Picture& p = ring[static_cast<std::size_t>(i)];
      const QPointF at = CellPosition(r, i);
      if (p) painter.drawPixmap(Px(at.x()), Px(at.y()), *p);
    }
  }
}

void ResultOverlayView::mousePressEvent(QMouseEvent* event) { event->accept(); }
void ResultOverlayView::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// The game receives this window as its view. It is only a reference here, as the controls come
// later in BuildControls.
PaopaoWindow::PaopaoWindow(Navigator& navigator, ThemeState& theme, Asker& asker)
    : Window(QStringLiteral("paopao"), 9555, 8040),
      navigator_(navigator),
      asker_(asker),
      game_(*this, theme) {}

// The order of creation sets the stacking: the overlay is made after the playfield and covers it,
// and the tile panel after the overlay, so an open panel covers both. Every control has the view
// or one of its children as parent, so the pointers in Controls do not own anything.
void PaopaoWindow::BuildControls(WindowView& view) {
  SetBackground(WindowPicture("paopao", "background"));
  const Picture cursor = banks::Get("paopic", "Picture27");
  Controls& c = controls_.emplace();

  auto* picture6 = new QWidget(&view);  // the playfield frame, which clips the board
  picture6->setGeometry(PxRect(480, 1020, 8660, 5800));
  // The board is wider than its frame and starts 400 twips to the left of it, so the frame cuts
  // off both sides.
  c.picMain = new BoardView(picture6, game_, -400, 0, 9105, 7485);
  c.Picture5 = MakeBox(c.picMain, nullptr, 0, 0, 1800, 225);
  c.Picture5->hide();

  c.Picture29 = new ResultOverlayView(&view, game_);
  c.Picture29->hide();

  c.Picture35 = MakeBox(&view, WindowPicture("paopao", "Picture35"), 480, 1020, 8655, 5820);
  c.Picture35->hide();
  for (int k = 1; k <= 19; ++k) {
    // Four previews to a row: k = 19 gives column 2, row 4. The fourth place of that last row is
    // taken by the random tiles button.
    const int column = (k - 1) % 4, row = (k - 1) / 4;
    for (int j = 0; j < 3; ++j) {
      c.previewImages[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(j)] =
          MakeBox(c.Picture35, nullptr, kPreviewLefts[column][j], kPreviewTops[row], 345, 345);
    }
    // The first button stands 5 twips higher than the others of its row.
    const double top = k == 1 ? 1570 : kThemeButtonTops[row];
    c.themeButtons[static_cast<std::size_t>(k - 1)] =
        PaoButton(c.Picture35, "Picture5", "Picture6", kThemeButtonLefts[column], top, 495, 315, cursor,
                  [this, k] { game_.ThemeDeal(k); });
  }
  c.Picture9 = PaoButton(c.Picture35, "Picture37", "Picture38", 6270, 3870, 1710, 345, cursor,
                         [this] { game_.RandomTilesDeal(); });
  c.Picture33 = PaoButton(c.Picture35, "Picture39", "Picture40", 3900, 4920, 630, 390, cursor,
                          [this] { game_.CloseTilePanel(); });

  c.Picture7 = PaoButton(&view, "Picture1", "Picture2", 240, 7440, 1650, 480, cursor, [this] { game_.NewGame(); });
  c.Picture36 = PaoButton(&view, "Picture33", "Picture34", 1950, 7440, 1650, 480, cursor,
                          [this] { game_.OpenTilePanel(); });
  c.Picture8 = PaoButton(&view, "Picture3", "Picture4", 3660, 7440, 1650, 480, cursor, [this] { Back(); });
  c.Image21 = PaoButton(&view, "Image3", "Image4", 4560, 380, 600, 225, cursor, [this] { game_.ShowOverlay(); });
  c.Image20 = PaoButton(&view, "Image1", "Image2", 5240, 375, 600, 225, cursor, [this] { game_.HideOverlay(); });

  const QFont counters = DesignFont(QStringLiteral("Arial Black"), 11.25);
  c.Label2 = MakeLabel(&view, 120, 345, 1695, 375, QStringLiteral("0"), counters, Qt::black);
  c.Label4 = MakeLabel(&view, 1680, 340, 1335, 375, QStringLiteral("0"), counters, Qt::black);
  c.Label5 = MakeLabel(&view, 3120, 345, 1335, 255, QStringLiteral("10"), counters, Qt::black);
  const QFont plain = DesignFont(QStringLiteral("MS Sans Serif"), 8.25);
  c.Label9 = MakeLabel(&view, 4080, 240, 495, 495, QString(), plain, Qt::black);
  c.Label10 = MakeLabel(&view, 6120, 240, 375, 495, QString(), plain, Qt::black);
  c.Label11 = MakeLabel(&view, 7200, 240, 375, 615, QString(), plain, Qt::black);
  c.Label10->hide();
  c.Label11->hide();
  OnClick(c.Label9, [this] { game_.Label9Click(); });
  OnClick(c.Label10, [this] { game_.Label10Click(); });

  // Created idle; TimerChanged starts and stops it as the game asks.
  c.Timer1 = new QTimer(&view);
  connect(c.Timer1, &QTimer::timeout, this, [this] { game_.TimerTick(); });
}

// The game's load sets many fields, such as the previews, without a notice, so all of them are
// shown here once it is done. The window itself becomes visible earlier, when the game calls
// CentreAndShow.
void PaopaoWindow::Load() {
  game_.Load();
  CountersChanged();
  TimerChanged();
  OverlayChanged();
  PanelChanged();
  InertChanged();
  Picture5Changed();
  for (int k = 1; k <= 19; ++k) PreviewChanged(k);
}

void PaopaoWindow::ControlsDestroyed() {
  // Cleared before the game is told, so that a notice it may send finds no controls and does not
  // reach destroyed widgets.
  controls_.reset();
  game_.Unloaded();
}

// Also runs when the window is asked to close. The previews are stopped before the window hides
// and the launcher comes up.
void PaopaoWindow::Back() {
  game_.Back();
  Hide();
  navigator_.ShowLauncher();
}

void PaopaoWindow::CentreAndShow() {
  CentreOnScreen(*this);
  if (View()) View()->show();
}

void PaopaoWindow::CountersChanged() {
  if (!controls_) return;
  controls_->Label2->setText(CaptionText(game_.TotalScore));
  controls_->Label4->setText(CaptionText(game_.BoardsCleared));
  controls_->Label5->setText(CaptionText(game_.BoardsLeft));
}

// Starting a running QTimer begins its interval anew, so a timer already running at the right
// interval is left alone. New game can therefore announce the timer again without delaying the
// next preview.
void PaopaoWindow::TimerChanged() {
  if (!controls_) return;
  QTimer& timer = *controls_->Timer1;
  if (!game_.timerEnabled) timer.stop();
  else if (!timer.isActive() || timer.interval() != game_.timerInterval) timer.start(game_.timerInterval);
}

void PaopaoWindow::OverlayChanged() {
  if (!controls_) return;
  controls_->Picture29->setVisible(game_.overlayVisible);
  // Needed besides setVisible, which does nothing when the overlay is already up and only its
  // picture has changed.
  controls_->Picture29->update();
}

// Repaints just the rectangle of one cell, which keeps the 217 steps of the ring animation cheap.
void PaopaoWindow::RingCellChanged(int ring, int cell) {
  if (!controls_) return;
  const QPointF at = ResultOverlayView::CellPosition(ring, cell);
  controls_->Picture29->update(PxRect(at.x(), at.y(), 345, 345));
}

void PaopaoWindow::PanelChanged() {
  if (controls_) controls_->Picture35->setVisible(game_.tilePanelVisible);
}

// The game counts previews from 1, the arrays from 0.
void PaopaoWindow::PreviewChanged(int k) {
  if (!controls_) return;
  const auto i = static_cast<std::size_t>(k - 1);
  for (std::size_t j = 0; j < 3; ++j) controls_->previewImages[i][j]->SetPicture(game_.previews[i][j]);
}

void PaopaoWindow::InertChanged() {
  if (!controls_) return;
  controls_->Label10->setVisible(game_.label10Visible);
  controls_->Label11->setVisible(game_.label11Visible);
}

void PaopaoWindow::Picture5Changed() {
  if (controls_) controls_->Picture5->setVisible(game_.picture5Visible);
}

// The game goes on with the change only when this returns true.
bool PaopaoWindow::AbandonGame() {
  const Question question{
      .title = ProgramTitle(),
      .text = QStringLiteral("This game must be abandoned to change the tiles.\n\nDo you want to abandon this game?"),
      .icon = Question::Icon::Warning};
  return asker_.AskYesNo(View(), question);
}

}  // namespace lt::balls

namespace lt {

// No asker is passed, so questions go to the default one, the message box.
std::unique_ptr<Window> MakePaopaoWindow(Navigator& navigator, balls::ThemeState& theme) {
  return std::make_unique<balls::PaopaoWindow>(navigator, theme);
}

}  // namespace lt
