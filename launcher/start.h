#pragma once
// The launcher window: title artwork, the NEW GAME button with its menu panel of the seven
// games, help and exit. It is loaded once and never unloaded, so its music goes on while a
// game or the help window is open.
#include <QTimer>
#include <functional>
#include <memory>

#include "common/widgets.h"
#include "common/window.h"
#include "launcher/jukebox.h"

namespace lt {

class StartWindow final : public Window {
  Q_OBJECT

 public:
  // `exitProgram` ends the process (the real program closes the audio and exits at once).
  StartWindow(MusicOutput& music, QString soundFolder, std::function<void()> exitProgram);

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

 protected:
  void BuildControls(WindowView& view) override;
  void Load() override;
  void ControlsDestroyed() override;
  void CloseRequested() override;
  void BackgroundMouseMove() override;

 private:
  void Help();
  void Exit();

  Jukebox jukebox_;
  std::function<void()> exitProgram_;
  PictureButton* picture1_ = nullptr;
  PictureBox* picture2_ = nullptr;
  PictureButton* picture14_ = nullptr;
  PictureButton* entries_[7] = {};
  PictureButton* picture23_ = nullptr;
  PictureButton* picture17_ = nullptr;
  QTimer* timer2_ = nullptr;
};

}  // namespace lt
