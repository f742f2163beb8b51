// The launcher's flows: its load, the menu panel, the three orders of opening a game, help
// and back, the main button's hover face, the game windows' way back, and exit.
#include <QMouseEvent>
#include <QTest>
#include <functional>

#include "common/app.h"
#include "common/imagebank.h"
#include "common/services.h"
#include "balls/ball_windows.h"
#include "blocks/blocks_windows.h"
#include "memory/memory_window.h"
#include "launcher/help.h"
#include "launcher/start.h"
#include "tests/common/fakes.h"

using namespace lt;

namespace {

using testing::RecordingSound;

class RecordingMusic final : public MusicOutput {
 public:
  QStringList played;
  void Play(const QString& path) override { played << path; }
};

// Pauses that take no time and run nothing.
class NoPause final : public Pause {
 public:
  void AnimationPause(int) override {}
  void Sleep(int) override {}
  void DoEvents() override {}
};

// True when `control` has the button cursor made from the 32 x 32 picture `holder`: a
// pointing hand with its fingertip at (5, 0).
bool HasHandCursor(const QWidget* control, const Picture& holder) {
  const QCursor cursor = control->cursor();
  return holder && !holder->isNull() && cursor.shape() == Qt::BitmapCursor &&
         cursor.hotSpot() == QPoint(5, 0) && cursor.pixmap().toImage() == holder->toImage();
}

using Factory = std::unique_ptr<Window> (*)();
const Factory kFactories[7] = {MakeBcvpWindow, MakeAnimalWindow, MakeIntegrateWindow, MakeForm1Window,
                               [] { return MakeMemoryWindow(nullptr); }, MakePaopao2Window, MakePaopaoWindow};

// A game window that notes what the launcher looked like when it loaded.
class ProbeGame final : public Window {
 public:
  explicit ProbeGame(const char* name) : Window(QString::fromLatin1(name), 3000, 3000) {}
  bool launcherVisibleAtLoad = false;

 protected:
  void BuildControls(WindowView&) override {}
  void Load() override { launcherVisibleAtLoad = Windows().start->IsVisible(); }
};

}  // namespace

class LauncherTest : public QObject {
  Q_OBJECT

  RecordingSound sound;
  RecordingMusic music;
  Services saved;
  std::unique_ptr<StartWindow> start;
  std::unique_ptr<HelpWindow> help;
  std::vector<std::unique_ptr<Window>> games;
  int exits = 0;

  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }

 private slots:
  void init() {
    InstallDefaultServices();
    saved = Env();
    Env().sound = &sound;
    sound.played.clear();
    sound.onPlay = nullptr;
    music.played.clear();
    exits = 0;
    start = std::make_unique<StartWindow>(music, QStringLiteral("/game/sound/"), [this] { ++exits; });
    help = std::make_unique<HelpWindow>();
    games.clear();
    WindowSet& w = Windows();
    w = WindowSet{};
    w.start = start.get();
    w.HELP = help.get();
    Window** places[7] = {&w.BCVP, &w.animal, &w.integrate, &w.Form1, &w.fjfjkj, &w.PAOpao2, &w.paopao};
    const char* names[7] = {"BCVP", "animal", "integrate", "Form1", "fjfjkj", "PAOpao2", "paopao"};
    for (int i = 0; i < 7; ++i) {
      games.push_back(std::make_unique<ProbeGame>(names[i]));
      *places[i] = games.back().get();
    }
    start->Show();
  }
  void cleanup() {
    Windows() = WindowSet{};
    games.clear();
    help.reset();
    start.reset();
    Env() = saved;
  }

  void loadStartsTheMusicAndTheTick() {
    QCOMPARE(start->Music().MusicSeconds(), 1);
    QCOMPARE(start->Music().Label10(), QString("1"));
    QCOMPARE(music.played, QStringList{"/game/sound/101.mid"});
    QVERIFY(start->MusicTimer()->isActive());
    QCOMPARE(start->MusicTimer()->interval(), 1000);
    QVERIFY(banks::IsLoaded("STApic"));
    QVERIFY(!start->Panel()->isVisible());
    QCOMPARE(start->View()->size(), QSize(800, 540));

    // The view shows the title artwork wherever no control covers it.
    const QImage shown = start->View()->grab().toImage();
    const QImage art = WindowPicture("start", "background")->toImage();
    QCOMPARE(art.size(), QSize(800, 540));
    for (int y = 5; y < 540; y += 20) {
      for (int x = 5; x < 800; x += 20) {
        if (start->View()->childAt(x, y)) continue;
        QCOMPARE(shown.pixelColor(x, y), art.pixelColor(x, y));
      }
    }

    // Every button has the hand cursor: help and exit the hidden picture's, the main
    // button, the entries and the panel's close button the hidden label's.
    const Picture picture11 = WindowPicture("start", "Picture11");
    const Picture label14 = WindowPicture("start", "Label14");
    QVERIFY(HasHandCursor(start->HelpButton(), picture11));
    QVERIFY(HasHandCursor(start->ExitButton(), picture11));
    QVERIFY(HasHandCursor(start->MainButton(), label14));
    QVERIFY(HasHandCursor(start->PanelClose(), label14));
    for (int i = 0; i < 7; ++i) QVERIFY2(HasHandCursor(start->Entry(i), label14), qPrintable(QString::number(i)));
  }

  void panelOpensAndClosesSilently() {
    Click(start->MainButton());
    QVERIFY(start->Panel()->isVisible());
    Click(start->PanelClose());
    QVERIFY(!start->Panel()->isVisible());
    QVERIFY(sound.played.empty());
  }

  // Each entry: the window it opens, whether the bomb sounds while the panel is still open,
  // and whether the launcher is still visible when the game loads.
  void entriesOpenTheirGamesInTheirOrder_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("panelOpenAtSound");
    QTest::addColumn<bool>("launcherVisibleAtLoad");
    QTest::newRow("Lustran") << 0 << false << true;
    QTest::newRow("Animal") << 1 << false << true;
    QTest::newRow("Integrate") << 2 << false << true;
    QTest::newRow("Rorer Udu") << 3 << false << false;
    QTest::newRow("Cross") << 4 << false << false;
    QTest::newRow("Large Drop") << 5 << true << false;
    QTest::newRow("Super Baffling") << 6 << true << false;
  }
  void entriesOpenTheirGamesInTheirOrder() {
    QFETCH(int, entry);
    QFETCH(bool, panelOpenAtSound);
    QFETCH(bool, launcherVisibleAtLoad);
    Click(start->MainButton());
    bool panelAtSound = false;
    sound.onPlay = [&] { panelAtSound = start->Panel()->isVisible(); };
    Click(start->Entry(entry));
    auto* game = static_cast<ProbeGame*>(games[entry].get());
    QCOMPARE(sound.played, std::vector<std::int32_t>{SoundBomb});
    QCOMPARE(panelAtSound, panelOpenAtSound);
    QCOMPARE(game->launcherVisibleAtLoad, launcherVisibleAtLoad);
    QVERIFY(game->IsVisible());
    QVERIFY(!start->IsVisible());
    QVERIFY(!start->Panel()->isVisible());
  }

  void helpShowsDescriptionThenSupportAndComesBack() {
    Click(start->MainButton());  // the panel stays open across a help visit
    Click(start->HelpButton());
    QVERIFY(!start->IsVisible());
    QVERIFY(help->IsVisible());
    for (PictureButton* b : {help->DescriptionButton(), help->SupportButton(), help->CloseButton()})
      QVERIFY(HasHandCursor(b, WindowPicture("HELP", "Picture27")));
    QCOMPARE(help->Title()->text(), QString("Description"));
    QCOMPARE(help->BodyCaption(), DescriptionPage().body);
    Click(help->SupportButton());
    QCOMPARE(help->Title()->text(), QString("Support"));
    QVERIFY(help->BodyCaption().contains("    E-Mail: "));
    Click(help->CloseButton());
    QVERIFY(!help->IsLoaded());
    QVERIFY(start->IsVisible());
    QVERIFY(start->Panel()->isVisible());
    QCOMPARE(sound.played, (std::vector<std::int32_t>{SoundBomb, SoundBomb, SoundBomb}));
    // Opening again starts on the Description page.
    Click(start->HelpButton());
    QCOMPARE(help->Title()->text(), QString("Description"));
  }

  void helpCannotBeDragged() {
    Click(start->HelpButton());
    const QPoint before = help->View()->pos();
    QTest::mousePress(help->View(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!help->Dragging);
    QTest::mouseRelease(help->View(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(help->View()->pos(), before);
  }

  void helpTexts() {
    const HelpPage d = DescriptionPage();
    const QStringList lines = d.body.split("\r\n");
    QCOMPARE(lines.size(), 5);
    for (const QString& line : lines) QVERIFY(line.startsWith("    "));
    QVERIFY(lines[1].endsWith("Lustran, Animal, Integrate, Gem and Baffling. "));
    QCOMPARE(lines[4], QString("    Enjoy!"));
    QVERIFY(!d.body.endsWith("\r\n"));
    const QStringList support = SupportPage().body.split("\r\n");
    QCOMPARE(support.size(), 3);
    QCOMPARE(support[0], QString("    Lustran Tumbrix"));
    QCOMPARE(support[1], QString("    E-Mail: support@example.org"));
  }

  void mainButtonHoverFace() {
    PictureButton* b = start->MainButton();
    QTest::mouseMove(b, QPoint(10, 10));
    QMouseEvent overButton(QEvent::MouseMove, QPointF(10, 10), QPointF(b->mapToGlobal(QPoint(10, 10))),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &overButton);
    QVERIFY(SamePicture(b->GetPicture(), banks::Get("STApic", "Picture4")));
    QMouseEvent overBackground(QEvent::MouseMove, QPointF(5, 5), QPointF(start->View()->mapToGlobal(QPoint(5, 5))),
                               Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(start->View(), &overBackground);
    QVERIFY(SamePicture(b->GetPicture(), banks::Get("STApic", "Picture3")));
  }

  void exitPlaysTheBombAndEndsTheProgram() {
    Click(start->ExitButton());
    QCOMPARE(sound.played, std::vector<std::int32_t>{SoundBomb});
    QCOMPARE(exits, 1);
  }

  // The real game windows: each entry opens its window at its design size, and the
  // window's exit brings the launcher back, unloading the window or, for the Baffling game,
  // only hiding it. Twice, so the second visit rebuilds what the first unloaded.
  void gameWindowsReturnToTheLauncher_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("exitCentre");  // in window pixels
    QTest::addColumn<bool>("staysLoaded");
    QTest::newRow("Lustran") << 0 << QSize(437, 525) << QPoint(346, 368) << false;
    QTest::newRow("Animal") << 1 << QSize(437, 526) << QPoint(346, 368) << false;
    QTest::newRow("Integrate") << 2 << QSize(568, 528) << QPoint(414, 462) << false;
    QTest::newRow("Rorer Udu") << 3 << QSize(737, 519) << QPoint(625, 426) << false;
    QTest::newRow("Cross") << 4 << QSize(965, 578) << QPoint(272, 532) << false;
    QTest::newRow("Large Drop") << 5 << QSize(1003, 693) << QPoint(156, 680) << false;
    QTest::newRow("Super Baffling") << 6 << QSize(637, 536) << QPoint(299, 512) << true;
  }
  void gameWindowsReturnToTheLauncher() {
    QFETCH(int, entry);
    QFETCH(QSize, size);
    QFETCH(QPoint, exitCentre);
    QFETCH(bool, staysLoaded);
    NoPause pause;
    Env().pause = &pause;
    std::unique_ptr<Window> game = kFactories[entry]();
    Window** places[7] = {&Windows().BCVP, &Windows().animal, &Windows().integrate, &Windows().Form1,
                          &Windows().fjfjkj, &Windows().PAOpao2, &Windows().paopao};
    *places[entry] = game.get();
    for (int visit = 0; visit < 2; ++visit) {
      Click(start->MainButton());
      Click(start->Entry(entry));
      QVERIFY(game->IsVisible());
      QVERIFY(!start->IsVisible());
      QCOMPARE(game->View()->size(), size);
      QWidget* exit = game->View()->childAt(exitCentre);
      QVERIFY(qobject_cast<PictureButton*>(exit));
      sound.played.clear();
      QTest::mouseClick(exit, Qt::LeftButton, {}, exit->mapFrom(game->View(), exitCentre));
      QCOMPARE(sound.played, std::vector<std::int32_t>{SoundBomb});
      QVERIFY(start->IsVisible());
      QVERIFY(!game->IsVisible());
      QCOMPARE(game->IsLoaded(), staysLoaded);
      // The launcher only showed again: its music went on and never started over.
      QCOMPARE(music.played, QStringList{"/game/sound/101.mid"});
      QVERIFY(start->MusicTimer()->isActive());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    *places[entry] = nullptr;
  }
};

QTEST_MAIN(LauncherTest)
#include "test_launcher.moc"
