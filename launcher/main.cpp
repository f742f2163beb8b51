// Lustran Tumbrix: the program opens on the launcher, which plays its music and opens the
// seven games.
#include <QApplication>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <unistd.h>

#include "balls/ball_themes.h"
#include "balls/ball_windows.h"
#include "blocks/blocks_windows.h"
#include "common/audio.h"
#include "common/fonts.h"
#include "common/navigator.h"
#include "common/services.h"
#include "launcher/audio_music_output.h"
#include "launcher/help.h"
#include "launcher/start.h"
#include "memory/memory_window.h"

int main(int argc, char** argv) {
  // The windows move themselves when dragged, which Wayland does not allow: use X11 unless
  // a platform was chosen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lustran Tumbrix"));
  QApplication::setQuitOnLastWindowClosed(false);
  lt::RegisterFontSubstitutions();
  lt::InstallDefaultServices();
  lt::audio::Open();
  lt::Env().sound = &lt::audio::Effects();

  // Closes every audio device and ends the process at once: no window unloads, nothing
  // more runs.
  const auto endProgram = [] {
    lt::audio::CloseAll();
    ::_exit(0);
  };
  lt::AudioMusicOutput music;
  lt::WindowNavigator navigator;
  lt::StartWindow start(navigator, music, lt::audio::SoundFolder(), endProgram);
  lt::HelpWindow help(navigator);
  lt::balls::ThemeState themes;  // the program-wide theme number
  // The game windows, in the order of lt::Game.
  std::unique_ptr<lt::Window> games[] = {
      lt::MakeBcvpWindow(navigator),
      lt::MakeAnimalWindow(navigator),
      lt::MakeIntegrateWindow(navigator),
      lt::MakeForm1Window(navigator),
      lt::MakeMemoryWindow(navigator, endProgram),
      lt::MakePaopao2Window(navigator),
      lt::MakePaopaoWindow(navigator, themes),
  };
  static_assert(std::size(games) == lt::kGameCount);

  navigator.launcher = &start;
  navigator.help = &help;
  for (std::size_t i = 0; i < lt::kGameCount; ++i) navigator.games[i] = games[i].get();

  start.Show();
  return app.exec();
}
