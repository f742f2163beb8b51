#pragma once
// The window fjfjkj of the pairs game: the 8 x 4 cards, the time bar, New Game and exit,
// the two helps with their counters, score, stage and level, the time-up panel with its
// restart and close buttons, and the level-complete picture; and a quit question that
// nothing on the window asks. It maps the window's events to the MemoryGame and shows the
// game's state.
#include <QLabel>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "common/ask.h"
#include "common/navigator.h"
#include "common/widgets.h"
#include "common/window.h"
#include "memory/memory_game.h"

namespace lt {

class MemoryWindow final : public Window, private memory::MemoryView {
  Q_OBJECT

 public:
  // `navigator` takes the window back to the launcher; `endProgram` ends the process (the
  // real program closes the audio and exits at once); `asker` puts the window's questions
  // to the player.
  MemoryWindow(Navigator& navigator, std::function<void()> endProgram,
               Asker& asker = MessageBoxAsker());

  const memory::MemoryGame& Game() const { return game_; }

  // The controls, for tests; null while not loaded.
  PictureBox* Card(int i) const { return controls_ ? controls_->picture3[static_cast<std::size_t>(i)] : nullptr; }
  PictureBox* TimeBar() const { return Loaded(&Controls::picture6); }
  PictureBox* TimeUpPanel() const { return Loaded(&Controls::picture7); }
  PictureButton* RestartButton() const { return Loaded(&Controls::picture8); }
  PictureButton* CloseButton() const { return Loaded(&Controls::picture9); }
  PictureBox* LevelComplete() const { return Loaded(&Controls::picture10); }
  PictureButton* NewGameButton() const { return Loaded(&Controls::picture4); }
  PictureButton* ExitButton() const { return Loaded(&Controls::picture5); }
  PictureBox* RevealHelpButton() const { return Loaded(&Controls::image1); }
  PictureBox* TimeHelpButton() const { return Loaded(&Controls::image2); }
  QLabel* ScoreLabel() const { return Loaded(&Controls::label1); }
  QLabel* LevelLabel() const { return Loaded(&Controls::label2); }
  QLabel* StageLabel() const { return Loaded(&Controls::label3); }
  QLabel* RevealHelpsLabel() const { return Loaded(&Controls::label5); }
  QLabel* TimeHelpsLabel() const { return Loaded(&Controls::label6); }
  QLabel* LevelPointsLabel() const { return Loaded(&Controls::label7); }
  QTimer* Timer() const { return Loaded(&Controls::timer1); }
  // The faces in play (Picture2) and the card back (Picture1).
  const Picture& Face(int pair) const { return picture2_[static_cast<std::size_t>(pair - 1)]; }
  const Picture& Back() const { return picture1_; }

  // Exit: back to the launcher.
  void ReturnToLauncher();
  // Asks whether to quit ("Are You Sure Want To Quit?", Yes and No); Yes ends the program
  // at once.
  void ConfirmQuit();

 protected:
  void BuildControls(WindowView& view) override;
  void Load() override;
  void ControlsDestroyed() override;
  void CloseRequested() override { ReturnToLauncher(); }

 private:
  // The controls of the loaded view. The view owns the widgets; these point at them only
  // while it is loaded, and the unload drops them all at once.
  struct Controls {
    std::array<PictureBox*, memory::kCards> picture3{};  // the cards, row by row
    PictureBox* picture6 = nullptr;                       // the time bar
    PictureBox* picture7 = nullptr;                       // the time-up panel
    PictureButton* picture8 = nullptr;                    // time-up restart, in the panel
    PictureButton* picture9 = nullptr;                    // time-up close, in the panel
    PictureBox* picture10 = nullptr;                      // the level-complete picture
    PictureButton* picture4 = nullptr;                    // New Game
    PictureButton* picture5 = nullptr;                    // exit
    PictureBox* image1 = nullptr;                         // the reveal help
    PictureBox* image2 = nullptr;                         // the time help
    QLabel* label1 = nullptr;                             // score
    QLabel* label2 = nullptr;                             // level within the stage
    QLabel* label3 = nullptr;                             // stage
    QLabel* label4 = nullptr;                             // the dash between stage and level
    QLabel* label5 = nullptr;                             // reveal helps left
    QLabel* label6 = nullptr;                             // time helps left
    QLabel* label7 = nullptr;                             // level points (hidden)
    QTimer* timer1 = nullptr;                             // the time bar's tick
  };
  template <typename T>
  T* Loaded(T* Controls::*control) const {
    return controls_ ? (*controls_).*control : nullptr;
  }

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

  Navigator& navigator_;
  std::function<void()> endProgram_;
  Asker& asker_;
  memory::MemoryGame game_;
  // Picture100's holders: the faces in play and the card back. Window state, like the
  // game's, so they live with the window object.
  std::array<Picture, memory::kPairs> picture2_{};
  Picture picture1_;
  std::optional<Controls> controls_;
};

std::unique_ptr<Window> MakeMemoryWindow(Navigator& navigator,
                                         std::function<void()> endProgram);

}  // namespace lt
