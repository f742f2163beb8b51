/*
 * Builds the widgets of the pairs game's window, passes their clicks and the timer's ticks to the
 * MemoryGame, and shows what the game reports back through the MemoryView setters. BuildControls
 * must fill controls_ before Load starts the game, whose load routine calls those setters at once.
 * ControlsDestroyed empties controls_ again, and from then on the setters that touch widgets
 * return without effect. The face and back pictures are held outside controls_, so setting them
 * needs no widgets.
 */
#include "memory/memory_window.h"

#include "common/caption.h"
#include "common/fonts.h"
#include "common/imagebank.h"
#include "common/services.h"
#include "common/twips.h"

namespace lt {

namespace {

using memory::Counter;

constexpr double kWidth = 14475;
constexpr double kHeight = 8670;

// Neighbouring columns overlap slightly: a card at 80 reaches 80 + 1800 = 1880, past the next
// column at 1862, and the card created later lies on top.
constexpr double kCardColumns[8] = {80, 1862, 3644, 5426, 7208, 8990, 10772, 12550};
constexpr double kCardRows[4] = {1500, 2920, 4350, 5770};
constexpr double kCardWidth = 1800;
constexpr double kCardHeight = 1425;
constexpr double kBarLeft = 8270;
constexpr double kBarTop = 765;
constexpr double kBarHeight = 570;
// A full bar of 6175 loses 30 twips a tick and ends below 30 after 205 ticks (6175 - 6150 = 25),
// so a level lasts about 205 seconds without a time help.
constexpr int kTimerMs = 1000;

// The background of a card before it has a picture: the desktop colour.
const QColor kDesktop(58, 110, 165);
// &H00008000&
const QColor kDarkGreen(0, 128, 0);

// Indexed by face set - 1. These are keys in the bank, not the window's own controls: the button
// kPicture9 takes its faces from the keys Picture7 and Picture8.
const char* const kFaceSetControls[memory::kFaceSets] = {"Picture9", "Picture10", "Picture11"};

// A picture button of the window: where it lies (in twips, in the window or in the
// time-up panel) and its two faces in the bank fjfjkjpic.
struct ButtonDesign {
  double left;
  double top;
  double width;
  double height;
  const char* released;
  const char* pressed;
};

// Ends at 300 + 2520 = 2820, exactly where the exit button begins, so a new width here means
// moving kPicture5 too.
constexpr ButtonDesign kPicture4{  // New Game
    .left = 300, .top = 7400, .width = 2520, .height = 1185, .released = "Picture1", .pressed = "Picture2"};
constexpr ButtonDesign kPicture5{  // exit
    .left = 2820, .top = 7400, .width = 2520, .height = 1185, .released = "Picture3", .pressed = "Picture4"};
constexpr ButtonDesign kPicture8{  // time-up restart
    .left = 1200, .top = 1820, .width = 2295, .height = 810, .released = "Picture5", .pressed = "Picture6"};
constexpr ButtonDesign kPicture9{  // time-up close
    .left = 3820, .top = 1820, .width = 2295, .height = 810, .released = "Picture7", .pressed = "Picture8"};

Picture Bank(const char* control) { return banks::Get("fjfjkjpic", control); }
Picture Own(const char* name) { return WindowPicture("fjfjkj", name); }

PictureButton* MakeButton(QWidget* parent, const ButtonDesign& design) {
  auto* button = new PictureButton(parent, Bank(design.released), Bank(design.pressed));
  button->resize(PxSize(design.width, design.height));
  button->PlaceTwips(design.left, design.top);
  return button;
}

}  // namespace

// The game receives this window as its view before picture1_, picture2_ and controls_ are
// constructed. That works because the MemoryGame constructor only stores the reference and fills
// its own array; it must not call the view.
MemoryWindow::MemoryWindow(Navigator& navigator, std::function<void()> endProgram, Asker& asker)
    : Window(QStringLiteral("fjfjkj"), kWidth, kHeight),
      navigator_(navigator),
      endProgram_(std::move(endProgram)),
      asker_(asker),
      game_(*this) {}

void MemoryWindow::BuildControls(WindowView& view) {
  SetBackground(Own("background"));
  picture1_ = Own("Picture1");
  Controls& c = controls_.emplace();

  for (int i = 0; i < memory::kCards; ++i) {
    auto* card = new PictureBox(&view);
    card->SetAutoSize(false);
    card->resize(PxSize(kCardWidth, kCardHeight));
    card->SetFill(kDesktop);
    // The index runs row by row: card 13 has column 13 % 8 = 5 and row 13 / 8 = 1, so it lies at
    // 8990, 2920.
    card->PlaceTwips(kCardColumns[i % 8], kCardRows[i / 8]);
    // The index is captured by value, so each card reports its own number; the game itself drops
    // clicks while it is busy or the cards are disabled.
    connect(card, &PictureBox::clicked, this, [this, i] { game_.CardClick(i); });
    c.picture3[static_cast<std::size_t>(i)] = card;
  }

  c.picture6 = MakeBox(&view, Own("Picture6"), kBarLeft, kBarTop, memory::kBarDesign, kBarHeight);

  c.picture4 = MakeButton(&view, kPicture4);
  connect(c.picture4, &PictureBox::clicked, this, [this] { game_.NewGame(); });
  c.picture5 = MakeButton(&view, kPicture5);
  connect(c.picture5, &PictureBox::clicked, this, &MemoryWindow::ReturnToLauncher);

  c.image1 = new PictureBox(&view, Own("Image1"));
  c.image1->resize(PxSize(420, 420));
  c.image1->PlaceTwips(6000, 7965);
  connect(c.image1, &PictureBox::clicked, this, [this] { game_.RevealHelp(); });
  c.image2 = new PictureBox(&view, Own("Image2"));
  c.image2->resize(PxSize(420, 420));
  c.image2->PlaceTwips(7440, 7965);
  connect(c.image2, &PictureBox::clicked, this, [this] { game_.TimeHelp(); });

  const QFont font = DesignFont(QStringLiteral("Arial Black"), 24);
  // WindowLoaded resets the counters without calling SetCounter, so these starting texts must
  // match its values: stage 1, the others 0. The hidden label7 gets its first number when a level
  // is dealt.
  c.label5 = MakeLabel(&view, 6360, 7860, 975, 615, QStringLiteral("0"), font, kDarkGreen);
  c.label6 = MakeLabel(&view, 7800, 7860, 975, 615, QStringLiteral("0"), font, kDarkGreen);
  c.label1 = MakeLabel(&view, 9360, 7860, 1935, 615, QStringLiteral("0"), font, kDarkGreen);
  c.label3 = MakeLabel(&view, 11880, 7860, 735, 615, QStringLiteral("1"), font, kDarkGreen);
  c.label4 = MakeLabel(&view, 12600, 7840, 495, 495, QStringLiteral("-"), font, kDarkGreen);
  c.label2 = MakeLabel(&view, 12960, 7860, 855, 615, QStringLiteral("0"), font, kDarkGreen);
  c.label7 = MakeLabel(&view, 1560, 480, 975, 495, QStringLiteral("Label7"),
                       DesignFont(QStringLiteral("MS Sans Serif"), 8), Qt::black);
  c.label7->hide();

  // The panels lie over the cards.
  c.picture7 = MakeBox(&view, Own("Picture7"), 3630, 2930, 7200, 2850);
  c.picture8 = MakeButton(c.picture7, kPicture8);
  connect(c.picture8, &PictureBox::clicked, this, [this] { game_.Restart(); });
  c.picture9 = MakeButton(c.picture7, kPicture9);
  connect(c.picture9, &PictureBox::clicked, this, [this] { game_.CloseTimeUp(); });

  c.picture10 = MakeBox(&view, Own("Picture10"), 3630, 2930, 7200, 2850);
  c.picture10->hide();

  c.timer1 = new QTimer(&view);
  c.timer1->setInterval(kTimerMs);
  // Only connected here; the timer stays stopped until the game calls SetTimerRunning(true) at the
  // end of a deal.
  connect(c.timer1, &QTimer::timeout, this, [this] { game_.Tick(); });
}

void MemoryWindow::Load() { game_.WindowLoaded(); }

void MemoryWindow::ControlsDestroyed() {
  controls_.reset();
  // A deal, count-up, level end or reveal still on the stack stops at its next step.
  game_.WindowUnloaded();
}

// Serves both the exit button and a close request, so closing the window leads back to the
// launcher instead of ending the program.
void MemoryWindow::ReturnToLauncher() {
  PlaySoundEffect(SoundBomb);
  Unload();
  navigator_.ShowLauncher();
}

void MemoryWindow::ConfirmQuit() {
  const Question question{.title = QStringLiteral("Confirm"),
                          .text = QStringLiteral("Are You Sure Want To Quit?")};
  // The question comes first, and a Yes does nothing if no end function was given, as calling an
  // empty std::function would throw.
  if (asker_.AskYesNo(View(), question) && endProgram_) endProgram_();
}

// --- What the game shows.

void MemoryWindow::ShowCard(int index, int pair) {
  if (!controls_) return;
  // Face() reads element pair - 1 unchecked, so the range test keeps pair 0, the back, from
  // indexing before the array.
  controls_->picture3[static_cast<std::size_t>(index)]->SetPicture(
      pair >= 1 && pair <= memory::kPairs ? Face(pair) : picture1_);
}

void MemoryWindow::SetCardsEnabled(bool enabled) {
  if (!controls_) return;
  for (PictureBox* card : controls_->picture3) card->setEnabled(enabled);
}

void MemoryWindow::SetNewGameEnabled(bool enabled) {
  if (controls_) controls_->picture4->setEnabled(enabled);
}

// Needs a set from 1 to 3, as set - 1 is not checked. DealLevel calls it only for stages in that
// range, so stage 4 keeps the faces of set 3. Element i becomes the face of pair i + 1.
void MemoryWindow::SetFaceSet(int set) {
  for (int i = 0; i < memory::kPairs; ++i)
    picture2_[static_cast<std::size_t>(i)] = banks::Get("fjfjkjpic", kFaceSetControls[set - 1], i);
}

void MemoryWindow::SetBarWidth(int twips) {
  if (controls_) controls_->picture6->resize(PxSize(twips, kBarHeight));
}

void MemoryWindow::SetTimerRunning(bool running) {
  if (!controls_) return;
  // Starting a QTimer begins a whole interval, so the first tick comes a second after the deal
  // ends.
  if (running) controls_->timer1->start();
  else controls_->timer1->stop();
}

void MemoryWindow::SetTimeUpVisible(bool visible) {
  // The restart and close buttons are children of this panel and appear and vanish with it.
  if (controls_) controls_->picture7->setVisible(visible);
}

void MemoryWindow::SetLevelCompleteVisible(bool visible) {
  if (controls_) controls_->picture10->setVisible(visible);
}

void MemoryWindow::SetCounter(Counter counter, int value) {
  if (!controls_) return;
  const Controls& c = *controls_;
  QLabel* label = nullptr;
  // Every Counter needs a case here: one without would leave label null for the setText call
  // below.
  switch (counter) {
    case Counter::Score: label = c.label1; break;
    case Counter::Level: label = c.label2; break;
    case Counter::Stage: label = c.label3; break;
    case Counter::RevealHelps: label = c.label5; break;
    case Counter::TimeHelps: label = c.label6; break;
    case Counter::LevelPoints: label = c.label7; break;
  }
  label->setText(CaptionText(value));
}

// Runs again at every deal, not just at load, because the game's load routine calls it each time.
void MemoryWindow::SetCursors() {
  if (!controls_) return;
  const Controls& c = *controls_;
  const Picture cursor = Bank("Picture27");
  for (QWidget* control : std::initializer_list<QWidget*>{c.picture4, c.picture5, c.picture8, c.picture9, c.image1, c.image2})
    ButtonCursor(control, cursor);
}

void MemoryWindow::CentreWindow() { CentreOnScreen(*this); }

std::unique_ptr<Window> MakeMemoryWindow(Navigator& navigator, std::function<void()> endProgram) {
  return std::make_unique<MemoryWindow>(navigator, std::move(endProgram));
}

}  // namespace lt
