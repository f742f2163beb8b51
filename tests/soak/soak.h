#pragma once
// A soak run: from a seed, a stream of player input to whichever window is shown — clicks,
// presses and releases on every control and on random points, drags, keys, window-manager
// close requests, timer ticks, and the launcher's way into every game — with more input
// slipped into the animations' event passes. After every event the rules of rules.h must
// hold. The same seed gives the same run, so a failure replays with one command.
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "blocks/blocks_game.h"
#include "tests/soak/program.h"
#include "tests/soak/soak_services.h"

class QWidget;

namespace soak {

struct WindowFigures {
  long events = 0;  // events sent to the window, inside animations included
  long visits = 0;  // times it became the window shown
  std::array<long, 5> effects{};  // effects played while it was shown, by number
};

struct Figures {
  long events = 0;   // events between two checks of the rules
  long nested = 0;   // events slipped into animations
  int deepest = 0;   // the deepest nesting of animations reached
  long inputs = 0;   // Qt events sent (a click is two)
  long starts = 0;   // program starts
  long passes = 0;   // event passes of the animations
  long questions = 0;  // questions the windows asked (answered by the run, at random)
  long webPages = 0;   // web pages the launcher handed to the desktop
  long tracks = 0;     // music tracks the launcher started
  std::array<WindowFigures, Program::kWindows> windows{};
};

// Catches what the soak must never see: a modal box, and the program's timers firing on
// their own (the run fires them itself, so that it does not depend on the wall clock).
class Sieve final : public QObject {
 public:
  QString failure;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class Soak {
 public:
  explicit Soak(std::uint64_t seed);
  ~Soak();
  Soak(const Soak&) = delete;
  Soak& operator=(const Soak&) = delete;

  // Runs `events` events, checking the rules after each. Returns what broke, with the seed
  // and the event, or an empty string.
  QString Run(long events);
  const Figures& Stats() const { return figures_; }
  // A digest of everything the run did, the same for the same seed.
  std::uint64_t Trace() const { return trace_; }

 private:
  enum Kind { kLauncher, kHelp, kBlocks, kMemory, kBalls, kKinds };
  enum Action {
    kClickControl, kClickPoint, kPress, kRelease, kDrag, kHover, kKey, kClose, kTimer, kLaunch,
    kInformed, kStage, kActions
  };

  void Act();
  int ShownWindow() const;
  Kind KindOf(int window) const;
  Action Pick(Kind kind);

  // Input as the window system delivers it.
  // `type` a QEvent type, `button` a Qt::MouseButton (0 for a move), `global` the cursor.
  void Mouse(QWidget* view, int type, QPoint global, int button);
  void Click(QWidget* view, QPoint at, int button = Qt::LeftButton);
  int AnyButton();
  void ClickWidget(QWidget* view, QWidget* widget);
  void Key(QWidget* view, int key);
  QPoint AnyPoint(QWidget* widget);

  void ClickControl(QWidget* view);
  void Drag(QWidget* view);
  void PressKey(QWidget* view);
  void FireTimer(int window);
  void Launch(QWidget* view);
  void Informed(int window, QWidget* view);
  void Stage(int window);
  void StageRows(lt::blocks::BlocksGame& game);

  void Settle();
  // The program ended (or the run did): its figures are booked and it is torn down.
  void EndProgram();
  void Fold(std::uint64_t value);
  QString Failed(long event, const QString& what) const;

  std::uint64_t seed_;
  lt::testing::FixedClock clock_{36000.0};
  SoakPause pause_{clock_};
  SoakRandom random_;
  CountingSound sound_;
  lt::ScopedServices scope_;
  Sieve sieve_;
  Mix64 rng_;
  std::unique_ptr<Program> program_;
  bool verbose_;  // LT_SOAK_VERBOSE: every event on the error output

  double slipIn_ = 0;  // the chance that an event pass brings an event, this round
  bool leaving_ = false;  // the next event slipped into an animation is a close request
  int depth_ = 0;
  int shownBefore_ = -1;
  QPointer<QWidget> held_;  // took the press while a button is held
  int buttons_ = 0;
  Figures figures_;
  std::uint64_t trace_ = 0xcbf29ce484222325ull;
};

// Prints the seed and the event the run stopped at when the process dies (a crash, an
// assertion, a sanitizer report), with the command that replays it.
void ReportDeathsOf(const char* executable);

}  // namespace soak
