#pragma once
// A game window with its design size, background and exit button, and nothing of its game
// yet: the windows whose games are still to come use it to take part in the launcher's
// round trip.
#include <QColor>

#include "common/widgets.h"
#include "common/window.h"

namespace lt {

struct ShellDesign {
  enum class Leave { ShowLauncherThenUnload, UnloadThenShowLauncher, HideThenShowLauncher };
  const char* name;
  double width, height;    // twips
  bool hasBackground;      // assets/<name>/background
  QColor backColour;
  double exitLeft, exitTop;  // twips
  const char* faceBank;
  const char* released;
  const char* pressed;
  Leave leave;
};

class GameShellWindow final : public Window {
  Q_OBJECT

 public:
  explicit GameShellWindow(const ShellDesign& design);
  PictureButton* ExitButton() const { return exit_; }

 protected:
  void BuildControls(WindowView& view) override;
  void Load() override;
  void ControlsDestroyed() override { exit_ = nullptr; }
  void CloseRequested() override { Leave(); }

 private:
  void Leave();
  ShellDesign design_;
  PictureButton* exit_ = nullptr;
};

// The designs of the seven game windows.
extern const ShellDesign kBcvpShell, kAnimalShell, kIntegrateShell, kForm1Shell, kMemoryShell,
    kPaopao2Shell, kPaopaoShell;

}  // namespace lt
