#include "balls/baffling_window.h"

#include <QMouseEvent>
#include <QPainter>

#include "balls/ball_windows.h"
#include "common/app.h"
#include "common/fonts.h"
#include "common/imagebank.h"
#include "common/services.h"
#include "common/twips.h"

namespace lt::balls {

namespace {

constexpr int kRing0Right[16] = {345, 690, 1035, 1380, 1725, 2070, 2415, 2760, 3098, 3436, 3774, 4112, 4450, 4788, 5126, 5460};
constexpr int kRing0Left[15] = {5126, 4788, 4446, 4104, 3762, 3420, 3078, 2736, 2394, 2052, 1710, 1368, 1026, 684, 342};
constexpr int kRing1Right[14] = {687, 1029, 1371, 1713, 2055, 2397, 2739, 3081, 3423, 3765, 4107, 4449, 4791, 5126};
constexpr int kRing2Right[12] = {1033, 1376, 1719, 2062, 2405, 2748, 3091, 3434, 3777, 4120, 4463, 4778};

// The tile panel: the lefts of a preview's three images and of its button, by column, and
// the tops of the images and buttons, by row.
constexpr double kPreviewLefts[4][3] = {{710, 1050, 1400}, {2560, 2905, 3250}, {4440, 4785, 5130}, {6300, 6645, 6990}};
constexpr double kThemeButtonLefts[4] = {1900, 3780, 5640, 7490};
constexpr double kPreviewTops[5] = {1560, 2150, 2730, 3300, 3870};
constexpr double kThemeButtonTops[5] = {1575, 2160, 2750, 3320, 3880};

}  // namespace

ResultOverlayView::ResultOverlayView(QWidget* parent, const BafflingGame& game) : QWidget(parent), game_(game) {
  setGeometry(PxRect(480, 1020, 8655, 5820));
  setAttribute(Qt::WA_NoMousePropagation);
}

QPointF ResultOverlayView::CellPosition(int ring, int i) {
  switch (ring) {
    case 0:
      if (i <= 24) return {i < 24 ? 20.0 + 345 * i : 8290.0, 0};
      if (i <= 40) return {8290, double(kRing0Right[i - 25])};
      if (i <= 64) return {7955.0 - 345 * (i - 41), 5460};
      return {20, double(kRing0Left[i - 65])};
    case 1:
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

PaopaoWindow::PaopaoWindow(ThemeState& theme)
    : Window(QStringLiteral("paopao"), 9555, 8040), game_(*this, theme) {}

void PaopaoWindow::BuildControls(WindowView& view) {
  SetBackground(WindowPicture("paopao", "background"));
  const Picture cursor = banks::Get("paopic", "Picture27");

  auto* picture6 = new QWidget(&view);  // the playfield frame, which clips the board
  picture6->setGeometry(PxRect(480, 1020, 8660, 5800));
  picMain = new BoardView(picture6, game_, -400, 0, 9105, 7485);

  Picture29 = new ResultOverlayView(&view, game_);
  Picture29->hide();

  Picture35 = new PictureBox(&view, WindowPicture("paopao", "Picture35"));
  Picture35->SetAutoSize(false);
  Picture35->setGeometry(PxRect(480, 1020, 8655, 5820));
  Picture35->hide();
  for (int k = 1; k <= 19; ++k) {
    const int column = (k - 1) % 4, row = (k - 1) / 4;
    for (int j = 0; j < 3; ++j) {
      auto* image = new PictureBox(Picture35);
      image->SetAutoSize(false);
      image->setGeometry(PxRect(kPreviewLefts[column][j], kPreviewTops[row], 345, 345));
      previewImages[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(j)] = image;
    }
    const double top = k == 1 ? 1570 : kThemeButtonTops[row];
    themeButtons[static_cast<std::size_t>(k - 1)] =
        PaoButton(Picture35, "Picture5", "Picture6", kThemeButtonLefts[column], top, 495, 315, cursor,
                  [this, k] { game_.ThemeDeal(k); });
  }
  Picture9 = PaoButton(Picture35, "Picture37", "Picture38", 6270, 3870, 1710, 345, cursor,
                       [this] { game_.RandomTilesDeal(); });
  Picture33 = PaoButton(Picture35, "Picture39", "Picture40", 3900, 4920, 630, 390, cursor,
                        [this] { game_.CloseTilePanel(); });

  Picture7 = PaoButton(&view, "Picture1", "Picture2", 240, 7440, 1650, 480, cursor, [this] { game_.NewGame(); });
  Picture36 = PaoButton(&view, "Picture33", "Picture34", 1950, 7440, 1650, 480, cursor,
                        [this] { game_.OpenTilePanel(); });
  Picture8 = PaoButton(&view, "Picture3", "Picture4", 3660, 7440, 1650, 480, cursor, [this] { Back(); });
  Image21 = PaoButton(&view, "Image3", "Image4", 4560, 380, 600, 225, cursor, [this] { game_.ShowOverlay(); });
  Image20 = PaoButton(&view, "Image1", "Image2", 5240, 375, 600, 225, cursor, [this] { game_.HideOverlay(); });

  const QFont counters = DesignFont(QStringLiteral("Arial Black"), 11.25);
  Label2 = MakeLabel(&view, 120, 345, 1695, 375, QStringLiteral("0"), counters, Qt::black);
  Label4 = MakeLabel(&view, 1680, 340, 1335, 375, QStringLiteral("0"), counters, Qt::black);
  Label5 = MakeLabel(&view, 3120, 345, 1335, 255, QStringLiteral("10"), counters, Qt::black);
  const QFont plain = DesignFont(QStringLiteral("MS Sans Serif"), 8.25);
  Label9 = MakeLabel(&view, 4080, 240, 495, 495, QString(), plain, Qt::black);
  Label10 = MakeLabel(&view, 6120, 240, 375, 495, QString(), plain, Qt::black);
  Label11 = MakeLabel(&view, 7200, 240, 375, 615, QString(), plain, Qt::black);
  Label10->hide();
  Label11->hide();
  OnClick(Label9, [this] { game_.Label9Click(); });
  OnClick(Label10, [this] { game_.Label10Click(); });

  Timer1 = new QTimer(&view);
  connect(Timer1, &QTimer::timeout, this, [this] { game_.TimerTick(); });
}

void PaopaoWindow::Load() {
  game_.Load();
  CountersChanged();
  TimerChanged();
  OverlayChanged();
  PanelChanged();
  InertChanged();
  for (int k = 1; k <= 19; ++k) PreviewChanged(k);
}

void PaopaoWindow::ControlsDestroyed() {
  picMain = nullptr;
  Picture29 = nullptr;
  Picture35 = nullptr;
  Picture7 = Picture36 = Picture8 = Image21 = Image20 = Picture9 = Picture33 = nullptr;
  themeButtons.fill(nullptr);
  for (auto& preview : previewImages) preview.fill(nullptr);
  Label2 = Label4 = Label5 = Label9 = Label10 = Label11 = nullptr;
  Timer1 = nullptr;
  game_.Unloaded();
}

void PaopaoWindow::Back() {
  game_.Back();
  Hide();
  ShowLauncher();
}

void PaopaoWindow::CentreAndShow() {
  CentreOnScreen(*this);
  if (View()) View()->show();
}

void PaopaoWindow::CellChanged(int index) {
  if (picMain) picMain->CellChanged(index);
}

void PaopaoWindow::AllCellsChanged() {
  if (picMain) picMain->AllCellsChanged();
}

void PaopaoWindow::CountersChanged() {
  if (!Label2) return;
  Label2->setText(CaptionText(game_.TotalScore));
  Label4->setText(CaptionText(game_.BoardsCleared));
  Label5->setText(CaptionText(game_.BoardsLeft));
}

void PaopaoWindow::TimerChanged() {
  if (!Timer1) return;
  if (!game_.timerEnabled) Timer1->stop();
  else if (!Timer1->isActive() || Timer1->interval() != game_.timerInterval) Timer1->start(game_.timerInterval);
}

void PaopaoWindow::OverlayChanged() {
  if (!Picture29) return;
  Picture29->setVisible(game_.overlayVisible);
  Picture29->update();
}

void PaopaoWindow::RingCellChanged(int ring, int cell) {
  if (!Picture29) return;
  const QPointF at = ResultOverlayView::CellPosition(ring, cell);
  Picture29->update(PxRect(at.x(), at.y(), 345, 345));
}

void PaopaoWindow::PanelChanged() {
  if (Picture35) Picture35->setVisible(game_.tilePanelVisible);
}

void PaopaoWindow::PreviewChanged(int k) {
  if (!Picture35) return;
  for (std::size_t j = 0; j < 3; ++j)
    previewImages[static_cast<std::size_t>(k - 1)][j]->SetPicture(game_.previews[static_cast<std::size_t>(k - 1)][j]);
}

void PaopaoWindow::InertChanged() {
  if (!Label10) return;
  Label10->setVisible(game_.label10Visible);
  Label11->setVisible(game_.label11Visible);
}

}  // namespace lt::balls

namespace lt {

std::unique_ptr<Window> MakePaopaoWindow(balls::ThemeState& theme) {
  return std::make_unique<balls::PaopaoWindow>(theme);
}

namespace {

// A Baffling window with a theme number of its own, which it shares with no one.
struct OwnThemeState {
  balls::ThemeState ownTheme;
};
class PaopaoWindowWithOwnTheme final : private OwnThemeState, public balls::PaopaoWindow {
 public:
  PaopaoWindowWithOwnTheme() : PaopaoWindow(ownTheme) {}
};

}  // namespace

std::unique_ptr<Window> MakePaopaoWindow() { return std::make_unique<PaopaoWindowWithOwnTheme>(); }

}  // namespace lt
