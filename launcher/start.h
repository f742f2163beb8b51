#pragma once
// The launcher window: title artwork, the NEW GAME button with its menu panel of the seven
// games, help and exit. It is loaded once and never unloaded, so its music goes on while a
// game or the help window is open.
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "common/navigator.h"
#include "common/widgets.h"
#include "common/window.h"
#include "launcher/jukebox.h"

namespace lt {

// Whether a web address may be handed to the desktop: a well-formed http or https address
// with a host. Anything else (another scheme, a file, a command, a malformed text) is
// refused, so a setting cannot make the launcher run or open something else.
bool IsWebAddress(const QUrl& url);

class StartWindow final : public Window {
  Q_OBJECT

 public:
  // `navigator` opens the games and the help window; `exitProgram` ends the process (the
  // real program closes the audio and exits at once).
  StartWindow(Navigator& navigator, MusicOutput& music, QString soundFolder,
              std::function<void()> exitProgram);

  // Starts decoding the pictures the first Show takes, on pool threads; called before the
  // application object is made, the decode runs while it starts.
  static void PrefetchPictures();

  // The controls, for tests; null while not loaded.
  PictureButton* MainButton() const { return Loaded(&Controls::picture1); }
  PictureBox* Panel() const { return Loaded(&Controls::picture2); }
  PictureButton* PanelClose() const { return Loaded(&Controls::picture14); }
  // Menu entries in panel order: Lustran, Animal, Integrate, Rorer Udu, Cross, Large Drop,
  // Super Baffling.
  PictureButton* Entry(int i) const {
    return controls_ ? controls_->entries[static_cast<std::size_t>(i)] : nullptr;
  }
  PictureButton* HelpButton() const { return Loaded(&Controls::picture23); }
  PictureButton* ExitButton() const { return Loaded(&Controls::picture17); }
  const Jukebox& Music() const { return jukebox_; }
  QTimer* MusicTimer() const { return Loaded(&Controls::timer2); }

  // The entries' actions, as a click on them runs them.
  void LaunchGame(int entry);

  // Whether the file can be opened for reading: a regular file that opens, and is closed
  // again at once. A missing file, a folder, a FIFO or device, or a file that cannot be read
  // give false; nothing is reported.
  static bool FileExists(const QString& filename);
  // Writes the program's resource of that identifier and type into the file as raw bytes
  // and gives true. Resources of this kind would live under ":/resource/<type>/<id>"; the
  // program carries none, so it gives false. On every failure no file is written and a file
  // already at the path stays as it was.
  static bool SaveFileFromRes(const QVariant& vntResourceID, const QString& sType,
                              const QString& sFileName);

  // Opens the product's web address, the one on the help page of support, through the
  // desktop's handler for web addresses. Only an http or https address with a host is
  // handed on; false when the address is refused or the desktop could not open it.
  bool OpenHomePage();
  // The click of the hidden label Label1 (never visible): the home page too.
  void Label1Click() { OpenHomePage(); }
  // The desktop's handler for web addresses; tests put a recorder in its place.
  using UrlOpener = std::function<bool(const QUrl&)>;
  void SetUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

 protected:
  void BuildControls(WindowView& view) override;
  void Load() override;
  void ControlsDestroyed() override;
  void CloseRequested() override;
  void BackgroundMouseMove() override;

 private:
  // The controls of the loaded view; the launcher is never unloaded, but an unload would
  // drop them all at once.
  struct Controls {
    PictureButton* picture1 = nullptr;   // the main button, NEW GAME: opens the menu panel
    PictureBox* picture2 = nullptr;      // the menu panel, GAME SELECT, hidden at load
    PictureButton* picture14 = nullptr;  // the panel's close button, in the panel
    // The seven menu entries, in the panel (Picture3, 4, 5, 6, 9, 10, 13), in panel order.
    std::array<PictureButton*, kGameCount> entries{};
    PictureButton* picture23 = nullptr;  // the help button, a question mark
    PictureButton* picture17 = nullptr;  // the exit button
    QTimer* timer2 = nullptr;            // the jukebox's one-second tick
  };
  template <typename T>
  T* Loaded(T* Controls::*control) const {
    return controls_ ? (*controls_).*control : nullptr;
  }

  void Help();
  void Exit();

  Navigator& navigator_;
  Jukebox jukebox_;
  std::function<void()> exitProgram_;
  UrlOpener openUrl_;
  std::optional<Controls> controls_;
};

}  // namespace lt
