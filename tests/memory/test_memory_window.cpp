// The memory game's window, headless: its layout, the not-dealt state at every opening,
// play through its controls (New Game, cards, helps, time bar, time-up panel), the faces of
// the stages, and exit in the middle of an animation.
#include <QTest>

#include "common/fonts.h"
#include "common/imagebank.h"
#include "common/navigator.h"
#include "common/twips.h"
#include "memory/memory_window.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/recording_asker.h"

using namespace lt;

namespace {

// The launcher, as far as the game sees it.
class ProbeLauncher final : public Window {
 public:
  ProbeLauncher() : Window(QStringLiteral("start"), 3000, 3000) {}

 protected:
  void BuildControls(WindowView&) override {}
};

// Clicks near the top left corner, in the widget's own coordinates. The event goes straight to the
// widget, so a disabled one still receives it and drops it, which the checks on locked cards rely
// on.
void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }

// Raises the timeout signal by name, because QTimer lets no other class emit it. The direct
// connection runs the handler before this returns, so minutes of play take no waiting. It fires a
// stopped timer as well, so a test has to check isActive() on its own.
void FireTimer(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }

}  // namespace

// Gives each test a fresh window that is shown but not dealt, with fakes for the services, the
// question box and the end of the program. The tests act through clicks and timer ticks and then
// read the controls and the game's state. An animation runs to its end inside the click that
// starts it, so results can be checked on the next line.
class MemoryWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<lt::testing::FakeServices> env;
  WindowNavigator navigator;
  std::unique_ptr<ProbeLauncher> launcher;
  std::unique_ptr<MemoryWindow> window;
  testing::RecordingAsker asker;
  int programEnds = 0;

  // Finds the card that carries `pair`; `which` is 0 for the first in board order and 1 for the
  // second. The countdown runs only on a matching card, because && stops early: with pair 4 on
  // cards 3 and 20, CardOf(4, 1) lowers `which` to 0 at card 3 and returns 20.
  int CardOf(int pair, int which) const {
    for (int i = 0; i < memory::kCards; ++i)
      if (window->Game().Tag(i) == pair && which-- == 0) return i;
    // Reached when no card carries the pair, as before the first deal, so a deal has to come
    // before ClickCard().
    return -1;
  }
  void ClickCard(int pair, int which) { Click(window->Card(CardOf(pair, which))); }
  // Finds all pairs in order. The last match ends the level, and the next deal has run by the time
  // this returns. Pairs already found may be clicked again without effect, but an odd card left
  // open would upset the matching.
  void PlayLevel() {
    for (int p = 1; p <= memory::kPairs; ++p) {
      ClickCard(p, 0);
      ClickCard(p, 1);
    }
  }
  // On a failure QVERIFY and QCOMPARE return only from this helper: the test is marked as failed,
  // but the caller goes on.
  void VerifyNotDealt() {
    QVERIFY(window->IsVisible());
    for (int i = 0; i < memory::kCards; ++i) {
      QVERIFY(SamePicture(window->Card(i)->GetPicture(), window->Back()));
      QVERIFY(!window->Card(i)->isEnabled());
    }
    QCOMPARE(window->ScoreLabel()->text(), QStringLiteral("0"));
    QCOMPARE(window->StageLabel()->text(), QStringLiteral("1"));
    QCOMPARE(window->LevelLabel()->text(), QStringLiteral("0"));
    QCOMPARE(window->RevealHelpsLabel()->text(), QStringLiteral("0"));
    QCOMPARE(window->TimeHelpsLabel()->text(), QStringLiteral("0"));
    QVERIFY(!window->Timer()->isActive());
    QVERIFY(window->TimeUpPanel()->isHidden());
    QVERIFY(window->LevelComplete()->isHidden());
    QCOMPARE(window->TimeBar()->width(), Px(75));
    QVERIFY(window->NewGameButton()->isEnabled());
  }

 private slots:
  void initTestCase() { RegisterFontSubstitutions(); }
  // Runs before each test and each data row. The navigator is given to the window first and filled
  // in afterwards, in place, so the window has to find the launcher through this same object when
  // it exits.
  void init() {
    env = std::make_unique<lt::testing::FakeServices>();
    launcher = std::make_unique<ProbeLauncher>();
    asker = testing::RecordingAsker{};
    programEnds = 0;
    window = std::make_unique<MemoryWindow>(navigator, [this] { ++programEnds; }, asker);
    navigator = WindowNavigator{};
    navigator.launcher = launcher.get();
    navigator.GameWindow(Game::Memory) = window.get();
    window->Show();
  }
  void cleanup() {
    // The navigator holds plain pointers, so it is cleared before the windows go. The services go
    // last, as windows may still use them while they are torn down.
    navigator = WindowNavigator{};
    window.reset();
    launcher.reset();
    env.reset();
  }

  // Control, design position and size in twips.
  void layout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("card 0") << "card 0" << QRect(80, 1500, 1800, 1425);
    QTest::newRow("card 7") << "card 7" << QRect(12550, 1500, 1800, 1425);
    QTest::newRow("card 8") << "card 8" << QRect(80, 2920, 1800, 1425);
    // Cards lie eight to a row: 21 = 2 * 8 + 5 is the sixth card of the third row. The steps
    // between rows are 1420, 1430 and 1420 twips, so a position can't be worked out from one fixed
    // step.
    QTest::newRow("card 21") << "card 21" << QRect(8990, 4350, 1800, 1425);
    QTest::newRow("card 31") << "card 31" << QRect(12550, 5770, 1800, 1425);
    QTest::newRow("time bar") << "bar" << QRect(8270, 765, 75, 570);
    QTest::newRow("New Game") << "new" << QRect(300, 7400, 2520, 1185);
    QTest::newRow("exit") << "exit" << QRect(2820, 7400, 2520, 1185);
    QTest::newRow("time-up panel") << "panel" << QRect(3630, 2930, 7200, 2850);
    // geometry() is relative to the parent, so this is a place inside the panel and not in the
    // window.
    QTest::newRow("restart, in the panel") << "restart" << QRect(1200, 1820, 2295, 810);
    QTest::newRow("close, in the panel") << "close" << QRect(3820, 1820, 2295, 810);
    QTest::newRow("level complete") << "complete" << QRect(3630, 2930, 7200, 2850);
    QTest::newRow("reveal help") << "image1" << QRect(6000, 7965, 420, 420);
    QTest::newRow("time help") << "image2" << QRect(7440, 7965, 420, 420);
    QTest::newRow("score") << "label1" << QRect(9360, 7860, 1935, 615);
    QTest::newRow("stage") << "label3" << QRect(11880, 7860, 735, 615);
    QTest::newRow("level") << "label2" << QRect(12960, 7860, 855, 615);
  }
  void layout() {
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    QWidget* w = nullptr;
    if (control.startsWith("card ")) w = window->Card(control.mid(5).toInt());
    else if (control == "bar") w = window->TimeBar();
    else if (control == "new") w = window->NewGameButton();
    else if (control == "exit") w = window->ExitButton();
    else if (control == "panel") w = window->TimeUpPanel();
    else if (control == "restart") w = window->RestartButton();
    else if (control == "close") w = window->CloseButton();
    else if (control == "complete") w = window->LevelComplete();
    else if (control == "image1") w = window->RevealHelpButton();
    else if (control == "image2") w = window->TimeHelpButton();
    else if (control == "label1") w = window->ScoreLabel();
    else if (control == "label2") w = window->LevelLabel();
    else if (control == "label3") w = window->StageLabel();
    QVERIFY(w);
    QCOMPARE(w->geometry(), PxRect(twips.x(), twips.y(), twips.width(), twips.height()));
  }

  void labelsAreDarkGreenArialBlack() {
    for (QLabel* label : {window->ScoreLabel(), window->StageLabel(), window->LevelLabel(),
                          window->RevealHelpsLabel(), window->TimeHelpsLabel()}) {
      QCOMPARE(label->font().family(), QStringLiteral("Arial Black"));
      QCOMPARE(label->font().pixelSize(), 32);
      QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 128, 0));
      QCOMPARE(label->alignment(), Qt::AlignCenter);
    }
    QVERIFY(window->LevelPointsLabel()->isHidden());
    QCOMPARE(window->LevelPointsLabel()->text(), QStringLiteral("Label7"));
  }

  void buttonsAndHelpsHaveTheBankCursor() {
    const Picture cursor = banks::Get("fjfjkjpic", "Picture27");
    if (!cursor || cursor->isNull()) QSKIP("the cursor picture is not drawn yet");
    for (QWidget* w : std::initializer_list<QWidget*>{window->NewGameButton(), window->ExitButton(),
                                                       window->RestartButton(), window->CloseButton(),
                                                       window->RevealHelpButton(), window->TimeHelpButton()})
      QCOMPARE(w->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(window->Card(0)->cursor().shape(), Qt::ArrowCursor);
  }

  void opensAndReopensNotDealt() {
    VerifyNotDealt();
    Click(window->Card(0));  // disabled: nothing happens
    QVERIFY(!window->Game().FirstPick());
    Click(window->NewGameButton());
    PlayLevel();
    // Leaves one card open in the second level, so score, level, helps and a half-finished turn
    // all have to be gone after reopening.
    ClickCard(3, 0);
    Click(window->ExitButton());
    QVERIFY(!window->IsLoaded());
    QVERIFY(launcher->IsVisible());
    // No event loop runs here, so a closed view would go on waiting for its deletion; this carries
    // it out before the window opens again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->Show();
    VerifyNotDealt();
  }

  void playsThroughItsControls() {
    bool lockedDuringDeal = true;
    // The fake pause calls this at its event passes during the deal. One pass with an unlocked
    // control is enough to turn the flag false for good.
    env->pause.onEvents = [&](int) {
      lockedDuringDeal = lockedDuringDeal && !window->NewGameButton()->isEnabled() &&
                         !window->Card(5)->isEnabled() && !window->Timer()->isActive();
    };
    Click(window->NewGameButton());
    // The hook is meant for the deal only and refers to a local variable, so it comes off once the
    // deal is done.
    env->pause.onEvents = nullptr;
    QVERIFY(lockedDuringDeal);
    QCOMPARE(env->sound.played.back(), SoundBomb);
    QVERIFY(window->Timer()->isActive());
    QCOMPARE(window->Timer()->interval(), 1000);
    QCOMPARE(window->TimeBar()->width(), Px(6175));
    QCOMPARE(window->LevelLabel()->text(), QStringLiteral("1"));
    QVERIFY(window->NewGameButton()->isEnabled());

    // A match shows the faces of the first set, shared with the bank, and scores 10.
    ClickCard(4, 0);
    ClickCard(4, 1);
    // Pairs count from 1 and bank pictures from 0, so pair 4 has picture 3.
    for (int which : {0, 1})
      QVERIFY(SamePicture(window->Card(CardOf(4, which))->GetPicture(), banks::Get("fjfjkjpic", "Picture9", 3)));
    QCOMPARE(window->ScoreLabel()->text(), QStringLiteral("10"));
    QCOMPARE(window->LevelPointsLabel()->text(), QStringLiteral("10"));

    // Pair 4 is already found and scores nothing more: 10 + 15 * 10 = 160 points at the end of the
    // level.
    PlayLevel();
    QCOMPARE(window->LevelLabel()->text(), QStringLiteral("2"));
    QCOMPARE(window->RevealHelpsLabel()->text(), QStringLiteral("1"));
    QCOMPARE(window->TimeHelpsLabel()->text(), QStringLiteral("1"));
    QCOMPARE(window->ScoreLabel()->text(), QStringLiteral("160"));

    // The helps.
    ClickCard(1, 0);
    Click(window->RevealHelpButton());
    QCOMPARE(window->RevealHelpsLabel()->text(), QStringLiteral("0"));
    for (int i = 0; i < memory::kCards; ++i) QVERIFY(SamePicture(window->Card(i)->GetPicture(), window->Back()));
    // Shortens the bar first, so the help has something to refill.
    for (int i = 0; i < 100; ++i) FireTimer(window->Timer());
    Click(window->TimeHelpButton());
    QCOMPARE(window->TimeHelpsLabel()->text(), QStringLiteral("0"));
    QCOMPARE(window->TimeBar()->width(), Px(6190));

    // Time runs out on the 206th tick after the help.
    for (int i = 0; i < 205; ++i) FireTimer(window->Timer());
    QVERIFY(window->TimeUpPanel()->isHidden());
    FireTimer(window->Timer());
    QVERIFY(window->TimeUpPanel()->isVisible());
    QVERIFY(!window->Timer()->isActive());
    QVERIFY(!window->Card(0)->isEnabled());

    // Close leaves the board; restart deals a fresh game.
    env->sound.played.clear();
    Click(window->CloseButton());
    QCOMPARE(env->sound.played, std::vector<std::int32_t>{SoundBomb});
    QVERIFY(window->TimeUpPanel()->isHidden());
    QVERIFY(!window->Card(0)->isEnabled());
    Click(window->NewGameButton());
    QVERIFY(window->Card(0)->isEnabled());
    for (int i = 0; i < 205; ++i) FireTimer(window->Timer());
    QVERIFY(window->TimeUpPanel()->isVisible());
    Click(window->RestartButton());
    QVERIFY(window->TimeUpPanel()->isHidden());
    QCOMPARE(window->ScoreLabel()->text(), QStringLiteral("0"));
    QCOMPARE(window->LevelLabel()->text(), QStringLiteral("1"));
    QCOMPARE(window->StageLabel()->text(), QStringLiteral("1"));
    QVERIFY(window->Card(0)->isEnabled());
  }

  void stagesTakeTheirFaceSets() {
    Click(window->NewGameButton());
    for (int stage = 1; stage <= 4; ++stage) {
      // Stage 4 keeps the set of stage 3.
      const char* set = stage == 1 ? "Picture9" : stage == 2 ? "Picture10" : "Picture11";
      QCOMPARE(window->StageLabel()->text(), QString::number(stage));
      for (int p = 1; p <= memory::kPairs; ++p)
        QVERIFY2(SamePicture(window->Face(p), banks::Get("fjfjkjpic", set, p - 1)), set);
      ClickCard(7, 0);
      QVERIFY(SamePicture(window->Card(CardOf(7, 0))->GetPicture(), banks::Get("fjfjkjpic", set, 6)));
      // Closes the turn, so PlayLevel() starts with no card open. The first of the nine rounds
      // then clicks pair 7 again without effect.
      ClickCard(7, 1);
      for (int level = 0; level < 9; ++level) PlayLevel();
    }
    QCOMPARE(window->StageLabel()->text(), QStringLiteral("5"));
  }

  // The quit question in the middle of a turn: Yes ends the program and does nothing else,
  // No leaves everything as it was.
  void confirmQuit_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
  }
  void confirmQuit() {
    QFETCH(bool, yes);
    Click(window->NewGameButton());
    ClickCard(2, 0);
    env->sound.played.clear();
    asker.answer = yes;
    window->ConfirmQuit();
    QCOMPARE(asker.asked.size(), std::size_t(1));
    QCOMPARE(asker.asked[0].title, QStringLiteral("Confirm"));
    QCOMPARE(asker.asked[0].text, QStringLiteral("Are You Sure Want To Quit?"));
    QCOMPARE(asker.parents[0], window->View());
    QCOMPARE(programEnds, yes ? 1 : 0);
    QVERIFY(env->sound.played.empty());
    QVERIFY(window->IsVisible());
    QVERIFY(window->Timer()->isActive());
    // The pick is kept as the pair number, not as the card's place on the board.
    QCOMPARE(window->Game().FirstPick(), std::optional<int>(2));
  }

  void everyDealCentresTheWindow() {
    Click(window->NewGameButton());
    const QPoint centred = window->View()->pos();
    // Moves the window away, so that only the deal at the end of the level can bring it back.
    window->MoveTwips(300, 450);
    PlayLevel();
    QCOMPARE(window->View()->pos(), centred);
  }

  // Exit at an event pass of an animation: the window stays closed and the launcher shows.
  void exitInTheMiddle_data() {
    QTest::addColumn<bool>("levelEnd");
    QTest::addColumn<int>("pass");
    QTest::newRow("deal, preview") << false << 10;
    QTest::newRow("deal, bar fill") << false << 100;
    QTest::newRow("count-up") << true << 5;
    QTest::newRow("level-complete picture") << true << 10;
    QTest::newRow("deal after the level end") << true << 60;
  }
  void exitInTheMiddle() {
    QFETCH(bool, levelEnd);
    QFETCH(int, pass);
    if (levelEnd) {
      Click(window->NewGameButton());
      // Stops one click short of the end of the level, so the click further down is the one that
      // starts the count-up.
      for (int p = 1; p < memory::kPairs; ++p) {
        ClickCard(p, 0);
        ClickCard(p, 1);
      }
      ClickCard(memory::kPairs, 0);
    }
    // The first deal has already used up passes, so the count starts again for the animation under
    // test.
    env->pause.Reset();
    env->pause.onEvents = [&](int n) {
      // The exit runs nested inside the click that started the animation, so the animation's code
      // still has to return with the window already closed.
      if (n == pass) Click(window->ExitButton());
    };
    if (levelEnd) ClickCard(memory::kPairs, 1);
    else Click(window->NewGameButton());
    QVERIFY(!window->IsLoaded());
    QVERIFY(launcher->IsVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Checked again once the old view is really deleted: nothing left over from the animation may
    // have loaded the window anew.
    QVERIFY(!window->IsLoaded());
    QVERIFY(!window->Game().TimerRunning());
    window->Show();
    VerifyNotDealt();
  }
};

QTEST_MAIN(MemoryWindowTest)
#include "test_memory_window.moc"
