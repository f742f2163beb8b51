#include "tests/soak/soak.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "balls/baffling_window.h"
#include "balls/large_drop_window.h"
#include "blocks/blocks_windows.h"
#include "memory/memory_window.h"
#include "tests/soak/rules.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace soak {

namespace {

// How deep animations may nest: an event slipped into an animation may start another.
constexpr int kMaxDepth = 3;

// How often each action is picked, by the kind of window shown. The launcher mostly opens
// games; the games get long visits, so their deals, falls and ends are reached.
constexpr int kWeights[5][12] = {
    // control point press release drag hover key close timer launch informed stage
    {60, 40, 20, 20, 30, 60, 30, 10, 40, 600, 0, 0},    // launcher
    {450, 200, 50, 50, 50, 50, 50, 50, 50, 0, 0, 0},    // help
    {60, 60, 20, 20, 20, 20, 450, 5, 250, 0, 100, 40},  // falling-block games
    {250, 100, 20, 20, 20, 20, 30, 3, 50, 0, 450, 0},   // memory
    {120, 150, 20, 20, 20, 20, 30, 3, 50, 0, 520, 30},  // ball games
};

// The keys, the games' own ones first.
struct KeyWeight {
  int key;
  int weight;
};
constexpr KeyWeight kKeys[] = {
    {Qt::Key_Down, 300}, {Qt::Key_Left, 170}, {Qt::Key_Right, 170}, {Qt::Key_Up, 160},
    {Qt::Key_Return, 20}, {Qt::Key_Enter, 10}, {Qt::Key_Escape, 20}, {0, 150},  // 0: any key
};
// Keys whose Qt numbers are the key codes of Enter, Esc and the arrows, and a few others.
constexpr int kOddKeys[] = {Qt::Key_Percent, Qt::Key_Ampersand, Qt::Key_Apostrophe, Qt::Key_ParenLeft,
                            Qt::Key_Space,   Qt::Key_Tab,       Qt::Key_Backspace,  Qt::Key_F4,
                            Qt::Key_Home,    Qt::Key_PageDown,  Qt::Key_Delete,     Qt::Key_unknown};

// Where the run is, for the report of a death.
std::uint64_t g_seed = 0;
long g_event = -1;
char g_executable[800] = "test_soak";
struct sigaction g_previous[32];

void Append(char*& out, const char* text) {
  while (*text) *out++ = *text++;
}
void Append(char*& out, unsigned long long value) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value);
  while (n) *out++ = digits[--n];
}

// Async-signal-safe: no allocation, no stdio.
void ReportDeath() {
  if (g_event < 0) return;
  char text[1200];
  char* out = text;
  Append(out, "soak: died at seed ");
  Append(out, g_seed);
  Append(out, ", event ");
  Append(out, static_cast<unsigned long long>(g_event));
  Append(out, "\nsoak: replay with  LT_SOAK_SEED=");
  Append(out, g_seed);
  Append(out, " LT_SOAK_EVENTS=");
  Append(out, static_cast<unsigned long long>(g_event + 1));
  Append(out, " ");
  Append(out, g_executable);
  Append(out, " soak\n");
  [[maybe_unused]] const ssize_t written = ::write(2, text, static_cast<std::size_t>(out - text));
}

void OnDeadlySignal(int signal) {
  ReportDeath();
  g_event = -1;
  sigaction(signal, &g_previous[signal], nullptr);
  ::raise(signal);
}

bool IsProgramTimer(QObject* object) {
  if (!qobject_cast<QTimer*>(object)) return false;
  for (QObject* p = object->parent(); p; p = p->parent())
    if (qobject_cast<lt::WindowView*>(p)) return true;
  return false;
}

}  // namespace

void ReportDeathsOf(const char* executable) {
  std::snprintf(g_executable, sizeof g_executable, "%s", executable);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(ReportDeath);
#endif
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    struct sigaction action {};
    action.sa_handler = OnDeadlySignal;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &g_previous[signal]);
  }
}

bool Sieve::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Timer:
      return IsProgramTimer(watched);
    case QEvent::ToolTip:
      return true;  // a tooltip comes after a wall-clock delay: not part of a replayable run
    case QEvent::Show:
      if (auto* dialog = qobject_cast<QDialog*>(watched)) {
        if (failure.isEmpty()) failure = QStringLiteral("a modal box opened: \"%1\"").arg(dialog->windowTitle());
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
      }
      return false;
    default:
      return false;
  }
}

Soak::Soak(std::uint64_t seed)
    : seed_(seed),
      random_(seed),
      scope_(lt::Services{&sound_, &pause_, &clock_, &random_}),
      rng_(seed),
      verbose_(qEnvironmentVariableIsSet("LT_SOAK_VERBOSE")) {
  qApp->installEventFilter(&sieve_);
  pause_.arrivals = [this] {
    if (depth_ >= kMaxDepth || !program_ || program_->Ended() || !rng_.Chance(slipIn_)) return;
    ++depth_;
    figures_.deepest = std::max(figures_.deepest, depth_);
    ++figures_.nested;
    Act();
    --depth_;
  };
  sound_.onPlay = [this](std::int32_t effect) {
    const int shown = ShownWindow();
    if (shown >= 0 && effect >= 0 && effect < 5) ++figures_.windows[shown].effects[static_cast<std::size_t>(effect)];
  };
}

Soak::~Soak() {
  program_.reset();
  qApp->removeEventFilter(&sieve_);
  g_event = -1;
}

QString Soak::Run(long events) {
  g_seed = seed_;
  for (long i = 0; i < events; ++i) {
    g_event = i;
    if (!program_) {
      program_ = std::make_unique<Program>(rng_.Chance(0.5));
      ++figures_.starts;
      shownBefore_ = -1;
      Settle();
    }
    // Some rounds let nothing arrive during their animations, some a little, some a lot;
    // in a few the player leaves in the middle, early or late.
    static constexpr double kSlipIn[20] = {0,    0,    0,    0,    0,    0,    0.03, 0.03, 0.03, 0.03,
                                           0.03, 0.03, 0.03, 0.03, 0.03, 0.03, 0.25, 0.25, 0.25, -1};
    static constexpr double kLeaveAt[3] = {0.5, 0.1, 0.02};
    slipIn_ = kSlipIn[rng_.Below(20)];
    leaving_ = slipIn_ < 0;
    if (leaving_) slipIn_ = kLeaveAt[rng_.Below(3)];
    ++figures_.events;
    Act();
    Settle();
    figures_.passes = pause_.passes;
    if (!sieve_.failure.isEmpty()) return Failed(i, sieve_.failure);
    if (sound_.stray) return Failed(i, QStringLiteral("an effect number outside 0..4 was played"));
    if (program_->Ended()) {
      // The real program ends here; the run starts it again.
      EndProgram();
      continue;
    }
    if (const QString broken = BrokenRule(*program_); !broken.isEmpty()) return Failed(i, broken);
    const int shown = ShownWindow();
    if (shown != shownBefore_) ++figures_.windows[static_cast<std::size_t>(shown)].visits;
    shownBefore_ = shown;
    Fold(static_cast<std::uint64_t>(shown));
    Fold(random_.State());
  }
  g_event = -1;
  EndProgram();
  return {};
}

void Soak::EndProgram() {
  if (!program_) return;
  figures_.questions += program_->Questions();
  figures_.webPages += program_->WebPages();
  figures_.tracks += program_->Tracks();
  program_.reset();
  held_ = nullptr;
  buttons_ = 0;
}

QString Soak::Failed(long event, const QString& what) const {
  const QStringList args = QCoreApplication::arguments();
  return QStringLiteral("seed %1, event %2: %3\nreplay with  LT_SOAK_SEED=%1 LT_SOAK_EVENTS=%4 %5 soak")
      .arg(seed_)
      .arg(event)
      .arg(what)
      .arg(event + 1)
      .arg(args.isEmpty() ? QStringLiteral("test_soak") : args.first());
}

void Soak::Settle() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Soak::Fold(std::uint64_t value) { trace_ = (trace_ ^ value) * 0x100000001B3ull; }

int Soak::ShownWindow() const {
  if (!program_) return -1;
  // A game over the launcher while it opens: the game is the one in front.
  for (int i = Program::kWindows - 1; i >= 0; --i)
    if (program_->All()[static_cast<std::size_t>(i)]->IsVisible()) return i;
  return -1;
}

Soak::Kind Soak::KindOf(int window) const {
  if (window == 0) return kLauncher;
  if (window == 1) return kHelp;
  if (window < Program::kFirstGame + 4) return kBlocks;
  if (window == Program::kFirstGame + 4) return kMemory;
  return kBalls;
}

Soak::Action Soak::Pick(Kind kind) {
  int weights[kActions];
  std::copy(std::begin(kWeights[kind]), std::end(kWeights[kind]), weights);
  // State is arranged only between events, never in the middle of an animation.
  if (depth_ > 0) weights[kStage] = 0;
  int total = 0;
  for (int w : weights) total += w;
  int r = rng_.Below(total);
  for (int a = 0; a < kActions; ++a) {
    if (r < weights[a]) return static_cast<Action>(a);
    r -= weights[a];
  }
  return kClickPoint;
}

void Soak::Act() {
  const int w = ShownWindow();
  if (w < 0) return;
  const QPointer<QWidget> view = program_->All()[static_cast<std::size_t>(w)]->View();
  if (!view) return;
  ++figures_.windows[static_cast<std::size_t>(w)].events;
  const Kind kind = KindOf(w);
  Action action = Pick(kind);
  if (depth_ > 0 && leaving_) {
    // The window manager asks the window shown to close; the round goes on as a light one.
    action = kClose;
    leaving_ = false;
    slipIn_ = 0.03;
  }
  Fold(static_cast<std::uint64_t>(action * 16 + w));
  if (verbose_) {
    static const char* const kNames[kActions] = {"click a control", "click a point", "press", "release", "drag",
                                                 "hover", "key", "close", "timer", "launch", "informed click",
                                                 "arrange"};
    std::fprintf(stderr, "soak: event %ld%*s %s: %s\n", g_event, 2 * depth_ + 1, "", Program::Label(w), kNames[action]);
  }
  switch (action) {
    case kClickControl: ClickControl(view); break;
    case kClickPoint: Click(view, AnyPoint(view), AnyButton()); break;
    case kPress: Mouse(view, QEvent::MouseButtonPress, view->mapToGlobal(AnyPoint(view)), 1 << rng_.Below(3)); break;
    case kRelease: Mouse(view, QEvent::MouseButtonRelease, view->mapToGlobal(AnyPoint(view)), 1 << rng_.Below(3)); break;
    case kDrag: Drag(view); break;
    case kHover: Mouse(view, QEvent::MouseMove, view->mapToGlobal(AnyPoint(view)), 0); break;
    case kKey: PressKey(view); break;
    case kClose: view->close(); break;
    case kTimer: FireTimer(w); break;
    case kLaunch: Launch(view); break;
    case kInformed: Informed(w, view); break;
    case kStage: Stage(w); break;
    case kActions: break;
  }
}

// ---- input ----

void Soak::Mouse(QWidget* view, int type, QPoint global, int button) {
  if (!view) return;
  const auto eventType = static_cast<QEvent::Type>(type);
  const Qt::MouseButton b = static_cast<Qt::MouseButton>(button);
  QEvent::Type sent = eventType;
  // A button cannot go down twice: a second press is its release.
  if (eventType == QEvent::MouseButtonPress && (buttons_ & button)) sent = QEvent::MouseButtonRelease;
  QCursor::setPos(global);
  QWidget* target = QWidget::mouseGrabber();
  if (!target && held_ && held_->isVisible()) target = held_;
  if (!target) {
    const QPoint at = view->mapFromGlobal(global);
    target = view->childAt(at);
    if (!target) target = view;
  }
  if (sent == QEvent::MouseButtonPress) {
    if (buttons_ == 0) held_ = target;
    buttons_ |= button;
  } else if (sent == QEvent::MouseButtonRelease) {
    buttons_ &= ~button;
  }
  QMouseEvent event(sent, target->mapFromGlobal(QPointF(global)), QPointF(global), b,
                    Qt::MouseButtons(buttons_), Qt::NoModifier);
  ++figures_.inputs;
  QApplication::sendEvent(target, &event);
  if (buttons_ == 0) held_ = nullptr;
}

void Soak::Click(QWidget* view, QPoint at, int button) {
  const QPointer<QWidget> guard = view;
  Mouse(guard, QEvent::MouseButtonPress, view->mapToGlobal(at), button);
  if (!guard) return;
  // Now and then the button comes up somewhere else.
  const QPoint up = rng_.Chance(0.1) ? AnyPoint(guard) : at;
  Mouse(guard, QEvent::MouseButtonRelease, guard->mapToGlobal(up), button);
}

void Soak::ClickWidget(QWidget* view, QWidget* widget) {
  Click(view, widget == view ? AnyPoint(view) : widget->mapTo(view, AnyPoint(widget)), AnyButton());
}

int Soak::AnyButton() { return rng_.Chance(0.9) ? Qt::LeftButton : rng_.Chance(0.5) ? Qt::RightButton : Qt::MiddleButton; }

QPoint Soak::AnyPoint(QWidget* widget) {
  return {rng_.Below(std::max(1, widget->width())), rng_.Below(std::max(1, widget->height()))};
}

void Soak::Key(QWidget* view, int key) {
  QPointer<QWidget> target = view->focusWidget() ? view->focusWidget() : view;
  const QString text = key >= 0x20 && key < 0x7F ? QString(QChar(key)) : QString();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  ++figures_.inputs;
  QApplication::sendEvent(target, &press);
  if (!target) return;
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

void Soak::ClickControl(QWidget* view) {
  std::vector<QWidget*> controls;
  for (QWidget* c : view->findChildren<QWidget*>())
    if (c->isVisibleTo(view)) controls.push_back(c);
  if (controls.empty()) {
    Click(view, AnyPoint(view));
    return;
  }
  ClickWidget(view, controls[static_cast<std::size_t>(rng_.Below(static_cast<int>(controls.size())))]);
}

void Soak::Drag(QWidget* view) {
  const QPointer<QWidget> guard = view;
  QPoint cursor = view->mapToGlobal(AnyPoint(view));
  Mouse(guard, QEvent::MouseButtonPress, cursor, 1);
  for (int moves = 1 + rng_.Below(6); moves > 0 && guard; --moves) {
    cursor += QPoint(rng_.Below(121) - 60, rng_.Below(121) - 60);
    Mouse(guard, QEvent::MouseMove, cursor, 0);
    // With the button held the player may press a key or close the window, and time passes.
    if (guard && rng_.Chance(0.2)) {
      switch (rng_.Below(4)) {
        case 0: PressKey(guard); break;
        case 1: guard->close(); break;
        default:
          if (ShownWindow() >= 0) FireTimer(ShownWindow());
          break;
      }
    }
  }
  // Now and then the button stays down until a later event.
  if (rng_.Chance(0.1)) return;
  const int shown = ShownWindow();
  lt::Window* front = shown >= 0 ? program_->All()[static_cast<std::size_t>(shown)] : nullptr;
  Mouse(front && front->View() ? front->View() : guard.data(), QEvent::MouseButtonRelease, cursor, 1);
}

void Soak::PressKey(QWidget* view) {
  int total = 0;
  for (const KeyWeight& k : kKeys) total += k.weight;
  int r = rng_.Below(total);
  int key = 0;
  for (const KeyWeight& k : kKeys) {
    if (r < k.weight) {
      key = k.key;
      break;
    }
    r -= k.weight;
  }
  if (key == 0) {
    switch (rng_.Below(3)) {
      case 0: key = kOddKeys[rng_.Below(static_cast<int>(std::size(kOddKeys)))]; break;
      case 1: key = 0x20 + rng_.Below(0x5F); break;
      default: key = Qt::Key_Escape + rng_.Below(0x60); break;
    }
  }
  Key(view, key);
}

void Soak::FireTimer(int window) {
  // Mostly the shown window's own timers; now and then one of a window behind it (the
  // launcher's music goes on during the games).
  std::vector<QTimer*> timers;
  auto collect = [&timers](lt::Window* w) {
    if (!w->View()) return;
    for (QTimer* t : w->View()->findChildren<QTimer*>())
      if (t->isActive()) timers.push_back(t);
  };
  if (rng_.Chance(0.85)) {
    collect(program_->All()[static_cast<std::size_t>(window)]);
  } else {
    for (lt::Window* w : program_->All()) collect(w);
  }
  if (timers.empty()) return;
  // One tick mostly; sometimes the player waits, and many ticks pass with no other input.
  const int ticks = rng_.Chance(0.7) ? 1 : rng_.Chance(0.67) ? 2 + rng_.Below(9) : 10 + rng_.Below(200);
  const QPointer<QTimer> timer = timers[static_cast<std::size_t>(rng_.Below(static_cast<int>(timers.size())))];
  for (int i = 0; i < ticks && timer && timer->isActive(); ++i) {
    ++figures_.inputs;
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
  }
}

void Soak::Launch(QWidget* view) {
  lt::StartWindow& start = program_->Start();
  if (start.Panel() && !start.Panel()->isVisible()) ClickWidget(view, start.MainButton());
  if (start.Panel() && start.Panel()->isVisible() && view) ClickWidget(view, start.Entry(rng_.Below(7)));
}

// What a player who knows the game would do next.
void Soak::Informed(int window, QWidget* view) {
  lt::Window* w = program_->All()[static_cast<std::size_t>(window)];
  if (auto* blocks = dynamic_cast<lt::blocks::BlocksWindow*>(w)) {
    // Start a game, or go on with the paused one, or bring the piece down.
    const lt::blocks::BlocksGame& g = blocks->Game();
    if (g.Running == 1) Key(view, Qt::Key_Down);
    else if (g.Image8Enabled && rng_.Chance(0.5)) ClickWidget(view, blocks->Image8());
    else Key(view, Qt::Key_Return);
    return;
  }
  if (auto* memory = dynamic_cast<lt::MemoryWindow*>(w)) {
    // A new game when none is on; then the other card of the pair turned up, or a card of
    // a pair not found yet.
    const lt::memory::MemoryGame& g = memory->Game();
    if (!g.CardsEnabled()) {
      QWidget* button = g.TimeUpVisible() && rng_.Chance(0.5) ? memory->RestartButton() : memory->NewGameButton();
      ClickWidget(view, button);
      return;
    }
    if (g.RevealHelps() > 0 && rng_.Chance(0.1)) return ClickWidget(view, memory->RevealHelpButton());
    if (g.TimeHelps() > 0 && rng_.Chance(0.1)) return ClickWidget(view, memory->TimeHelpButton());
    int card = -1;
    if (g.FirstPick() && !g.SecondPick()) {
      for (int i = 0; i < lt::memory::kCards; ++i)
        if (g.Tag(i) == *g.FirstPick() && g.LastCardIndex() != i) card = i;
    }
    for (int tries = 0; card < 0 && tries < 8; ++tries) {
      const int i = rng_.Below(lt::memory::kCards);
      if (!g.Found(g.Tag(i))) card = i;
    }
    if (card < 0) card = rng_.Below(lt::memory::kCards);
    ClickWidget(view, memory->Card(card));
    return;
  }
  lt::balls::BoardView* board = nullptr;
  const lt::balls::BallBoard* cells = nullptr;
  if (auto* baffling = dynamic_cast<lt::balls::PaopaoWindow*>(w)) {
    board = baffling->ui() ? baffling->ui()->picMain : nullptr;
    cells = &baffling->Game().board;
  } else if (auto* largeDrop = dynamic_cast<lt::balls::Paopao2Window*>(w)) {
    board = largeDrop->ui() ? largeDrop->ui()->picMain : nullptr;
    cells = &largeDrop->Game().board;
  }
  if (!board || cells->CellCount() == 0) {
    ClickControl(view);
    return;
  }
  // A ball of a group of two or more, most of the time.
  std::vector<int> balls;
  for (int i = 0; i < cells->CellCount(); ++i)
    if (!cells->IsEmpty(i)) balls.push_back(i);
  int cell = rng_.Below(cells->CellCount());
  for (int tries = 0; tries < 24 && !balls.empty(); ++tries) {
    const int i = balls[static_cast<std::size_t>(rng_.Below(static_cast<int>(balls.size())))];
    if (cells->AllTouchingBalls(static_cast<std::int16_t>(i)).size() >= 2) {
      cell = i;
      break;
    }
  }
  Click(view, board->mapTo(view, board->CellRect(cell).center()));
}

// Fills the bottom rows around the place where the falling piece lands if it drops
// straight down: it completes each row in which it fills every gap.
void Soak::StageRows(lt::blocks::BlocksGame& g) {
  using lt::blocks::BlocksGame;
  if (g.PieceCol[2] == 0) return;
  int lowest = -100;
  for (int i = 1; i <= 4; ++i) lowest = std::max(lowest, g.PieceRow[static_cast<std::size_t>(i)]);
  const int drop = BlocksGame::kRows - lowest;  // rows the piece falls to the floor
  int top = BlocksGame::kRows;
  std::array<int, 24> pieceBottom;  // by column, the lowest row of the landed piece; 0 none
  pieceBottom.fill(0);
  for (int i = 1; i <= 4; ++i) {
    const int c = g.PieceCol[static_cast<std::size_t>(i)], r = g.PieceRow[static_cast<std::size_t>(i)] + drop;
    pieceBottom[static_cast<std::size_t>(c)] = std::max(pieceBottom[static_cast<std::size_t>(c)], r);
    top = std::min(top, r);
  }
  // Nothing above the rows, so the piece falls freely; below them the board stays.
  for (int c = 1; c <= g.W(); ++c)
    for (int r = std::max(1, lowest + 1); r < top; ++r) g.Board(c, r) = 0;
  for (int c = 1; c <= g.W(); ++c) {
    for (int r = top; r <= BlocksGame::kRows; ++r) {
      const bool below = r > pieceBottom[static_cast<std::size_t>(c)];
      const bool free = pieceBottom[static_cast<std::size_t>(c)] == 0;
      g.Board(c, r) = free || below ? 1 + rng_.Below(7) : 0;
    }
  }
  g.Repaint();
}

// Arranges a board a few moves from its end, as a player would reach it after long play:
// nearly full rows in a falling-block game; in a ball game a single pair, alone (the next
// click clears the board) or beside lone balls (the next click loses it).
void Soak::Stage(int window) {
  lt::Window* w = program_->All()[static_cast<std::size_t>(window)];
  if (!w->IsLoaded()) return;
  if (auto* blocks = dynamic_cast<lt::blocks::BlocksWindow*>(w)) {
    StageRows(blocks->Game());
    return;
  }
  lt::balls::BallBoard* board = nullptr;
  if (auto* baffling = dynamic_cast<lt::balls::PaopaoWindow*>(w)) board = &baffling->Game().board;
  if (auto* largeDrop = dynamic_cast<lt::balls::Paopao2Window*>(w)) board = &largeDrop->Game().board;
  if (!board || board->CellCount() == 0 || !board->IsEnabled(0)) return;
  const lt::Picture kinds[3] = {board->picBlack, board->picGreen, board->PicBlue};
  const int balls = rng_.Chance(0.5) ? 2 : 3 + rng_.Below(5);
  for (int i = 0; i < board->CellCount(); ++i) board->SetCellPicture(i, board->picBlank);
  int kind = rng_.Below(3);
  board->SetCellPicture(0, kinds[kind]);
  board->SetCellPicture(1, kinds[kind]);
  for (int i = 2; i < balls; ++i) {
    kind = (kind + 1 + rng_.Below(2)) % 3;
    board->SetCellPicture(i, kinds[kind]);
  }
}

}  // namespace soak
