#pragma once
// What the two ball games share beyond the board: the sequences that pause (a move, the
// intro deals), the falling and closing of a move, and the end-of-board finish panel.
#include <QString>
#include <cstdint>
#include <functional>

#include "balls/ball_board.h"

namespace lt::balls {

// What a ball game tells its window, beyond the cells of its board. Each notice shows
// nothing unless the window overrides it.
class BallView : public CellsView {
 public:
  // The load event's own step: the window is centred on the screen and shown.
  virtual void CentreAndShow() {}
  // Whether the window is shown; a hidden window's sequences skip their pauses.
  virtual bool Showing() const { return true; }
  // The counters in captions changed.
  virtual void CountersChanged() {}
  // The tile or theme panel opened or closed.
  virtual void PanelChanged() {}
  // The finish panel, which lies outside the window, changed.
  virtual void FinishChanged() {}
  // The inert labels (and with them Large Drop's timer) changed.
  virtual void InertChanged() {}
};

// A sequence that pauses inside an event handler. Other handlers run at its pauses, so after
// each one it goes on only while its window is still the load it began in and no other deal
// has replaced the board it works on.
class BallSequence {
 public:
  // `session` advances when the window unloads, the board's deals at every deal. While
  // `view` is not showing (the window is hidden) the pauses are skipped, so the sequence
  // runs to its end at once.
  BallSequence(const BallBoard& board, const Epoch& session, const BallView& view);

  // Each gives false when the sequence must stop.
  bool AnimationPause(int ms);
  bool Sleep(int ms);
  bool DoEvents();
  bool GoOn() const;
  // The window is still the load the sequence began in (another deal may have come).
  bool SameLoad() const { return session_.Current(sessionStamp_); }
  // The sequence dealt the board itself: it goes on with the new one.
  void Adopt();

 private:
  bool Animating() const { return view_.Showing(); }
  const Epoch& session_;
  Epoch::Stamp sessionStamp_;
  const Epoch& deals_;
  Epoch::Stamp dealStamp_;
  const BallView& view_;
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

class BallGame {
 public:
  // `view` is told of every change the window shows, the board's cells included.
  BallGame(const BoardGeometry& geometry, BallView& view) : board(geometry, &view), view_(view) {}
  virtual ~BallGame() = default;

  BallBoard board;
  FinishPanel finish;

  // The move: a click on the enabled cell `index`.
  virtual void CellClick(std::int16_t index) = 0;

  // The window's view was destroyed: every running sequence stops at its next pause.
  void Unloaded() { session_.Advance(); }

 protected:
  BallSequence Begin() const { return BallSequence(board, session_, view_); }
  // Steps 3 and 4 of a move on the ball in cell `index`: with a group of two or more balls,
  // the group is removed (SoundApple), scored through `score`, and the balls fall, one cell
  // at a time with a pause of `fallPauseMs`, and the empty columns close. False when the
  // sequence was stopped.
  bool RemoveGroup(std::int16_t index, BallSequence& sequence, int fallPauseMs,
                   const std::function<void(std::int16_t points)>& score);

 private:
  BallView& view_;
  Epoch session_;  // one per load of the window
};

}  // namespace lt::balls
