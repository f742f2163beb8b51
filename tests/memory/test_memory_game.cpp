// The pairs game without its window: the shuffle, the deal, turns, level ends, stages and
// face sets, the time bar, the helps, new game and restart, and the sequences that a pause
// lets other handlers cut short.
#include <QStringList>
#include <QTest>
#include <set>

#include "memory/memory_game.h"
#include "tests/fakes/fakes.h"

using namespace lt::memory;
using lt::testing::PauseCall;

namespace {

// Notes what the game shows.
class FakeView final : public MemoryView {
 public:
  int calls = 0;
  int centred = 0;
  std::vector<int> faceSets;
  int levelCompleteShown = 0;

  void ShowCard(int, int) override { ++calls; }
  void SetCardsEnabled(bool) override { ++calls; }
  void SetNewGameEnabled(bool) override { ++calls; }
  void SetFaceSet(int set) override {
    ++calls;
    faceSets.push_back(set);
  }
  void SetBarWidth(int) override { ++calls; }
  void SetTimerRunning(bool) override { ++calls; }
  void SetTimeUpVisible(bool) override { ++calls; }
  void SetLevelCompleteVisible(bool visible) override {
    ++calls;
    levelCompleteShown += visible;
  }
  void SetCounter(Counter, int) override { ++calls; }
  void SetCursors() override { ++calls; }
  void CentreWindow() override {
    ++calls;
    ++centred;
  }
};

}  // namespace

class MemoryGameTest : public QObject {
  Q_OBJECT

  std::unique_ptr<lt::testing::FakeServices> env;
  std::unique_ptr<FakeView> view;
  std::unique_ptr<MemoryGame> game;

  // The cards of a pair: "3a" is the first card (lower index) of pair 3, "3b" its partner.
  int Card(const QString& name) const {
    const int pair = name.chopped(1).toInt();
    bool second = name.endsWith(QLatin1Char('b'));
    for (int i = 0; i < kCards; ++i) {
      if (game->Tag(i) != pair) continue;
      if (!second) return i;
      second = false;
    }
    return -1;
  }
  void Click(const QString& name) { game->CardClick(Card(name)); }
  void Clicks(const QString& sequence) {
    for (const QString& name : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) Click(name);
  }
  // Finds the given number of pairs, 1, 2, ... in order.
  void Match(int pairs) {
    for (int p = 1; p <= pairs; ++p) Clicks(QStringLiteral("%1a %1b").arg(p));
  }
  QStringList FaceUp() const {
    QStringList up;
    for (int i = 0; i < kCards; ++i) {
      if (game->Shown(i) == 0) continue;
      const int pair = game->Tag(i);
      const bool first = Card(QStringLiteral("%1a").arg(pair)) == i;
      up << QStringLiteral("%1%2").arg(pair).arg(first ? QStringLiteral("a") : QStringLiteral("b"));
    }
    up.sort();
    return up;
  }
  bool AllBacks() const {
    for (int i = 0; i < kCards; ++i)
      if (game->Shown(i) != 0) return false;
    return true;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) game->Tick();
  }
  // Brings the game to the point where `sequence` starts: "deal" a new game from the
  // not-dealt state, "match" the second card of a pair, "level end" the 16th match,
  // "reveal" the reveal help.
  void PrepareSequence(const QString& sequence) {
    if (sequence == "reveal") DealWithHelps();
    else if (sequence != "deal") game->NewGame();
    if (sequence == "level end") Match(kPairs - 1);
    if (sequence != "deal") Click(sequence == "level end" ? "16a" : "4a");
    env->pause.Reset();
    env->sound.played.clear();
  }
  void RunSequence(const QString& sequence) {
    if (sequence == "deal") game->NewGame();
    else if (sequence == "match") Click("4b");
    else if (sequence == "level end") Click("16b");
    else game->RevealHelp();
  }
  // A new game after one level, so one help of each kind is at hand.
  void DealWithHelps() {
    game->NewGame();
    Match(kPairs);
    QCOMPARE(game->RevealHelps(), 1);
    QCOMPARE(game->TimeHelps(), 1);
  }

 private slots:
  void init() {
    env = std::make_unique<lt::testing::FakeServices>();
    view = std::make_unique<FakeView>();
    game = std::make_unique<MemoryGame>(*view);
    game->WindowLoaded();
  }
  void cleanup() {
    game.reset();
    view.reset();
    env.reset();
  }

  void notDealtAfterLoad() {
    QVERIFY(AllBacks());
    QVERIFY(!game->CardsEnabled());
    QVERIFY(!game->TimerRunning());
    QVERIFY(!game->TimeUpVisible());
    QCOMPARE(game->BarWidth(), 75);
    QCOMPARE(game->Stage(), 1);
    QCOMPARE(game->Level(), 0);
    QCOMPARE(game->Score(), 0);
    game->CardClick(0);
    QVERIFY(!game->FirstPick());
    QVERIFY(AllBacks());
  }

  void shuffleDealsEachFaceTwice_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<bool>("colliding");
    QTest::newRow("seed 1") << quint64(1) << false;
    QTest::newRow("seed 2") << quint64(2) << false;
    QTest::newRow("seed 77") << quint64(77) << false;
    QTest::newRow("draws that hit taken cards") << quint64(1) << true;
  }
  void shuffleDealsEachFaceTwice() {
    QFETCH(quint64, seed);
    QFETCH(bool, colliding);
    env->random.engine.seed(seed);
    if (colliding) {
      // Card 0; then 0 again (taken) and 1; then 0, 1 and 2; ...: each draw of a new card
      // comes after draws of every card already taken.
      for (int n = 0; n < kCards; ++n)
        for (int r = 0; r <= n; ++r) env->random.script.push_back((r + 0.5) / kCards);
    }
    game->NewGame();
    std::vector<int> count(kPairs + 1, 0);
    for (int i = 0; i < kCards; ++i) {
      QVERIFY(game->Tag(i) >= 1 && game->Tag(i) <= kPairs);
      ++count[static_cast<std::size_t>(game->Tag(i))];
    }
    for (int p = 1; p <= kPairs; ++p) QCOMPARE(count[static_cast<std::size_t>(p)], 2);
    if (colliding) {
      // The first pass places one card of each pair, the second its partner.
      for (int i = 0; i < kPairs; ++i) {
        QCOMPARE(game->Tag(i), i + 1);
        QCOMPARE(game->Tag(i + kPairs), i + 1);
      }
      return;
    }
    // The deal follows the clock: from the same generator state, a deal a second later
    // lays the cards out otherwise, and a deal at the same time as the first alike.
    const auto layout = [&] {
      std::vector<int> tags;
      for (int i = 0; i < kCards; ++i) tags.push_back(game->Tag(i));
      return tags;
    };
    const std::vector<int> first = layout();
    env->random.engine.seed(seed);
    env->clock.now += 1;
    game->NewGame();
    QVERIFY(layout() != first);
    env->random.engine.seed(seed);
    env->clock.now -= 1;
    game->NewGame();
    QCOMPARE(layout(), first);
  }

  void dealPreviewsThenFillsTheBar() {
    int pass = 0;
    bool ok = true;
    env->pause.onEvents = [&](int) {
      // Cards and New Game stay disabled and the timer stopped through the whole deal.
      ok = ok && !game->CardsEnabled() && !game->NewGameEnabled() && !game->TimerRunning();
      if (pass < kCards) ok = ok && game->Shown(pass) == game->Tag(pass);  // faces one by one
      else if (pass < 2 * kCards) ok = ok && game->Shown(pass - kCards) == 0;  // then backs
      else ok = ok && game->BarWidth() == 75 + (pass - 2 * kCards + 1) * 100;
      ++pass;
    };
    const int centred = view->centred;
    game->NewGame();
    QVERIFY(ok);
    QCOMPARE(int(env->pause.calls.size()), 32 + 32 + 61);
    QCOMPARE(env->pause.Count(PauseCall::Animation, 20), 32 + 61);
    QCOMPARE(env->pause.Count(PauseCall::Animation, 100), 32);
    QCOMPARE(env->sound.played, std::vector<std::int32_t>{lt::SoundBomb});
    QCOMPARE(view->centred, centred + 1);
    QCOMPARE(game->BarWidth(), 6175);
    QVERIFY(AllBacks());
    QVERIFY(game->CardsEnabled());
    QVERIFY(game->NewGameEnabled());
    QVERIFY(game->TimerRunning());
    QCOMPARE(game->Level(), 1);
    QCOMPARE(game->LevelPoints(), 0);
  }

  // Clicks on cards named as in Card(); what is face up after them, score, level points and
  // the picks.
  void turns_data() {
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QStringList>("faceUp");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("first");  // 0: empty
    QTest::addColumn<int>("second");
    QTest::newRow("one card") << "1a" << QStringList{"1a"} << 0 << 1 << 0;
    QTest::newRow("the last card again is ignored") << "1a 1a" << QStringList{"1a"} << 0 << 1 << 0;
    QTest::newRow("match") << "1a 1b" << QStringList{"1a", "1b"} << 10 << 1 << 1;
    QTest::newRow("match, other card first") << "1b 1a" << QStringList{"1a", "1b"} << 10 << 1 << 1;
    QTest::newRow("mismatch stays up") << "1a 2a" << QStringList{"1a", "2a"} << 0 << 1 << 2;
    QTest::newRow("next click turns a mismatch down") << "1a 2a 3a" << QStringList{"3a"} << 0 << 3 << 0;
    QTest::newRow("closing click on the last card starts no turn")
        << "1a 2a 2a" << QStringList{} << 0 << 0 << 0;
    QTest::newRow("the card after a closing click starts the turn")
        << "1a 2a 2a 2b" << QStringList{"2b"} << 0 << 2 << 0;
    QTest::newRow("a match stays up") << "1a 1b 2a 3a 4a" << QStringList{"1a", "1b", "4a"} << 10 << 4 << 0;
    QTest::newRow("a found pair picked again counts once")
        << "1a 1b 1a 1b" << QStringList{"1a", "1b"} << 10 << 1 << 1;
    QTest::newRow("found card and a mismatch") << "1a 1b 1a 2a 3a" << QStringList{"1a", "1b", "3a"} << 10 << 3 << 0;
    QTest::newRow("two matches") << "1a 1b 2b 2a" << QStringList{"1a", "1b", "2a", "2b"} << 20 << 2 << 2;
  }
  void turns() {
    QFETCH(QString, clicks);
    QFETCH(QStringList, faceUp);
    QFETCH(int, score);
    QFETCH(int, first);
    QFETCH(int, second);
    game->NewGame();
    Clicks(clicks);
    QCOMPARE(FaceUp(), faceUp);
    QCOMPARE(game->Score(), score);
    QCOMPARE(game->LevelPoints(), score);
    QCOMPARE(game->FirstPick().value_or(0), first);
    QCOMPARE(game->SecondPick().value_or(0), second);
    QCOMPARE(game->LastCardIndex(), std::optional<int>(Card(clicks.split(' ').last())));
    QCOMPARE(game->Level(), 1);
  }

  void pickingCardZeroFirst() {
    // Card 0 is a card like any other, also for the first pick of a game.
    game->NewGame();
    game->CardClick(0);
    QCOMPARE(game->LastCardIndex(), std::optional<int>(0));
    QCOMPARE(game->FirstPick(), std::optional<int>(game->Tag(0)));
    QCOMPARE(game->Shown(0), game->Tag(0));
  }

  void matchCountsUpBeforeTheFaceShows() {
    game->NewGame();
    Click("5a");
    env->pause.Reset();
    std::vector<int> scores;
    bool faceHidden = true;
    env->pause.onEvents = [&](int) {
      scores.push_back(game->Score());
      faceHidden = faceHidden && game->Shown(Card("5b")) == 0;
    };
    Click("5b");
    QCOMPARE(scores, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(env->pause.Count(PauseCall::Animation, 30), 10);
    QVERIFY(faceHidden);
    QCOMPARE(game->Shown(Card("5b")), 5);
  }

  void levelEnd_data() {
    QTest::addColumn<int>("matches");
    QTest::addColumn<bool>("ends");
    QTest::newRow("15 pairs leave the level open") << 15 << false;
    QTest::newRow("16 pairs end it") << 16 << true;
  }
  void levelEnd() {
    QFETCH(int, matches);
    QFETCH(bool, ends);
    game->NewGame();
    Match(matches - 1);
    env->pause.Reset();
    env->sound.played.clear();
    // The picture shows through both event passes of the level end (after the count-up).
    int pictureShown = 0;
    // A card click at either pass is refused, so no second level end runs.
    env->pause.onEvents = [&](int n) {
      if (n != 10 && n != 11) return;
      pictureShown += game->LevelCompleteVisible();
      Click("1a");
    };
    const int centred = view->centred;
    Clicks(QStringLiteral("%1a %1b").arg(matches));
    if (!ends) {
      QCOMPARE(game->LevelPoints(), 150);
      QCOMPARE(game->Level(), 1);
      QCOMPARE(game->RevealHelps(), 0);
      QCOMPARE(view->levelCompleteShown, 0);
      QVERIFY(env->sound.played.empty());
      QCOMPARE(view->centred, centred);
      return;
    }
    QCOMPARE(game->Level(), 2);
    QCOMPARE(game->Stage(), 1);
    QCOMPARE(game->RevealHelps(), 1);
    QCOMPARE(game->TimeHelps(), 1);
    QCOMPARE(game->Score(), 160);  // the score carries over
    QCOMPARE(game->LevelPoints(), 0);
    QCOMPARE(view->levelCompleteShown, 1);
    QVERIFY(!game->LevelCompleteVisible());
    QCOMPARE(env->sound.played, (std::vector<std::int32_t>{lt::SoundWin, lt::SoundBomb}));
    // Count-up, the picture's event pass, 2 s of sleep with nothing running, an event pass,
    // then the new deal.
    QCOMPARE(env->pause.Count(PauseCall::Sleep, 2000), 1);
    const auto& calls = env->pause.calls;
    QCOMPARE(calls[10].kind, PauseCall::Events);
    QCOMPARE(calls[11].kind, PauseCall::Sleep);
    QCOMPARE(calls[12].kind, PauseCall::Events);
    QCOMPARE(int(calls.size()), 10 + 3 + 125);
    QCOMPARE(pictureShown, 2);
    QCOMPARE(view->centred, centred + 1);
    QVERIFY(AllBacks());
    QVERIFY(game->CardsEnabled());
    QVERIFY(game->TimerRunning());
    QCOMPARE(game->BarWidth(), 6175);
    for (int p = 1; p <= kPairs; ++p) QVERIFY(!game->Found(p));
  }

  // Levels completed in a row from a new game: stage, level and the faces in play after.
  void progression_data() {
    QTest::addColumn<int>("levels");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("faces");
    QTest::newRow("1") << 1 << 1 << 2 << 1;
    QTest::newRow("8: level 9") << 8 << 1 << 9 << 1;
    QTest::newRow("9: stage 2") << 9 << 2 << 1 << 2;
    QTest::newRow("18: stage 3") << 18 << 3 << 1 << 3;
    QTest::newRow("26: 3-9") << 26 << 3 << 9 << 3;
    QTest::newRow("27: stage 4 keeps the faces of stage 3") << 27 << 4 << 1 << 3;
    QTest::newRow("36: stage 5") << 36 << 5 << 1 << 3;
  }
  void progression() {
    QFETCH(int, levels);
    QFETCH(int, stage);
    QFETCH(int, level);
    QFETCH(int, faces);
    game->NewGame();
    for (int i = 0; i < levels; ++i) Match(kPairs);
    QCOMPARE(game->Stage(), stage);
    QCOMPARE(game->Level(), level);
    QCOMPARE(game->FaceSet(), faces);
    QCOMPARE(view->faceSets.back(), faces);
    // Only stages 1 to 3 copy faces: one copy per deal of those stages.
    QCOMPARE(int(view->faceSets.size()), 1 + std::min(levels, 26));
    QCOMPARE(game->RevealHelps(), levels);
    QCOMPARE(game->TimeHelps(), levels);
    QCOMPARE(game->Score(), levels * 160);
  }

  // Ticks after a deal, with or without a time help after `helpAt` of them.
  void timeBar_data() {
    QTest::addColumn<int>("helpAt");  // -1: no help
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("up");
    QTest::newRow("204 ticks") << -1 << 204 << 55 << false;
    QTest::newRow("205 ticks: time is up") << -1 << 205 << 25 << true;
    QTest::newRow("help at once, 205 ticks") << 0 << 205 << 40 << false;
    QTest::newRow("help at once, 206 ticks") << 0 << 206 << 10 << true;
    QTest::newRow("help after 150 ticks, 150 + 205") << 150 << 355 << 40 << false;
    QTest::newRow("help after 150 ticks, 150 + 206") << 150 << 356 << 10 << true;
  }
  void timeBar() {
    QFETCH(int, helpAt);
    QFETCH(int, ticks);
    QFETCH(int, width);
    QFETCH(bool, up);
    DealWithHelps();
    for (int t = 0; t < ticks; ++t) {
      if (t == helpAt) game->TimeHelp();
      game->Tick();
    }
    QCOMPARE(game->BarWidth(), width);
    QCOMPARE(game->TimeUpVisible(), up);
    QCOMPARE(game->TimerRunning(), !up);
    QCOMPARE(game->CardsEnabled(), !up);
    if (up) {
      // The cards cannot be clicked once time is up; further ticks change nothing.
      game->CardClick(Card("1a"));
      QVERIFY(AllBacks());
      game->Tick();
      QCOMPARE(game->BarWidth(), width);
    }
  }

  void timeHelpAfterTimeUpOnlyRefills() {
    DealWithHelps();
    Ticks(205);
    QVERIFY(game->TimeUpVisible());
    game->TimeHelp();
    QCOMPARE(game->BarWidth(), 6190);
    QCOMPARE(game->TimeHelps(), 0);
    QVERIFY(!game->TimerRunning());
    QVERIFY(!game->CardsEnabled());
    QVERIFY(game->TimeUpVisible());
  }

  // A time help at an event pass of the deal that follows a level end.
  void timeHelpDuringADeal_data() {
    QTest::addColumn<int>("pass");
    QTest::newRow("during the preview") << 5;
    QTest::newRow("while the cards turn back") << 40;
    QTest::newRow("at the start of the fill") << 64;
    QTest::newRow("in the middle of the fill") << 94;
    QTest::newRow("at the last fill step") << 124;
  }
  void timeHelpDuringADeal() {
    QFETCH(int, pass);
    game->NewGame();
    Match(kPairs - 1);
    env->pause.Reset();
    // Passes 0..9 are the count-up, 10 and 11 the level end's; the deal's start at 12.
    env->pause.onEvents = [&](int n) {
      if (n == 12 + pass) game->TimeHelp();
    };
    Clicks("16a 16b");
    QCOMPARE(game->TimeHelps(), 0);
    QCOMPARE(game->BarWidth(), 6190);
    Ticks(205);
    QVERIFY(!game->TimeUpVisible());
    game->Tick();
    QVERIFY(game->TimeUpVisible());
  }

  void helpsWithNoneLeftDoNothing() {
    game->NewGame();
    Click("1a");
    Ticks(3);
    env->pause.Reset();
    const int calls = view->calls;
    game->RevealHelp();
    game->TimeHelp();
    QVERIFY(env->pause.calls.empty());
    QCOMPARE(view->calls, calls);
    QCOMPARE(game->BarWidth(), 6175 - 90);
    QCOMPARE(FaceUp(), QStringList{"1a"});
  }

  void revealHelpShowsThenHidesEveryCard() {
    DealWithHelps();
    Clicks("1a 1b 2a");
    env->pause.Reset();
    bool allFacesShown = false;
    env->pause.onEvents = [&](int n) {
      if (n == kCards - 1) {
        allFacesShown = true;
        for (int i = 0; i < kCards; ++i) allFacesShown = allFacesShown && game->Shown(i) == game->Tag(i);
      }
      // Card clicks wait for the help to end.
      if (n == 40) Click("3a");
    };
    game->RevealHelp();
    QVERIFY(allFacesShown);
    QCOMPARE(game->RevealHelps(), 0);
    QCOMPARE(env->pause.Count(PauseCall::Animation, 20), 32);
    QCOMPARE(env->pause.Count(PauseCall::Animation, 300), 32);
    QVERIFY(AllBacks());  // found pairs included
    QCOMPARE(game->FirstPick(), std::optional<int>(2));
    // A found card shows again when it is clicked.
    Click("1a");
    QCOMPARE(game->Shown(Card("1a")), 1);
  }

  void cardClicksWaitForTheCountUp() {
    game->NewGame();
    Click("1a");
    env->pause.Reset();
    env->pause.onEvents = [&](int n) {
      if (n == 3) Click("2a");
    };
    Click("1b");
    QCOMPARE(FaceUp(), (QStringList{"1a", "1b"}));
    QCOMPARE(game->SecondPick(), std::optional<int>(1));
    QCOMPARE(game->Score(), 10);
  }

  void freshGame_data() {
    QTest::addColumn<bool>("restart");
    QTest::newRow("New Game") << false;
    QTest::newRow("time-up restart") << true;
  }
  void freshGame() {
    QFETCH(bool, restart);
    game->NewGame();
    for (int i = 0; i < 9; ++i) Match(kPairs);
    Clicks("1a 1b");
    QCOMPARE(game->Stage(), 2);
    if (restart) {
      Ticks(205);
      QVERIFY(game->TimeUpVisible());
      game->Restart();
    } else {
      game->NewGame();
    }
    QCOMPARE(game->Score(), 0);
    QCOMPARE(game->Level(), 1);
    QCOMPARE(game->Stage(), 1);
    QCOMPARE(game->RevealHelps(), 0);
    QCOMPARE(game->TimeHelps(), 0);
    QCOMPARE(game->LevelPoints(), 0);
    QCOMPARE(game->FaceSet(), 1);
    QVERIFY(!game->TimeUpVisible());
    QVERIFY(game->TimerRunning());
    QVERIFY(game->CardsEnabled());
    for (int p = 1; p <= kPairs; ++p) QVERIFY(!game->Found(p));
  }

  // A redeal between turns, or at an event pass of a match's count-up: a new deal of the
  // same level, with score, stage, level and helps as they were then.
  void redealLevel_data() {
    QTest::addColumn<int>("pass");  // -1: between turns
    QTest::addColumn<int>("score");
    QTest::newRow("between turns") << -1 << 170;
    QTest::newRow("in the middle of a count-up") << 4 << 175;
  }
  void redealLevel() {
    QFETCH(int, pass);
    QFETCH(int, score);
    DealWithHelps();
    Clicks("1a 1b 2a");
    env->pause.Reset();
    env->sound.played.clear();
    const int centred = view->centred;
    if (pass < 0) {
      game->RedealLevel();
    } else {
      env->pause.onEvents = [&](int n) {
        if (n == pass) game->RedealLevel();
      };
      Click("2b");
    }
    QCOMPARE(game->Score(), score);
    QCOMPARE(game->Level(), 2);
    QCOMPARE(game->Stage(), 1);
    QCOMPARE(game->RevealHelps(), 1);
    QCOMPARE(game->TimeHelps(), 1);
    QCOMPARE(game->LevelPoints(), 0);
    QCOMPARE(env->sound.played, std::vector<std::int32_t>{lt::SoundBomb});
    QCOMPARE(view->centred, centred + 1);
    // The cut count-up takes no further step: only the deal's 125 passes follow it.
    QCOMPARE(int(env->pause.calls.size()), (pass < 0 ? 0 : pass + 1) + 125);
    QVERIFY(AllBacks());
    for (int p = 1; p <= kPairs; ++p) QVERIFY(!game->Found(p));
    QVERIFY(!game->FirstPick() && !game->SecondPick() && !game->LastCardIndex());
    QVERIFY(game->CardsEnabled());
    QVERIFY(game->NewGameEnabled());
    QVERIFY(game->TimerRunning());
    QCOMPARE(game->BarWidth(), 6175);
    QVERIFY(!game->Busy());
    Click("3a");
    QCOMPARE(FaceUp(), QStringList{"3a"});
  }

  void timeUpCloseLeavesTheBoard() {
    game->NewGame();
    Clicks("1a 1b 2a");
    Ticks(205);
    env->sound.played.clear();
    game->CloseTimeUp();
    QCOMPARE(env->sound.played, std::vector<std::int32_t>{lt::SoundBomb});
    QVERIFY(!game->TimeUpVisible());
    QVERIFY(!game->CardsEnabled());
    QVERIFY(!game->TimerRunning());
    Click("3a");
    QCOMPARE(FaceUp(), (QStringList{"1a", "1b", "2a"}));
    QCOMPARE(game->FirstPick(), std::optional<int>(2));
    game->NewGame();
    QVERIFY(game->CardsEnabled());
    QCOMPARE(game->Score(), 0);
  }

  // The window unloads (exit) at an event pass of a sequence: the sequence stops there and
  // shows nothing more.
  void exitStopsTheSequence_data() {
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<int>("pass");
    QTest::newRow("deal, preview") << "deal" << 3;
    QTest::newRow("deal, turning back") << "deal" << 50;
    QTest::newRow("deal, bar fill") << "deal" << 100;
    QTest::newRow("count-up") << "match" << 4;
    QTest::newRow("level-complete picture") << "level end" << 10;
    QTest::newRow("after the 2 s pause") << "level end" << 11;
    QTest::newRow("deal after a level end") << "level end" << 30;
    QTest::newRow("reveal help") << "reveal" << 20;
  }
  void exitStopsTheSequence() {
    QFETCH(QString, sequence);
    QFETCH(int, pass);
    PrepareSequence(sequence);
    int callsAtExit = -1;
    env->pause.onEvents = [&](int n) {
      if (n != pass) return;
      game->WindowUnloaded();
      callsAtExit = view->calls;
    };
    RunSequence(sequence);
    QVERIFY(callsAtExit >= 0);
    QCOMPARE(view->calls, callsAtExit);
    QVERIFY(!game->TimerRunning());
    // Nothing runs after the unload: no further pause was taken.
    QCOMPARE(int(env->pause.calls.size()), pass + (sequence == "level end" && pass >= 11 ? 2 : 1));
  }

  // New Game at an event pass of a sequence of the old game: the sequence stops, and the
  // new game is a fresh one.
  void newGameCutsShort_data() {
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<int>("pass");
    QTest::newRow("count-up") << "match" << 4;
    QTest::newRow("level-complete picture") << "level end" << 10;
    QTest::newRow("after the 2 s pause") << "level end" << 11;
    QTest::newRow("reveal help") << "reveal" << 20;
  }
  void newGameCutsShort() {
    QFETCH(QString, sequence);
    QFETCH(int, pass);
    PrepareSequence(sequence);
    const int centred = view->centred;
    env->pause.onEvents = [&](int n) {
      if (n == pass) game->NewGame();
    };
    RunSequence(sequence);
    QCOMPARE(view->centred, centred + 1);  // one deal: the new game's
    QCOMPARE(env->sound.played, std::vector<std::int32_t>{lt::SoundBomb});  // no SoundWin
    QCOMPARE(game->Score(), 0);
    QCOMPARE(game->LevelPoints(), 0);
    QCOMPARE(game->Level(), 1);
    QCOMPARE(game->RevealHelps(), 0);
    QCOMPARE(game->TimeHelps(), 0);
    QVERIFY(!game->LevelCompleteVisible());
    QVERIFY(AllBacks());
    for (int p = 1; p <= kPairs; ++p) QVERIFY(!game->Found(p));
    // The new game takes clicks at once, and its first count-up refuses them like any other.
    QVERIFY(!game->Busy());
    Click("2a");
    QCOMPARE(FaceUp(), QStringList{"2a"});
    env->pause.Reset();
    env->pause.onEvents = [&](int n) {
      if (n == 3) Click("3a");
    };
    Click("2b");
    QCOMPARE(FaceUp(), (QStringList{"2a", "2b"}));
    QCOMPARE(game->SecondPick(), std::optional<int>(2));
    QCOMPARE(game->Score(), 10);
  }
};

QTEST_GUILESS_MAIN(MemoryGameTest)
#include "test_memory_game.moc"
