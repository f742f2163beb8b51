// Lustran Tumbrix: the program opens on the launcher, which plays its music and opens the
// seven games.
#include <QApplication>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include "balls/ball_themes.h"
#include "balls/ball_windows.h"
#include "blocks/blocks_windows.h"
#include "common/app.h"
#include "common/audio.h"
#include "common/fonts.h"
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
  lt::StartWindow start(music, lt::audio::SoundFolder(), endProgram);
  lt::HelpWindow help;
  // The game windows.
  std::unique_ptr<lt::Window> bcvp = lt::MakeBcvpWindow();
  std::unique_ptr<lt::Window> animal = lt::MakeAnimalWindow();
  std::unique_ptr<lt::Window> integrate = lt::MakeIntegrateWindow();
  std::unique_ptr<lt::Window> form1 = lt::MakeForm1Window();
  std::unique_ptr<lt::Window> memory = lt::MakeMemoryWindow(endProgram);
  std::unique_ptr<lt::Window> paopao2 = lt::MakePaopao2Window();
  lt::balls::ThemeState themes;  // the program-wide theme number
  std::unique_ptr<lt::Window> paopao = lt::MakePaopaoWindow(themes);

  lt::WindowSet& w = lt::Windows();
  w.start = &start;
  w.HELP = &help;
  w.BCVP = bcvp.get();
  w.animal = animal.get();
  w.integrate = integrate.get();
  w.Form1 = form1.get();
  w.fjfjkj = memory.get();
  w.PAOpao2 = paopao2.get();
  w.paopao = paopao.get();

  start.Show();
  return app.exec();
}
