#pragma once
// The pairs game of the window fjfjkj, without widgets: 32 cards of 16 pairs dealt face down
// on an 8 x 4 grid, turns of two cards, levels of 16 pairs against a time bar, stages of
// nine levels with their face sets, and the two helps earned at each level end.
//
// The game holds the typed state and tells its MemoryView what to show. Sound, pauses,
// clock and random generator come from lt::Env(). A pause lets other handlers run, so every
// sequence that pauses keeps the session it started in and stops as soon as the window has
// unloaded or a new game has replaced that session.
#include <array>
#include <optional>

#include "common/epoch.h"

namespace lt::memory {

constexpr int kCards = 32;
constexpr int kPairs = 16;
constexpr int kLevelsPerStage = 9;

// The time bar's width in twips.
constexpr int kBarDesign = 6195;  // the bar's design width
constexpr int kBarAtLoad = 75;
constexpr int kBarFillStep = 100;
constexpr int kBarFillSteps = 61;  // 75 + 61 x 100 = 6175
constexpr int kBarFull = kBarAtLoad + kBarFillSteps * kBarFillStep;
constexpr int kBarTick = 30;  // taken off at each tick; time is up below it
constexpr int kBarHelp = 6190;

// The face sets of the bank fjfjkjpic: 1 = Picture9, 2 = Picture10, 3 = Picture11.
constexpr int kFaceSets = 3;

// The counters shown in the window's captions.
enum class Counter {
  Score,        // Label1
  Level,        // Label2: level within the stage
  Stage,        // Label3
  RevealHelps,  // Label5
  TimeHelps,    // Label6
  LevelPoints,  // Label7 (hidden)
};

// What the window shows of the game.
class MemoryView {
 public:
  virtual ~MemoryView() = default;
  // Card `index` shows the back (pair 0) or the face of pair 1..16 of the faces in play.
  virtual void ShowCard(int index, int pair) = 0;
  virtual void SetCardsEnabled(bool enabled) = 0;
  virtual void SetNewGameEnabled(bool enabled) = 0;
  // The faces in play become those of face set 1..3.
  virtual void SetFaceSet(int set) = 0;
  virtual void SetBarWidth(int twips) = 0;
  virtual void SetTimerRunning(bool running) = 0;
  virtual void SetTimeUpVisible(bool visible) = 0;
  virtual void SetLevelCompleteVisible(bool visible) = 0;
  virtual void SetCounter(Counter counter, int value) = 0;
  // The custom cursors of the buttons and the helps.
  virtual void SetCursors() = 0;
  virtual void CentreWindow() = 0;
};

class MemoryGame {
 public:
  explicit MemoryGame(MemoryView& view);

  // --- The window's events.
  // The load event: the counters come back with their design values (score 0, level 0,
  // stage 1, helps 0), then the load routine runs.
  void WindowLoaded();
  // The window has unloaded: every running sequence stops at its next step.
  void WindowUnloaded();
  // New Game (Picture4) and the time-up restart (Picture8): a fresh game from stage 1,
  // level 1.
  void NewGame();
  void Restart();
  // The time-up close (Picture9): hides the panel and leaves the board as it is.
  void CloseTimeUp();
  // A click on card `index` (Picture3): the turn.
  void CardClick(int index);
  // Timer1: the time bar.
  void Tick();
  // Image1: the reveal help. Image2: the time help.
  void RevealHelp();
  void TimeHelp();

  // --- The routines.
  // The load routine, run by the load event and by every deal: reseeds the generator from
  // the clock, marks every pair not found, turns every card to its back, centres the window,
  // sets the bar to 75 with the timer stopped, hides the time-up panel, disables the cards.
  void LoadRoutine();
  // Deals a level of the current stage and starts its time bar.
  void DealLevel();
  // Deals the level again, keeping score, stage, level and helps; whatever still runs on the
  // level it replaces (a count-up, a level end, a reveal, a deal) stops.
  void RedealLevel();
  // Card `hedef` takes the face of pair `kaynak`: a turned card shows its face.
  void pikse(int hedef, int kaynak);
  // Turns every card of a pair not found yet face down, so a turn that did not match closes.
  void Kapat();
  // The level-end check, run after every card click: the level ends once pair 1 is found and
  // the level points are above 150.
  void bitis_kontrol();

  // --- State.
  // A card's pair number 1..16, 0 (empty) only inside a shuffle.
  int Tag(int card) const { return tags_[card]; }
  // What a card shows: 0 the back, else the pair whose face it shows.
  int Shown(int card) const { return shown_[card]; }
  bool Found(int pair) const { return pairStatus_[pair] == 'a'; }
  // 'k' while pair 1..16 is not found yet, 'a' once it is.
  char PairStatus(int pair) const { return pairStatus_[pair]; }
  std::optional<int> FirstPick() const { return firstPick_; }
  std::optional<int> SecondPick() const { return secondPick_; }
  std::optional<int> LastCardIndex() const { return lastCardIndex_; }
  int Score() const { return score_; }
  int Level() const { return level_; }
  int Stage() const { return stage_; }
  int RevealHelps() const { return revealHelps_; }
  int TimeHelps() const { return timeHelps_; }
  int LevelPoints() const { return levelPoints_; }
  int BarWidth() const { return barWidth_; }
  int FaceSet() const { return faceSet_; }
  bool TimerRunning() const { return timerRunning_; }
  bool CardsEnabled() const { return cardsEnabled_; }
  bool NewGameEnabled() const { return newGameEnabled_; }
  bool TimeUpVisible() const { return timeUpVisible_; }
  bool LevelCompleteVisible() const { return levelCompleteVisible_; }
  // True while a match counts up, the level-complete picture shows or the reveal help
  // animates: card clicks are ignored then.
  bool Busy() const { return busy_ > 0; }

 private:
  // Card clicks are ignored while one of these is alive for the current session.
  class BusyScope;

  bool Alive(Epoch::Stamp session) const { return session_.Current(session); }
  // Starts a new session: sequences of the old one stop at their next step.
  void NewSession();
  void StartGame();
  void LevelEnd(Epoch::Stamp session);
  void Shuffle();

  void SetCounter(int& counter, Counter which, int value);
  void SetBar(int twips);
  void SetTimer(bool running);
  void SetCardsEnabled(bool enabled);
  void SetNewGameEnabled(bool enabled);
  void SetTimeUp(bool visible);
  void SetLevelComplete(bool visible);
  void ShowCard(int card, int pair);

  MemoryView& view_;
  // Advances at every load, unload and new game.
  Epoch session_;
  // How many busy scopes of the current session are alive.
  int busy_ = 0;

  std::array<int, kCards> tags_{};
  std::array<int, kCards> shown_{};
  std::array<char, kPairs + 1> pairStatus_{};
  std::optional<int> firstPick_;
  std::optional<int> secondPick_;
  std::optional<int> lastCardIndex_;

  int score_ = 0;
  int level_ = 0;
  int stage_ = 1;
  int revealHelps_ = 0;
  int timeHelps_ = 0;
  int levelPoints_ = 0;
  int barWidth_ = kBarDesign;
  int faceSet_ = 1;

  bool timerRunning_ = false;
  bool cardsEnabled_ = true;
  bool newGameEnabled_ = true;
  bool timeUpVisible_ = true;
  bool levelCompleteVisible_ = false;
};

}  // namespace lt::memory
