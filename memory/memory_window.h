#pragma once
// The window fjfjkj of the pairs game: the 8 x 4 cards, the time bar, New Game and exit,
// the two helps with their counters, score, stage and level, the time-up panel with its
// restart and close buttons, and the level-complete picture. It maps the window's events to
// the MemoryGame and shows the game's state.
#include <QLabel>
#include <QTimer>
#include <array>
#include <memory>

#include "common/widgets.h"
#include "common/window.h"
#include "memory/memory_game.h"

namespace lt {

class MemoryWindow final : public Window, private memory::MemoryView {
  Q_OBJECT

 public:
  MemoryWindow();

  const memory::MemoryGame& Game() const { return game_; }

  // The controls, for tests; null while not loaded.
  PictureBox* Card(int i) const { return picture3_[static_cast<std::size_t>(i)]; }
  PictureBox* TimeBar() const { return picture6_; }
  PictureBox* TimeUpPanel() const { return picture7_; }
  PictureButton* RestartButton() const { return picture8_; }
  PictureButton* CloseButton() const { return picture9_; }
  PictureBox* LevelComplete() const { return picture10_; }
  PictureButton* NewGameButton() const { return picture4_; }
  PictureButton* ExitButton() const { return picture5_; }
  PictureBox* RevealHelpButton() const { return image1_; }
  PictureBox* TimeHelpButton() const { return image2_; }
  QLabel* ScoreLabel() const { return label1_; }
  QLabel* LevelLabel() const { return label2_; }
  QLabel* StageLabel() const { return label3_; }
  QLabel* RevealHelpsLabel() const { return label5_; }
  QLabel* TimeHelpsLabel() const { return label6_; }
  QLabel* LevelPointsLabel() const { return label7_; }
  QTimer* Timer() const { return timer1_; }
  // The faces in play (Picture2) and the card back (Picture1).
  const Picture& Face(int pair) const { return picture2_[static_cast<std::size_t>(pair - 1)]; }
  const Picture& Back() const { return picture1_; }

  // Exit: back to the launcher.
  void ReturnToLauncher();

 protected:
  void BuildControls(WindowView& view) override;
  void Load() override;
  void ControlsDestroyed() override;
  void CloseRequested() override { ReturnToLauncher(); }

 private:
  // memory::MemoryView
  void ShowCard(int index, int pair) override;
  void SetCardsEnabled(bool enabled) override;
  void SetNewGameEnabled(bool enabled) override;
  void SetFaceSet(int set) override;
  void SetBarWidth(int twips) override;
  void SetTimerRunning(bool running) override;
  void SetTimeUpVisible(bool visible) override;
  void SetLevelCompleteVisible(bool visible) override;
  void SetCounter(memory::Counter counter, int value) override;
  void SetCursors() override;
  void CentreWindow() override;

  memory::MemoryGame game_;
  // Picture100's holders: the faces in play and the card back. Window state, like the
  // game's, so they live with the window object.
  std::array<Picture, memory::kPairs> picture2_{};
  Picture picture1_;

  std::array<PictureBox*, memory::kCards> picture3_{};
  PictureBox* picture6_ = nullptr;
  PictureBox* picture7_ = nullptr;
  PictureButton* picture8_ = nullptr;
  PictureButton* picture9_ = nullptr;
  PictureBox* picture10_ = nullptr;
  PictureButton* picture4_ = nullptr;
  PictureButton* picture5_ = nullptr;
  PictureBox* image1_ = nullptr;
  PictureBox* image2_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label4_ = nullptr;
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;
  QLabel* label7_ = nullptr;
  QTimer* timer1_ = nullptr;
};

std::unique_ptr<Window> MakeMemoryWindow();

}  // namespace lt
