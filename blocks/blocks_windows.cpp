#include "blocks/blocks_windows.h"

#include <QLabel>

#include "common/app.h"
#include "common/fonts.h"
#include "common/imagebank.h"
#include "common/services.h"
#include "common/twips.h"

namespace lt {

namespace blocks {

const WindowLayout kForm1Layout{
    kForm1Design, 11055, 7785, "Tumbrix", "Form2",
    {7800, 4960, 1575, 540, "Picture3", "Picture4"},
    {9370, 4960, 1575, 540, "Picture7", "Picture8"},
    {9370, 5540, 1575, 540, "Picture11", "Picture12"},
    {7800, 5540, 1575, 540, "Picture13", "Picture14"},
    {7800, 6120, 3150, 540, "Picture15", "Picture16"},
    {9480, 9480, 9480, 9480}, {2520, 3150, 3800, 4420}, 1320, 360,
    "Arial", 15.75, true};

const WindowLayout kIntegrateLayout{
    kIntegrateDesign, 8520, 7920, "Form3", "intePIC",
    {4720, 3855, 3000, 660, "Picture1", "Picture2"},
    {4720, 4541, 3000, 660, "Picture3", "Picture4"},
    {4720, 5227, 3000, 660, "Picture5", "Picture6"},
    {4720, 5913, 3000, 660, "Picture7", "Picture8"},
    {4720, 6600, 3000, 660, "Picture9", "Picture10"},
    {5055, 7200, 5055, 7200}, {2430, 2430, 2960, 2960}, 1170, 435,
    "MS Sans Serif", 18, false};

// Animal and Lustran share their layout and face bank; only the height differs.
WindowLayout GridLayout(const BlocksDesign& game, double height) {
  return {game, 6555, height, "Form3", "bcvppic",
          {4120, 4400, 1020, 420, "Picture1", "Picture2"},
          {5220, 4400, 1020, 420, "Picture3", "Picture4"},
          {5220, 4860, 1020, 420, "Picture7", "Picture8"},
          {4120, 4860, 1020, 420, "Picture5", "Picture6"},
          {4125, 5320, 2130, 420, "Picture9", "Picture10"},
          {5055, 5055, 5055, 5055}, {2430, 2925, 3420, 3930}, 1170, 435,
          "MS Sans Serif", 18, false};
}

const WindowLayout kAnimalLayout = GridLayout(kAnimalDesign, 7890);
const WindowLayout kBcvpLayout = GridLayout(kBcvpDesign, 7875);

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

BlocksWindow::BlocksWindow(const WindowLayout& layout)
    : Window(QString::fromLatin1(layout.game.window), layout.width, layout.height),
      layout_(layout),
      game_(layout.game),
      canvas_(PxSize(layout.width, layout.height), QImage::Format_ARGB32_Premultiplied) {
  canvas_.fill(Qt::transparent);
  game_.SetHost(this);
}

BlocksWindow::~BlocksWindow() {
  game_.SetHost(nullptr);
  EndCanvasPainting();
}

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
  game_.ResetControls();
  view.setWindowTitle(QString::fromLatin1(layout_.caption));
  SetBackground(WindowPicture(layout_.game.window, "background"));

  image3_ = MakeButton(view, layout_.image3, kTipNewGame);
  image7_ = MakeButton(view, layout_.image7, kTipStop);
  image4_ = MakeButton(view, layout_.image4, kTipPause);
  image8_ = MakeButton(view, layout_.image8, kTipContinue);
  image9_ = MakeButton(view, layout_.image9, kTipExit);
  connect(image3_, &PictureBox::clicked, this, [this] { game_.ClickImage3(); });
  connect(image4_, &PictureBox::clicked, this, [this] { game_.ClickImage4(); });
  connect(image7_, &PictureBox::clicked, this, [this] { game_.ClickImage7(); });
  connect(image8_, &PictureBox::clicked, this, [this] { game_.ClickImage8(); });
  connect(image9_, &PictureBox::clicked, this, [this] { Exit(); });
  ButtonsChanged();

  const QFont font = DesignFont(QString::fromLatin1(layout_.fontName), layout_.fontPoints, true);
  for (int i = 0; i < 4; ++i)
    labels_[i] = MakeLabel(&view, layout_.labelLeft[i], layout_.labelTop[i], layout_.labelWidth,
                           layout_.labelHeight, QString(), font, Qt::white);
  LabelsChanged();

  if (layout_.game.tileRule == TileRule::RandomBanksWithRing) {
    for (int i = 0; i < BlocksGame::kRingTiles; ++i) {
      ring_[i] = new PictureBox(&view, game_.Image5[i]);
      ring_[i]->PlaceTwips(kRingPositions[i].x(), kRingPositions[i].y());
    }
  }

  timer1_ = new QTimer(&view);
  timer1_->setInterval(game_.TimerInterval);
  connect(timer1_, &QTimer::timeout, this, [this] { game_.Timer1Timer(); });
}

void BlocksWindow::Load() {
  if (!layout_.centreAfterShow) CentreOnScreen(*this);
  game_.Level = 1;
  game_.PrI();
  Env().random->ReseedFromClock();
  Show();
  game_.LiN();
  game_.LI();
  if (layout_.game.loadCopiesTiles) game_.TakeTileSet({layout_.game.loadTileBank, 1});
  game_.Running = 0;
  if (layout_.centreAfterShow) CentreOnScreen(*this);
  const Picture cursor = WindowPicture("blocks", "Picture11");
  for (PictureButton* button : {image3_, image4_, image7_, image8_, image9_})
    ButtonCursor(button, cursor);
  game_.Label4 = game_.Label6 = game_.Label8 = QStringLiteral("0");
  LabelsChanged();
  // The view's first paint draws what the state holds: the last game's board, piece and
  // preview in Animal and Lustran, two black boxes in the others.
  game_.Repaint();
}

void BlocksWindow::ControlsDestroyed() {
  image3_ = image4_ = image7_ = image8_ = image9_ = nullptr;
  labels_.fill(nullptr);
  ring_.fill(nullptr);
  timer1_ = nullptr;
  game_.ViewClosed();
}

void BlocksWindow::Exit() {
  game_.ExitClicked();
  switch (layout_.game.exitOrder) {
    case ExitOrder::StopShowUnload:
    case ExitOrder::ShowUnload:
      ShowLauncher();
      Unload();
      break;
    case ExitOrder::StopUnloadShow:
      Unload();
      ShowLauncher();
      break;
  }
}

// ---- drawing ----

QPainter& BlocksWindow::CanvasPainter() {
  if (!painter_) painter_.emplace(&canvas_);
  return *painter_;
}

void BlocksWindow::EndCanvasPainting() { painter_.reset(); }

const QImage& BlocksWindow::Canvas() {
  EndCanvasPainting();
  return canvas_;
}

void BlocksWindow::DrawTile(const Picture& tile, double x, double y) {
  if (!tile || tile->isNull()) return;
  const QPoint at = PxPoint(x, y);
  CanvasPainter().drawPixmap(at, *tile);
  if (View()) View()->update(QRect(at, tile->size()));
}

void BlocksWindow::FillBlack(double x, double y, double w, double h) {
  const QRect box = PxRect(x, y, w, h);
  QPainter& painter = CanvasPainter();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(box, Qt::black);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (View()) View()->update(box);
}

void BlocksWindow::Paint(QPainter& painter) {
  EndCanvasPainting();
  painter.drawImage(0, 0, canvas_);
}

// ---- controls ----

void BlocksWindow::TimerChanged() {
  if (!timer1_) return;
  if (timer1_->interval() != game_.TimerInterval) timer1_->setInterval(game_.TimerInterval);
  if (game_.TimerEnabled && !timer1_->isActive()) timer1_->start();
  if (!game_.TimerEnabled && timer1_->isActive()) timer1_->stop();
}

void BlocksWindow::TimerRestarted() {
  if (timer1_ && game_.TimerEnabled) timer1_->start();
}

void BlocksWindow::ButtonsChanged() {
  if (!image3_) return;
  image3_->setEnabled(game_.Image3Enabled);
  image4_->setEnabled(game_.Image4Enabled);
  image7_->setEnabled(game_.Image7Enabled);
  image8_->setEnabled(game_.Image8Enabled);
}

void BlocksWindow::LabelsChanged() {
  if (!labels_[0]) return;
  labels_[0]->setText(game_.Label2);
  labels_[1]->setText(game_.Label4);
  labels_[2]->setText(game_.Label6);
  labels_[3]->setText(game_.Label8);
}

void BlocksWindow::RingTileChanged(int index) {
  if (ring_[index]) ring_[index]->SetPicture(game_.Image5[index]);
}

}  // namespace blocks

std::unique_ptr<Window> MakeForm1Window() {
  return std::make_unique<blocks::BlocksWindow>(blocks::kForm1Layout);
}
std::unique_ptr<Window> MakeIntegrateWindow() {
  return std::make_unique<blocks::BlocksWindow>(blocks::kIntegrateLayout);
}
std::unique_ptr<Window> MakeAnimalWindow() {
  return std::make_unique<blocks::BlocksWindow>(blocks::kAnimalLayout);
}
std::unique_ptr<Window> MakeBcvpWindow() {
  return std::make_unique<blocks::BlocksWindow>(blocks::kBcvpLayout);
}

}  // namespace lt
