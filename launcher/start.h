#pragma once
// The launcher window: title artwork, the NEW GAME button with its menu panel of the seven
// games, help and exit. It is loaded once and never unloaded, so its music goes on while a
// game or the help window is open.
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>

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

  // The controls, for tests; null while not loaded.
  PictureButton* MainButton() const { return picture1_; }
  PictureBox* Panel() const { return picture2_; }
  PictureButton* PanelClose() const { return picture14_; }
  // Menu entries in panel order: Lustran, Animal, Integrate, Rorer Udu, Cross, Large Drop,
  // Super Baffling.
  PictureButton* Entry(int i) const { return entries_[i]; }
  PictureButton* HelpButton() const { return picture23_; }
  PictureButton* ExitButton() const { return picture17_; }
  const Jukebox& Music() const { return jukebox_; }
  QTimer* MusicTimer() const { return timer2_; }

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
  void Help();
  void Exit();

  Navigator& navigator_;
  Jukebox jukebox_;
  std::function<void()> exitProgram_;
  UrlOpener openUrl_;
  PictureButton* picture1_ = nullptr;
  PictureBox* picture2_ = nullptr;
  PictureButton* picture14_ = nullptr;
  PictureButton* entries_[7] = {};
  PictureButton* picture23_ = nullptr;
  PictureButton* picture17_ = nullptr;
  QTimer* timer2_ = nullptr;
};

}  // namespace lt
