// Lustran Tumbrix: the program opens on the launcher, which plays its music and opens the
// seven games.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

#include "balls/ball_themes.h"
#include "balls/ball_windows.h"
#include "blocks/blocks_windows.h"
#include "common/audio.h"
#include "common/fonts.h"
#include "common/navigator.h"
#include "common/program_title.h"
#include "common/services.h"
#include "launcher/audio_music_output.h"
#include "launcher/help.h"
#include "launcher/program_icon.h"
#include "launcher/start.h"
#include "memory/memory_window.h"

namespace {

// With no session bus to talk to, the libraries that would use one (SDL looks for desktop
// services when its audio starts, Qt for accessibility) ask the X server to start a bus of
// their own, which outlives the program. Tell them there is none.
void NoSessionBusAutolaunch() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return;
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// Runs `then` once, as soon as the first window has been exposed and painted, or after a
// second if the platform never exposes one.
class AfterFirstWindow final : public QObject {
 public:
  explicit AfterFirstWindow(std::function<void()> then) : then_(std::move(then)) {
    qApp->installEventFilter(this);
    QTimer::singleShot(1000, this, [this] { Run(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
      qApp->removeEventFilter(this);
      // Queued: the window paints in the handling of this very event.
      QTimer::singleShot(0, this, [this] { Run(); });
    }
    return false;
  }

 private:
  void Run() {
    qApp->removeEventFilter(this);
    if (std::function<void()> then = std::exchange(then_, nullptr)) then();
  }
  std::function<void()> then_;
};

}  // namespace

int main(int argc, char** argv) {
  NoSessionBusAutolaunch();
  // The launcher's pictures decode on pool threads while the application connects to the
  // display; the launcher's load takes them.
  lt::StartWindow::PrefetchPictures();
  // The windows move themselves when dragged, which Wayland does not allow: use X11 unless
  // a platform was chosen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  // The application name is the class part of the windows' WM_CLASS ("lustran-tumbrix",
  // "Lustran Tumbrix"), which the desktop entry names as StartupWMClass.
  QApplication::setApplicationName(lt::ProgramTitle());
  QApplication::setDesktopFileName(QStringLiteral("lustran-tumbrix"));
  QApplication::setWindowIcon(lt::ProgramIcon());
  lt::audio::SetInstalledSoundFolder(QStringLiteral(LT_INSTALLED_SOUND_DIR));
  // A check of an installed copy: LT_REPORT_SOUND_FOLDER=1 prints the sound folder the
  // program found and ends it before any window or sound.
  if (qEnvironmentVariable("LT_REPORT_SOUND_FOLDER") == QLatin1String("1")) {
    std::fprintf(stderr, "%s\n", qPrintable(lt::audio::SoundFolder()));
    return 0;
  }
  QApplication::setQuitOnLastWindowClosed(false);
  lt::RegisterFontSubstitutions();
  lt::InstallDefaultServices();
  // The effects stay silent until the audio device is open, which happens on the audio
  // worker once the launcher is on the screen; the first track waits for it there.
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
  navigator.launcher = &start;
  lt::balls::ThemeState themes;  // the program-wide theme number

  // The help and game windows are made, and the audio device opens on its worker, once the
  // launcher is on the screen: no click can reach a menu entry before.
  std::unique_ptr<lt::HelpWindow> help;
  std::array<std::unique_ptr<lt::Window>, lt::kGameCount> games;  // in the order of lt::Game
  AfterFirstWindow rest([&] {
    lt::audio::OpenInBackground();
    help = std::make_unique<lt::HelpWindow>(navigator);
    games = {
        lt::MakeBcvpWindow(navigator),
        lt::MakeAnimalWindow(navigator),
        lt::MakeIntegrateWindow(navigator),
        lt::MakeForm1Window(navigator),
        lt::MakeMemoryWindow(navigator, endProgram),
        lt::MakePaopao2Window(navigator),
        lt::MakePaopaoWindow(navigator, themes),
    };
    navigator.help = help.get();
    for (std::size_t i = 0; i < lt::kGameCount; ++i) navigator.games[i] = games[i].get();
  });
  start.Show();
  return app.exec();
}
