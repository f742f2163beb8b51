#include "memory/memory_window.h"

#include "common/app.h"
#include "common/fonts.h"
#include "common/imagebank.h"
#include "common/services.h"
#include "common/twips.h"

namespace lt {

namespace {

using memory::Counter;

constexpr double kWidth = 14475;
constexpr double kHeight = 8670;

constexpr double kCardColumns[8] = {80, 1862, 3644, 5426, 7208, 8990, 10772, 12550};
constexpr double kCardRows[4] = {1500, 2920, 4350, 5770};
constexpr double kCardWidth = 1800;
constexpr double kCardHeight = 1425;
constexpr double kBarLeft = 8270;
constexpr double kBarTop = 765;
constexpr double kBarHeight = 570;
constexpr int kTimerMs = 1000;

// The background of a card before it has a picture: the desktop colour.
const QColor kDesktop(58, 110, 165);
// &H00008000&
const QColor kDarkGreen(0, 128, 0);

const char* const kFaceSetControls[memory::kFaceSets] = {"Picture9", "Picture10", "Picture11"};

Picture Bank(const char* control) { return banks::Get("fjfjkjpic", control); }
Picture Own(const char* name) { return WindowPicture("fjfjkj", name); }

}  // namespace

MemoryWindow::MemoryWindow() : Window(QStringLiteral("fjfjkj"), kWidth, kHeight), game_(*this) {}

void MemoryWindow::BuildControls(WindowView& view) {
  SetBackground(Own("background"));
  picture1_ = Own("Picture1");

  for (int i = 0; i < memory::kCards; ++i) {
    auto* card = new PictureBox(&view);
    card->SetAutoSize(false);
    card->resize(PxSize(kCardWidth, kCardHeight));
    card->SetFill(kDesktop);
    card->PlaceTwips(kCardColumns[i % 8], kCardRows[i / 8]);
    connect(card, &PictureBox::clicked, this, [this, i] { game_.CardClick(i); });
    picture3_[static_cast<std::size_t>(i)] = card;
  }

  picture6_ = new PictureBox(&view, Own("Picture6"));
  picture6_->SetAutoSize(false);
  picture6_->PlaceTwips(kBarLeft, kBarTop);
  picture6_->resize(PxSize(memory::kBarDesign, kBarHeight));

  picture4_ = new PictureButton(&view, Bank("Picture1"), Bank("Picture2"));
  picture4_->resize(PxSize(2520, 1185));
  picture4_->PlaceTwips(300, 7400);
  connect(picture4_, &PictureBox::clicked, this, [this] { game_.NewGame(); });

  picture5_ = new PictureButton(&view, Bank("Picture3"), Bank("Picture4"));
  picture5_->resize(PxSize(2520, 1185));
  picture5_->PlaceTwips(2820, 7400);
  connect(picture5_, &PictureBox::clicked, this, &MemoryWindow::ReturnToLauncher);

  image1_ = new PictureBox(&view, Own("Image1"));
  image1_->resize(PxSize(420, 420));
  image1_->PlaceTwips(6000, 7965);
  connect(image1_, &PictureBox::clicked, this, [this] { game_.RevealHelp(); });
  image2_ = new PictureBox(&view, Own("Image2"));
  image2_->resize(PxSize(420, 420));
  image2_->PlaceTwips(7440, 7965);
  connect(image2_, &PictureBox::clicked, this, [this] { game_.TimeHelp(); });

  const QFont font = DesignFont(QStringLiteral("Arial Black"), 24);
  label5_ = MakeLabel(&view, 6360, 7860, 975, 615, QStringLiteral("0"), font, kDarkGreen);
  label6_ = MakeLabel(&view, 7800, 7860, 975, 615, QStringLiteral("0"), font, kDarkGreen);
  label1_ = MakeLabel(&view, 9360, 7860, 1935, 615, QStringLiteral("0"), font, kDarkGreen);
  label3_ = MakeLabel(&view, 11880, 7860, 735, 615, QStringLiteral("1"), font, kDarkGreen);
  label4_ = MakeLabel(&view, 12600, 7840, 495, 495, QStringLiteral("-"), font, kDarkGreen);
  label2_ = MakeLabel(&view, 12960, 7860, 855, 615, QStringLiteral("0"), font, kDarkGreen);
  label7_ = MakeLabel(&view, 1560, 480, 975, 495, QStringLiteral("Label7"),
                      DesignFont(QStringLiteral("MS Sans Serif"), 8), Qt::black);
  label7_->hide();

  // The panels lie over the cards.
  picture7_ = new PictureBox(&view, Own("Picture7"));
  picture7_->SetAutoSize(false);
  picture7_->resize(PxSize(7200, 2850));
  picture7_->PlaceTwips(3630, 2930);
  picture8_ = new PictureButton(picture7_, Bank("Picture5"), Bank("Picture6"));
  picture8_->resize(PxSize(2295, 810));
  picture8_->PlaceTwips(1200, 1820);
  connect(picture8_, &PictureBox::clicked, this, [this] { game_.Restart(); });
  picture9_ = new PictureButton(picture7_, Bank("Picture7"), Bank("Picture8"));
  picture9_->resize(PxSize(2295, 810));
  picture9_->PlaceTwips(3820, 1820);
  connect(picture9_, &PictureBox::clicked, this, [this] { game_.CloseTimeUp(); });

  picture10_ = new PictureBox(&view, Own("Picture10"));
  picture10_->SetAutoSize(false);
  picture10_->resize(PxSize(7200, 2850));
  picture10_->PlaceTwips(3630, 2930);
  picture10_->hide();

  timer1_ = new QTimer(&view);
  timer1_->setInterval(kTimerMs);
  connect(timer1_, &QTimer::timeout, this, [this] { game_.Tick(); });
}

void MemoryWindow::Load() { game_.WindowLoaded(); }

void MemoryWindow::ControlsDestroyed() {
  picture3_.fill(nullptr);
  picture6_ = picture7_ = picture10_ = image1_ = image2_ = nullptr;
  picture4_ = picture5_ = picture8_ = picture9_ = nullptr;
  label1_ = label2_ = label3_ = label4_ = label5_ = label6_ = label7_ = nullptr;
  timer1_ = nullptr;
  // A deal, count-up, level end or reveal still on the stack stops at its next step.
  game_.WindowUnloaded();
}

void MemoryWindow::ReturnToLauncher() {
  PlaySoundEffect(SoundBomb);
  Unload();
  ShowLauncher();
}

// --- What the game shows.

void MemoryWindow::ShowCard(int index, int pair) {
  PictureBox* card = picture3_[static_cast<std::size_t>(index)];
  if (!card) return;
  card->SetPicture(pair >= 1 && pair <= memory::kPairs ? Face(pair) : picture1_);
}

void MemoryWindow::SetCardsEnabled(bool enabled) {
  for (PictureBox* card : picture3_)
    if (card) card->setEnabled(enabled);
}

void MemoryWindow::SetNewGameEnabled(bool enabled) {
  if (picture4_) picture4_->setEnabled(enabled);
}

void MemoryWindow::SetFaceSet(int set) {
  for (int i = 0; i < memory::kPairs; ++i)
    picture2_[static_cast<std::size_t>(i)] = banks::Get("fjfjkjpic", kFaceSetControls[set - 1], i);
}

void MemoryWindow::SetBarWidth(int twips) {
  if (picture6_) picture6_->resize(PxSize(twips, kBarHeight));
}

void MemoryWindow::SetTimerRunning(bool running) {
  if (!timer1_) return;
  if (running) timer1_->start();
  else timer1_->stop();
}

void MemoryWindow::SetTimeUpVisible(bool visible) {
  if (picture7_) picture7_->setVisible(visible);
}

void MemoryWindow::SetLevelCompleteVisible(bool visible) {
  if (picture10_) picture10_->setVisible(visible);
}

void MemoryWindow::SetCounter(Counter counter, int value) {
  QLabel* label = nullptr;
  switch (counter) {
    case Counter::Score: label = label1_; break;
    case Counter::Level: label = label2_; break;
    case Counter::Stage: label = label3_; break;
    case Counter::RevealHelps: label = label5_; break;
    case Counter::TimeHelps: label = label6_; break;
    case Counter::LevelPoints: label = label7_; break;
  }
  if (label) label->setText(CaptionText(value));
}

void MemoryWindow::SetCursors() {
  const Picture cursor = Bank("Picture27");
  for (QWidget* control : std::initializer_list<QWidget*>{picture4_, picture5_, picture8_, picture9_, image1_, image2_})
    ButtonCursor(control, cursor);
}

void MemoryWindow::CentreWindow() { CentreOnScreen(*this); }

std::unique_ptr<Window> MakeMemoryWindow() { return std::make_unique<MemoryWindow>(); }

}  // namespace lt
