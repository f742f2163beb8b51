#pragma once
// The launcher's music: a fixed playlist of nine MIDI tracks, "101.mid" .. "109.mid", each
// started at a fixed tick of a cycle of 1397 one-second ticks, for as long as the program
// runs.
#include <QString>

namespace lt {

// Where the jukebox sends a track: the real program plays it, tests record it.
class MusicOutput {
 public:
  virtual ~MusicOutput() = default;
  // Plays the MIDI file at once in place of the track playing; a file that cannot be
  // played leaves silence.
  virtual void Play(const QString& path) = 0;
};

// The schedule of the playlist, counted in ticks of the launcher's one-second timer (ticks,
// not elapsed time: ticks missed while the program is busy are not made up):
//   tick counter  1 (load)  101.mid        744  106.mid
//                69         102.mid        904  107.mid
//               269         103.mid       1019  108.mid
//               397         104.mid       1182  109.mid
//               598         105.mid       1398  101.mid, and the counter goes back to 1
// The switch at 69 also needs the hidden label to read 1. A missing track is silence in its
// slot; the schedule goes on.
class Jukebox {
 public:
  // soundFolder ends with '/'.
  Jukebox(MusicOutput& out, QString soundFolder);
  // The launcher's load: the counter is 1, the label "1", and the first track plays.
  void Start();
  // One tick of the launcher's one-second timer.
  void Tick();
  int MusicSeconds() const { return musicSeconds_; }
  // The caption of the launcher's hidden label: the current track's number, "1" .. "9".
  QString Label10() const { return label10_; }

 private:
  void PlayTrack(int track);

  MusicOutput& out_;
  QString folder_;
  int musicSeconds_ = 0;
  QString label10_;
};

}  // namespace lt
