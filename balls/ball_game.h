#pragma once
// What the two ball games share beyond the board: the sequences that pause (a move, the
// intro deals), the falling and closing of a move, and the end-of-board finish panel.
#include <QString>
#include <cstdint>
#include <functional>

#include "balls/ball_board.h"

namespace lt::balls {

// A sequence that pauses inside an event handler. Other handlers run at its pauses, so after
// each one it goes on only while its window is still the load it began in and no other deal
// has replaced the board it works on.
class BallSequence {
 public:
  // `session` changes when the window unloads. While `animate` says no (the window is
  // hidden) the pauses are skipped, so the sequence runs to its end at once.
  BallSequence(const BallBoard& board, const std::uint64_t& session, std::function<bool()> animate);

  // Each gives false when the sequence must stop.
  bool AnimationPause(int ms);
  bool Sleep(int ms);
  bool DoEvents();
  bool GoOn() const;
  // The sequence dealt the board itself: it goes on with the new one.
  void Adopt();

 private:
  bool Animating() const { return !animate_ || animate_(); }
  const BallBoard& board_;
  const std::uint64_t& session_;
  std::uint64_t startSession_;
  std::uint64_t generation_;
  std::function<bool()> animate_;
};

// The end-of-board panel picFinish. It lies outside the window and is never seen: its
// visibility and that of lblEnterName and cmdOK serve as flags.
struct FinishPanel {
  bool picFinish = false;
  QString lblFinish;
  bool lblEnterName = false;
  bool cmdOK = false;
};

// The finish text of a board that ended with `score`, measured against the lowest entry of
// the high-score table.
void WriteFinishText(FinishPanel& panel, std::int16_t score);

// The parts of a game's state that its window shows, for its change notices.
enum class Shown { Counters, Overlay, Ring, Panel, Preview, Finish, Inert };

class BallGame {
 public:
  explicit BallGame(const BoardGeometry& geometry) : board(geometry) {}
  virtual ~BallGame() = default;

  BallBoard board;
  FinishPanel finish;

  // Told of every change the window shows (the cells have their own notice on the board).
  std::function<void(Shown, int)> changed;
  // Paints what changed at once: for a sleep that lets no event run.
  std::function<void()> paintNow;
  // Whether the window is shown; a hidden window's sequences skip their pauses.
  std::function<bool()> showing;

  // The move: a click on the enabled cell `index`.
  virtual void CellClick(std::int16_t index) = 0;

  // The window's view was destroyed: every running sequence stops at its next pause.
  void Unloaded() { ++session_; }

 protected:
  BallSequence Begin() const { return BallSequence(board, session_, showing); }
  void Notify(Shown what, int index = 0) {
    if (changed) changed(what, index);
  }
  // Steps 3 and 4 of a move on the ball in cell `index`: with a group of two or more balls,
  // the group is removed (SoundApple), scored through `score`, and the balls fall, one cell
  // at a time with a pause of `fallPauseMs`, and the empty columns close. False when the
  // sequence was stopped.
  bool RemoveGroup(std::int16_t index, BallSequence& sequence, int fallPauseMs,
                   const std::function<void(std::int16_t points)>& score);

 private:
  std::uint64_t session_ = 0;
};

}  // namespace lt::balls
