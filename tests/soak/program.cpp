/*
 * Builds the launcher, the help window and the seven games and joins them through one navigator.
 * The end of the program and the opening of web pages only raise counters, so a run can go on
 * after them. The destructor carries out pending deletions before the members go.
 */
#include "tests/soak/program.h"

#include <QCoreApplication>

#include "balls/baffling_window.h"
#include "balls/ball_windows.h"
#include "blocks/blocks_windows.h"
#include "memory/memory_window.h"

namespace soak {

// Follows the order in which the constructor fills all_; w must be from 0 to kWindows - 1.
const char* Program::Label(int w) {
  static const char* const kLabels[kWindows] = {"launcher", "help",   "Lustran",    "Animal",  "Integrate",
                                                "Gem",      "memory", "Large Drop", "Baffling"};
  return kLabels[w];
}

// The windows get the navigator while it is still empty; the body fills it before the launcher is
// shown.
Program::Program(bool answer)
    : start_(navigator_, music_, QStringLiteral("/soak/sound/"), [this] { ++exits_; }),
      help_(navigator_),
      games_{lt::MakeBcvpWindow(navigator_),
             lt::MakeAnimalWindow(navigator_),
             lt::MakeIntegrateWindow(navigator_),
             lt::MakeForm1Window(navigator_),
             std::make_unique<lt::MemoryWindow>(navigator_, [this] { ++exits_; }, asker_),
             lt::MakePaopao2Window(navigator_),
             std::make_unique<lt::balls::PaopaoWindow>(navigator_, themes_, asker_)} {
  asker_.answer = answer;
  start_.SetUrlOpener([this](const QUrl&) {
    ++webPages_;
    return true;
  });
  all_[0] = &start_;
  all_[1] = &help_;
  for (std::size_t i = 0; i < games_.size(); ++i) all_[kFirstGame + i] = games_[i].get();

  // The games in the order of lt::Game, which is the menu's order.
  navigator_.launcher = &start_;
  navigator_.help = &help_;
  for (std::size_t i = 0; i < games_.size(); ++i) navigator_.games[i] = games_[i].get();

  start_.Show();
}

Program::~Program() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace soak
