#include "memory/memory_game.h"

#include <algorithm>

#include "common/services.h"

namespace lt::memory {

namespace {

constexpr int kPreviewFaceMs = 20;
constexpr int kPreviewBackMs = 100;
constexpr int kBarFillMs = 20;
constexpr int kCountUpMs = 30;
constexpr int kCountUpSteps = 10;  // +1 to the score at each
constexpr int kMatchPoints = 10;
constexpr int kLevelPointsToEnd = 150;  // the level ends above this
constexpr int kLevelCompleteMs = 2000;
constexpr int kRevealFaceMs = 20;
constexpr int kRevealBackMs = 300;

void AnimationPause(int ms) { Env().pause->AnimationPause(ms); }

}  // namespace

class MemoryGame::BusyScope {
 public:
  explicit BusyScope(MemoryGame& game) : game_(game), session_(game.session_.Now()) { ++game_.busy_; }
  ~BusyScope() {
    // A new session has already cleared the count.
    if (game_.Alive(session_)) --game_.busy_;
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  MemoryGame& game_;
  Epoch::Stamp session_;
};

MemoryGame::MemoryGame(MemoryView& view) : view_(view) { pairStatus_.fill('k'); }

void MemoryGame::NewSession() {
  session_.Advance();
  busy_ = 0;
}

// --- State changes, each mirrored to the view.

void MemoryGame::SetCounter(int& counter, Counter which, int value) {
  counter = value;
  view_.SetCounter(which, value);
}

void MemoryGame::SetBar(int twips) {
  barWidth_ = twips;
  view_.SetBarWidth(twips);
}

void MemoryGame::SetTimer(bool running) {
  timerRunning_ = running;
  view_.SetTimerRunning(running);
}

void MemoryGame::SetCardsEnabled(bool enabled) {
  cardsEnabled_ = enabled;
  view_.SetCardsEnabled(enabled);
}

void MemoryGame::SetNewGameEnabled(bool enabled) {
  newGameEnabled_ = enabled;
  view_.SetNewGameEnabled(enabled);
}

void MemoryGame::SetTimeUp(bool visible) {
  timeUpVisible_ = visible;
  view_.SetTimeUpVisible(visible);
}

void MemoryGame::SetLevelComplete(bool visible) {
  levelCompleteVisible_ = visible;
  view_.SetLevelCompleteVisible(visible);
}

void MemoryGame::ShowCard(int card, int pair) {
  shown_[card] = pair;
  view_.ShowCard(card, pair);
}

// --- Window events.

void MemoryGame::WindowLoaded() {
  NewSession();
  // The controls are new, in their design state.
  score_ = 0;
  level_ = 0;
  stage_ = 1;
  revealHelps_ = 0;
  timeHelps_ = 0;
  levelPoints_ = 0;
  barWidth_ = kBarDesign;
  shown_.fill(0);
  tags_.fill(0);
  timeUpVisible_ = true;
  levelCompleteVisible_ = false;
  cardsEnabled_ = true;
  newGameEnabled_ = true;
  LoadRoutine();
}

void MemoryGame::WindowUnloaded() {
  NewSession();
  timerRunning_ = false;
}

void MemoryGame::StartGame() {
  // Whatever the old game still runs (a count-up, a level end, a reveal) stops here.
  NewSession();
  SetCounter(score_, Counter::Score, 0);
  SetCounter(level_, Counter::Level, 1);
  SetCounter(stage_, Counter::Stage, 1);
  SetCounter(revealHelps_, Counter::RevealHelps, 0);
  SetCounter(timeHelps_, Counter::TimeHelps, 0);
  DealLevel();
}

void MemoryGame::NewGame() {
  if (!newGameEnabled_) return;
  StartGame();
}

void MemoryGame::Restart() {
  if (!timeUpVisible_) return;
  StartGame();
}

void MemoryGame::CloseTimeUp() {
  if (!timeUpVisible_) return;
  PlaySoundEffect(SoundBomb);
  SetTimeUp(false);
}

// --- The routines.

void MemoryGame::LoadRoutine() {
  view_.SetCursors();
  Env().random->ReseedFromClock();
  pairStatus_.fill('k');
  for (int i = 0; i < kCards; ++i) ShowCard(i, 0);
  view_.CentreWindow();
  SetBar(kBarAtLoad);
  SetTimer(false);
  SetTimeUp(false);
  // A level end that a new game cut short leaves no picture behind.
  SetLevelComplete(false);
  SetCardsEnabled(false);
}

void MemoryGame::Shuffle() {
  tags_.fill(0);
  for (int pass = 0; pass < 2; ++pass) {
    for (int p = 1; p <= kPairs; ++p) {
      int r = 0;
      do {
        r = Env().random->Draw0(kCards);
      } while (tags_[r] != 0);
      tags_[r] = p;
    }
  }
}

void MemoryGame::DealLevel() {
  const Epoch::Stamp session = session_.Now();
  PlaySoundEffect(SoundBomb);
  SetCounter(levelPoints_, Counter::LevelPoints, 0);
  if (stage_ >= 1 && stage_ <= kFaceSets) {
    faceSet_ = stage_;
    view_.SetFaceSet(faceSet_);
  }
  SetNewGameEnabled(false);
  firstPick_.reset();
  secondPick_.reset();
  lastCardIndex_.reset();
  LoadRoutine();
  Shuffle();

  for (int i = 0; i < kCards; ++i) {
    ShowCard(i, tags_[i]);
    AnimationPause(kPreviewFaceMs);
    if (!Alive(session)) return;
  }
  for (int i = 0; i < kCards; ++i) {
    ShowCard(i, 0);
    AnimationPause(kPreviewBackMs);
    if (!Alive(session)) return;
  }
  // Each step fills the bar to its mark and never lowers it, so a time help used during
  // the fill leaves the help's width and is not added to.
  for (int step = 1; step <= kBarFillSteps; ++step) {
    SetBar(std::max(barWidth_, kBarAtLoad + step * kBarFillStep));
    AnimationPause(kBarFillMs);
    if (!Alive(session)) return;
  }

  SetTimer(true);
  SetCardsEnabled(true);
  SetNewGameEnabled(true);
}

void MemoryGame::RedealLevel() {
  NewSession();
  DealLevel();
}

void MemoryGame::CardClick(int index) {
  if (index < 0 || index >= kCards || !cardsEnabled_ || Busy()) return;
  const Epoch::Stamp session = session_.Now();

  if (firstPick_ && secondPick_) {
    firstPick_.reset();
    secondPick_.reset();
    Kapat();
  }
  if (lastCardIndex_ == index) return;

  lastCardIndex_ = index;
  const int pair = tags_[index];
  if (!firstPick_) firstPick_ = pair;
  else secondPick_ = pair;

  // Both cards of a found pair picked again are no new match: only a pair not found yet
  // counts.
  if (secondPick_ && *secondPick_ == *firstPick_ && !Found(pair)) {
    BusyScope busy(*this);
    pairStatus_[pair] = 'a';
    for (int i = 0; i < kCountUpSteps; ++i) {
      SetCounter(score_, Counter::Score, score_ + 1);
      AnimationPause(kCountUpMs);
      if (!Alive(session)) return;
    }
    SetCounter(levelPoints_, Counter::LevelPoints, levelPoints_ + kMatchPoints);
  }

  pikse(index, pair);
  bitis_kontrol();
}

void MemoryGame::pikse(int hedef, int kaynak) { ShowCard(hedef, kaynak); }

void MemoryGame::Kapat() {
  for (int i = 0; i < kCards; ++i)
    if (!Found(tags_[i])) ShowCard(i, 0);
}

void MemoryGame::bitis_kontrol() {
  // The level ends once pair 1 is found and the level points are above 150: with each pair
  // counted once, at the 16th match.
  for (int i = 1; i <= kPairs / 2; ++i) {
    if (pairStatus_[i] == 'k') return;
    if (levelPoints_ > kLevelPointsToEnd) {
      LevelEnd(session_.Now());
      // The new deal marked every pair "k" again.
      return;
    }
  }
}

void MemoryGame::LevelEnd(Epoch::Stamp session) {
  BusyScope busy(*this);
  SetCounter(level_, Counter::Level, level_ + 1);
  SetLevelComplete(true);
  Env().pause->DoEvents();
  if (!Alive(session)) return;
  SetCounter(revealHelps_, Counter::RevealHelps, revealHelps_ + 1);
  SetCounter(timeHelps_, Counter::TimeHelps, timeHelps_ + 1);
  Env().pause->Sleep(kLevelCompleteMs);
  Env().pause->DoEvents();
  if (!Alive(session)) return;
  SetLevelComplete(false);
  PlaySoundEffect(SoundWin);
  if (level_ > kLevelsPerStage) {
    SetCounter(stage_, Counter::Stage, stage_ + 1);
    SetCounter(level_, Counter::Level, 1);
  }
  DealLevel();
}

void MemoryGame::Tick() {
  if (!timerRunning_) return;
  SetBar(barWidth_ - kBarTick);
  if (barWidth_ < kBarTick) {
    SetTimer(false);
    SetCardsEnabled(false);
    SetTimeUp(true);
  }
}

void MemoryGame::RevealHelp() {
  if (revealHelps_ <= 0) return;
  const Epoch::Stamp session = session_.Now();
  BusyScope busy(*this);
  SetCounter(revealHelps_, Counter::RevealHelps, revealHelps_ - 1);
  for (int i = 0; i < kCards; ++i) {
    ShowCard(i, tags_[i]);
    AnimationPause(kRevealFaceMs);
    if (!Alive(session)) return;
  }
  for (int i = 0; i < kCards; ++i) {
    ShowCard(i, 0);
    AnimationPause(kRevealBackMs);
    if (!Alive(session)) return;
  }
}

void MemoryGame::TimeHelp() {
  if (timeHelps_ <= 0) return;
  SetCounter(timeHelps_, Counter::TimeHelps, timeHelps_ - 1);
  SetBar(kBarHelp);
}

}  // namespace lt::memory
