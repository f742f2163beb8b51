#pragma once
// The program as its main() builds it: the launcher, the help window and the seven games,
// connected the same way, with doubles for what would leave the test: the music output, the
// end of the process, the questions a window asks and the web pages it opens. This is the
// one place of the soak test that knows how the windows are made and wired.
#include <QString>
#include <array>
#include <memory>

#include "balls/ball_themes.h"
#include "common/navigator.h"
#include "common/window.h"
#include "launcher/help.h"
#include "launcher/start.h"
#include "tests/fakes/recording_asker.h"
#include "tests/fakes/recording_music.h"

namespace soak {

class Program {
 public:
  // Builds every window and shows the launcher, as the program's start does. The windows'
  // questions are answered with `answer`, without a box.
  explicit Program(bool answer);
  // Tears the windows down; views that wait for deletion go first.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  static constexpr int kWindows = 9;
  // Window w of All(): 0 the launcher, 1 help, 2.. the games in the launcher's entry order
  // (Lustran, Animal, Integrate, Gem, memory, Large Drop, Baffling).
  static constexpr int kFirstGame = 2;
  static const char* Label(int w);

  lt::StartWindow& Start() { return start_; }
  lt::HelpWindow& Help() { return help_; }
  const std::array<lt::Window*, kWindows>& All() const { return all_; }

  // The launcher's exit ran: the real program would have ended there.
  bool Ended() const { return exits_ > 0; }
  long Tracks() const { return static_cast<long>(music_.played.size()); }
  long Questions() const { return static_cast<long>(asker_.asked.size()); }
  long WebPages() const { return webPages_; }

 private:
  lt::testing::RecordingMusic music_;
  int exits_ = 0;
  long webPages_ = 0;
  lt::testing::RecordingAsker asker_;
  lt::balls::ThemeState themes_;  // the program-wide theme number
  lt::WindowNavigator navigator_;
  lt::StartWindow start_;
  lt::HelpWindow help_;
  std::array<std::unique_ptr<lt::Window>, 7> games_;
  std::array<lt::Window*, kWindows> all_{};
};

}  // namespace soak
