/*
 * Seven game windows share one class here, each driven by a constant design row. BuildControls
 * turns the row into a view with a single exit button and Load centres it. The button's click and
 * a close request both end in Leave, which returns to the launcher in the order the row names.
 */
#include "launcher/game_shell.h"

#include "common/app.h"
#include "common/imagebank.h"
#include "common/services.h"

namespace lt {

using L = ShellDesign::Leave;

// The name also picks the asset folder of the background, while the face bank is chosen
// separately: BCVP and animal differ in name but share the faces of bcvppic.
const ShellDesign kBcvpShell{"BCVP", 6555, 7875, true, Qt::black, 4125, 5320, "bcvppic", "Picture9", "Picture10", L::ShowLauncherThenUnload};
const ShellDesign kAnimalShell{"animal", 6555, 7890, true, Qt::black, 4125, 5320, "bcvppic", "Picture9", "Picture10", L::ShowLauncherThenUnload};
const ShellDesign kIntegrateShell{"integrate", 8520, 7920, true, Qt::black, 4720, 6600, "intePIC", "Picture9", "Picture10", L::UnloadThenShowLauncher};
const ShellDesign kForm1Shell{"Form1", 11055, 7785, true, Qt::black, 7800, 6120, "Form2", "Picture15", "Picture16", L::ShowLauncherThenUnload};
const ShellDesign kMemoryShell{"fjfjkj", 14475, 8670, true, Qt::black, 2820, 7400, "fjfjkjpic", "Picture3", "Picture4", L::UnloadThenShowLauncher};
// The one design without a background picture, so no picture covers its colour.
const ShellDesign kPaopao2Shell{"PAOpao2", 15045, 10395, false, QColor(64, 0, 0), 1860, 10060, "paopic", "Picture9", "Picture10", L::UnloadThenShowLauncher};
const ShellDesign kPaopaoShell{"paopao", 9555, 8040, true, Qt::black, 3660, 7440, "paopic", "Picture3", "Picture4", L::HideThenShowLauncher};

GameShellWindow::GameShellWindow(const ShellDesign& design)
    : Window(QString::fromLatin1(design.name), design.width, design.height), design_(design) {}

void GameShellWindow::BuildControls(WindowView& view) {
  QPalette pal = view.palette();
  pal.setColor(QPalette::Window, design_.backColour);
  view.setPalette(pal);
  if (design_.hasBackground) SetBackground(WindowPicture(design_.name, "background"));
  // The view is the button's parent and owns it; ControlsDestroyed clears this pointer when the
  // view's controls go.
  exit_ = new PictureButton(&view, banks::Get(design_.faceBank, design_.released),
                            banks::Get(design_.faceBank, design_.pressed));
  exit_->PlaceTwips(design_.exitLeft, design_.exitTop);
  connect(exit_, &PictureBox::clicked, this, [this] { Leave(); });
}

void GameShellWindow::Load() { CentreOnScreen(*this); }

void GameShellWindow::Leave() {
  PlaySoundEffect(SoundBomb);
  switch (design_.leave) {
    case L::ShowLauncherThenUnload:
      ShowLauncher();
      Unload();
      break;
    case L::UnloadThenShowLauncher:
      Unload();
      ShowLauncher();
      break;
    // This path hides the window without unloading it; only kPaopaoShell takes it.
    case L::HideThenShowLauncher:
      Hide();
      ShowLauncher();
      break;
  }
}

}  // namespace lt
