// The four falling-block windows, headless: what a load shows, the buttons and keys, the
// exit with its order, and what the next visit shows.
#include <QLabel>
#include <QtTest>

#include "blocks/blocks_windows.h"
#include "blocks_fakes.h"
#include "common/imagebank.h"
#include "common/twips.h"

using namespace lt;
using namespace lt::blocks;

namespace {

// Stands in for the launcher: notes whether the game window was still loaded when it was
// shown.
class FakeLauncher final : public Window {
 public:
  FakeLauncher() : Window(QStringLiteral("start"), 12000, 8100) {}
  Window* game = nullptr;
  int shows = 0;
  bool gameLoadedAtShow = false;

 protected:
  void BuildControls(WindowView&) override {}
  void Load() override {
    ++shows;
    gameLoadedAtShow = game && game->IsLoaded();
  }
};

struct Opened {
  explicit Opened(const QString& name) {
    if (name == "Form1") window = MakeForm1Window(navigator);
    if (name == "integrate") window = MakeIntegrateWindow(navigator);
    if (name == "animal") window = MakeAnimalWindow(navigator);
    if (name == "BCVP") window = MakeBcvpWindow(navigator);
    launcher.game = window.get();
    navigator.launcher = &launcher;
    window->Show();
  }
  ~Opened() {
    navigator.launcher = nullptr;
    window->Unload();
    launcher.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  BlocksWindow& Win() { return static_cast<BlocksWindow&>(*window); }
  BlocksGame& Game() { return Win().Game(); }
  void Reopen() {
    launcher.Unload();
    window->Show();
  }
  int Bombs() const {
    return int(std::count(env.sound.played.begin(), env.sound.played.end(), SoundBomb));
  }

  blockstest::Services env;
  FakeLauncher launcher;
  WindowNavigator navigator;
  std::unique_ptr<Window> window;
};

// The timer's event, as when it fires.
void Fire(QTimer* timer) { QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection)); }

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

QString Labels(BlocksWindow& w) {
  QStringList texts;
  for (int i = 0; i < 4; ++i) texts << w.Label(i)->text();
  return texts.join(' ');
}

QString Enabled(BlocksWindow& w) {
  return QString("%1%2%3%4%5")
      .arg(int(w.Image3()->isEnabled()))
      .arg(int(w.Image4()->isEnabled()))
      .arg(int(w.Image7()->isEnabled()))
      .arg(int(w.Image8()->isEnabled()))
      .arg(int(w.Image9()->isEnabled()));
}

// What the window shows.
QImage Shown(BlocksWindow& w) { return w.View()->grab().toImage(); }

// The colour the window shows in the middle of a board cell.
QColor CellColour(BlocksWindow& w, int col, int row) {
  const BlocksGame& g = w.Game();
  return Shown(w).pixelColor(PxPoint(g.BoardX(col), g.BoardY(row)) + QPoint(11, 11));
}

QColor TileColour(const Picture& tile) { return tile->toImage().pixelColor(11, 11); }

const QStringList kWindows{"Form1", "integrate", "animal", "BCVP"};

// Notes the regions of a widget's paint events.
class PaintSpy final : public QObject {
 public:
  explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

}  // namespace

class TestBlocksWindows : public QObject {
  Q_OBJECT

 private slots:
  void load_data();
  void load();
  void gemNewGameButton();
  void playWithKeys_data() { windows_data(); }
  void playWithKeys();
  void exitOrder_data();
  void exitOrder();
  void nextVisit_data();
  void nextVisit();
  void exitDuringTheRing();
  void uncoveredBoard();

 private:
  void windows_data();
};

void TestBlocksWindows::windows_data() {
  QTest::addColumn<QString>("name");
  for (const QString& n : kWindows) QTest::newRow(qPrintable(n)) << n;
}

void TestBlocksWindows::load_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("tileBank");
  QTest::addColumn<QString>("faceBank");
  QTest::addColumn<QString>("newGameFace");
  QTest::addColumn<QRect>("exitButton");  // pixels
  QTest::newRow("Gem") << "Form1" << QSize(737, 519) << "Tumbrix" << "Form2" << "Form2" << "Picture3" << QRect(520, 408, 210, 36);
  QTest::newRow("Integrate") << "integrate" << QSize(568, 528) << "Form3" << "Form2" << "intePIC" << "Picture1" << QRect(315, 440, 200, 44);
  QTest::newRow("Animal") << "animal" << QSize(437, 526) << "Form3" << "DSWU1PIC" << "bcvppic" << "Picture1" << QRect(275, 355, 142, 28);
  QTest::newRow("Lustran") << "BCVP" << QSize(437, 525) << "Form3" << "Form2" << "bcvppic" << "Picture1" << QRect(275, 355, 142, 28);
}

void TestBlocksWindows::load() {
  QFETCH(QString, name);
  QFETCH(QSize, size);
  QFETCH(QString, caption);
  QFETCH(QString, tileBank);
  QFETCH(QString, faceBank);
  QFETCH(QString, newGameFace);
  QFETCH(QRect, exitButton);
  Opened o(name);
  BlocksWindow& w = o.Win();
  QVERIFY(w.IsVisible());
  QCOMPARE(w.View()->size(), size);
  QCOMPARE(w.View()->windowTitle(), caption);
  QCOMPARE(Labels(w), QStringLiteral("1 0 0 0"));
  QCOMPARE(Enabled(w), QStringLiteral("10001"));
  QVERIFY(!w.Timer1()->isActive());
  QCOMPARE(w.Timer1()->interval(), 800);
  QCOMPARE(w.Image9()->geometry(), exitButton);
  QVERIFY(w.Image3()->GetPicture() == banks::Get(faceBank.toStdString(), newGameFace.toStdString()));
  QCOMPARE(w.Image3()->toolTip(), QStringLiteral("按回车键或点击此处"));
  QCOMPARE(w.Image4()->toolTip(), QStringLiteral("暂停游戏"));
  QCOMPARE(w.Image7()->toolTip(), QStringLiteral("按ESC或点击次数"));
  QCOMPARE(w.Image8()->toolTip(), QStringLiteral("继续游戏"));
  QCOMPARE(w.Image9()->toolTip(), QStringLiteral("退出"));
  for (int i = 1; i <= 7; ++i)
    QVERIFY(w.Game().Image1[i] == banks::Get(tileBank.toStdString(), "Image1", i));
  // Both boxes are black.
  QCOMPARE(CellColour(w, 1, 1), QColor(Qt::black));
  QCOMPARE(CellColour(w, w.Game().W(), 20), QColor(Qt::black));
  const QPoint preview = PxPoint(w.Game().PreviewBoxLeft() + 1700, 2100);
  QCOMPARE(Shown(w).pixelColor(preview), QColor(Qt::black));
  // The ring of Integrate: 43 tiles with the same picture.
  const bool ring = name == "integrate";
  QCOMPARE(w.Image5(0) != nullptr, ring);
  if (ring) {
    QCOMPARE(w.Image5(42)->pos(), PxPoint(4635, 3480));
    QVERIFY(w.Image5(21)->GetPicture() == banks::Get("Form2", "Image18", 5));
  }
  // A disabled button shows no pressed face; an enabled one does while held.
  QTest::mousePress(w.Image4(), Qt::RightButton, {}, QPoint(5, 5));
  QVERIFY(w.Image4()->GetPicture() == w.Image4()->ReleasedFace());
  QTest::mousePress(w.Image3(), Qt::RightButton, {}, QPoint(5, 5));
  QVERIFY(w.Image3()->GetPicture() == w.Image3()->PressedFace());
  QTest::mouseRelease(w.Image3(), Qt::RightButton, {}, QPoint(5, 5));
  QVERIFY(w.Image3()->GetPicture() == w.Image3()->ReleasedFace());
  QVERIFY(o.env.sound.played.empty());
  QVERIFY(!w.Game().TimerEnabled);
}

void TestBlocksWindows::gemNewGameButton() {
  Opened o("Form1");
  BlocksWindow& w = o.Win();
  Click(w.Image3());
  QCOMPARE(Enabled(w), QStringLiteral("01101"));
  QVERIFY(w.Timer1()->isActive());
  QTest::keyClick(w.View(), Qt::Key_Escape);
  QCOMPARE(Enabled(w), QStringLiteral("00001"));
  QVERIFY(!w.Timer1()->isActive());
  QTest::keyClick(w.View(), Qt::Key_Return);
  QCOMPARE(Enabled(w), QStringLiteral("01101"));
  Click(w.Image7());
  QCOMPARE(Enabled(w), QStringLiteral("10001"));
  QCOMPARE(o.Bombs(), 2);
  QCOMPARE(int(o.env.sound.played.size()), 2);
}

void TestBlocksWindows::playWithKeys() {
  // Enter starts, the timer moves the piece, the keys shift it; the drawing is on the
  // canvas in the cells of the piece.
  QFETCH(QString, name);
  Opened o(name);
  BlocksWindow& w = o.Win();
  o.env.random.Queue(2, 7);  // next: I
  o.env.random.Queue(6, 7);  // current: O
  // The first tick's tiles: a set of Form2.
  if (name == "integrate") o.env.random.Queue(1, 7);
  if (name == "Form1") o.env.random.Queue(145, 270);
  if (name == "integrate") o.env.random.Queue(145, 288);
  QTest::keyClick(w.View(), Qt::Key_Return);
  BlocksGame& g = w.Game();
  QCOMPARE(Labels(w), QStringLiteral("1 1 0 0"));
  QCOMPARE(g.PieceCol[2], 5);
  Fire(w.Timer1());
  QCOMPARE(g.PieceRow[2], 2);
  if (name == "integrate") {
    // The ring shows the tile the tick gave it, all 43 tiles alike.
    for (int i = 0; i < BlocksGame::kRingTiles; ++i)
      QVERIFY(w.Image5(i)->GetPicture() == banks::Get("Form2", "Image1", 1));
  }
  QTest::keyClick(w.View(), Qt::Key_Left);
  QCOMPARE(g.PieceCol[2], 4);
  QCOMPARE(CellColour(w, 4, 2), TileColour(g.Image1[6]));
  if (!g.Image2->isNull()) QCOMPARE(CellColour(w, 6, 2), QColor(Qt::black));  // erased
  QVERIFY(w.Timer1()->interval() == TimerPeriod(g.Design(), 1));
  // Pause and continue through the buttons.
  Click(w.Image4());
  QCOMPARE(Enabled(w), QStringLiteral("10111"));
  QTest::keyClick(w.View(), Qt::Key_Left);
  QCOMPARE(g.PieceCol[2], 4);
  Click(w.Image8());
  QVERIFY(w.Timer1()->isActive());
  QTest::keyClick(w.View(), Qt::Key_Left);
  QCOMPARE(g.PieceCol[2], 3);
}

void TestBlocksWindows::exitOrder_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("loadedAtShow");
  QTest::addColumn<bool>("stopped");
  QTest::addColumn<bool>("loadedAtReturn");  // at the show of ReturnToLauncher
  QTest::newRow("Gem") << "Form1" << true << true << true;
  QTest::newRow("Integrate") << "integrate" << false << true << false;
  QTest::newRow("Animal") << "animal" << true << false << false;
  QTest::newRow("Lustran") << "BCVP" << true << false << false;
}

void TestBlocksWindows::exitOrder() {
  QFETCH(QString, name);
  QFETCH(bool, loadedAtShow);
  QFETCH(bool, stopped);
  QFETCH(bool, loadedAtReturn);
  Opened o(name);
  BlocksWindow& w = o.Win();
  QTest::keyClick(w.View(), Qt::Key_Return);
  Click(w.Image9());
  QCOMPARE(o.Bombs(), 1);
  QVERIFY(!w.IsLoaded());
  QVERIFY(w.Timer1() == nullptr);
  QCOMPARE(o.launcher.shows, 1);
  QCOMPARE(o.launcher.gameLoadedAtShow, loadedAtShow);
  QCOMPARE(w.Game().Running == 0, stopped);
  QCOMPARE(w.Game().PieceCol[2] == 0, stopped);
  // ReturnToLauncher by itself plays nothing and leaves the game as it is.
  o.Reopen();
  QTest::keyClick(w.View(), Qt::Key_Return);
  w.ReturnToLauncher();
  QCOMPARE(o.Bombs(), 1);
  QVERIFY(!w.IsLoaded());
  QCOMPARE(o.launcher.shows, 2);
  QCOMPARE(o.launcher.gameLoadedAtShow, loadedAtReturn);
  QCOMPARE(w.Game().Running, 1);
  QCOMPARE(w.Game().PieceCol[2], 5);
}

void TestBlocksWindows::nextVisit_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("frozen");
  QTest::newRow("Gem") << "Form1" << false;
  QTest::newRow("Integrate") << "integrate" << false;
  QTest::newRow("Animal") << "animal" << true;
  QTest::newRow("Lustran") << "BCVP" << true;
}

void TestBlocksWindows::nextVisit() {
  QFETCH(QString, name);
  QFETCH(bool, frozen);
  Opened o(name);
  BlocksWindow& w = o.Win();
  BlocksGame& g = w.Game();
  o.env.random.Queue(5, 7);
  o.env.random.Queue(2, 7);
  QTest::keyClick(w.View(), Qt::Key_Return);
  g.Board(3, 20) = 4;
  g.Level = 3;
  g.TakeTileSet({"dswupic2", 5});  // tiles of a later level
  Click(w.Image9());
  o.Reopen();
  QVERIFY(w.IsVisible());
  QCOMPARE(Labels(w), QStringLiteral("1 0 0 0"));
  QCOMPARE(Enabled(w), QStringLiteral("10001"));
  QVERIFY(!w.Timer1()->isActive());
  QCOMPARE(g.Running, 0);
  if (frozen) {
    // The last game's board, piece and preview, drawn with the tiles of the load.
    QCOMPARE(g.Board(3, 20), 4);
    QCOMPARE(CellColour(w, 3, 20), TileColour(g.Image1[4]));
    QCOMPARE(CellColour(w, 5, 1), TileColour(g.Image1[2]));
    const QPoint preview = PxPoint(g.PreviewX(14), g.BoardY(3)) + QPoint(11, 11);
    QCOMPARE(Shown(w).pixelColor(preview), TileColour(g.Image1[5]));
    // Still: the arrow keys do nothing; Esc blanks the boxes and the board.
    QTest::keyClick(w.View(), Qt::Key_Left);
    QCOMPARE(g.PieceCol[2], 5);
    QTest::keyClick(w.View(), Qt::Key_Escape);
    QCOMPARE(g.Board(3, 20), 0);
  } else {
    QCOMPARE(g.Board(3, 20), 0);
  }
  QCOMPARE(CellColour(w, 3, 20), QColor(Qt::black));
  QCOMPARE(CellColour(w, 5, 1), QColor(Qt::black));
  // Enter starts a fresh game.
  QTest::keyClick(w.View(), Qt::Key_Return);
  QCOMPARE(Labels(w), QStringLiteral("1 1 0 0"));
  QVERIFY(w.Timer1()->isActive());
}

void TestBlocksWindows::exitDuringTheRing() {
  // The exit clicked while Integrate's tick lets events run: the window closes, the tick
  // ends there and touches nothing of the closed view.
  Opened o("integrate");
  BlocksWindow& w = o.Win();
  QTest::keyClick(w.View(), Qt::Key_Return);
  o.env.pause.onEvents = [&](int pass) {
    if (pass == 5) Click(w.Image9());
  };
  Fire(w.Timer1());
  QVERIFY(!w.IsLoaded());
  QCOMPARE(o.env.pause.passes, 6);
  QCOMPARE(o.launcher.shows, 1);
  QCOMPARE(w.Game().PieceCol[2], 0);
  QVERIFY(!w.Game().InTick());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  o.env.pause.onEvents = nullptr;
  o.Reopen();
  QVERIFY(w.Image5(0)->GetPicture() == banks::Get("Form2", "Image18", 5));
}

void TestBlocksWindows::uncoveredBoard() {
  // A paused Gem game whose locked cell was drawn before the tiles changed (the tick takes a
  // new set every time). When the window system exposes the window again, all of it is
  // painted again, and the locked cell shows the tile its kind has now.
  Opened o("Form1");
  BlocksWindow& w = o.Win();
  BlocksGame& g = w.Game();
  QVERIFY(QTest::qWaitForWindowExposed(w.View()));
  QTest::keyClick(w.View(), Qt::Key_Return);
  g.Board(3, 20) = 4;
  Click(w.Image4());
  g.TakeTileSet({"DSWU4PIC", 7});
  w.View()->repaint();  // nothing left waiting to be painted
  PaintSpy spy(w.View());
  QExposeEvent expose(QRegion(w.View()->rect()));
  QCoreApplication::sendEvent(w.View()->windowHandle(), &expose);
  QVERIFY(spy.painted.contains(PxRect(400, 400, 20 * 345, 20 * 345)));
  QVERIFY(spy.painted.contains(PxRect(g.PreviewBoxLeft(), 400, 5 * 345, 5 * 345)));
  QCOMPARE(CellColour(w, 3, 20), TileColour(g.Image1[4]));
  QVERIFY(g.Image1[4] == banks::Get("DSWU4PIC", "Image7", 4));
}

QTEST_MAIN(TestBlocksWindows)
#include "test_blocks_windows.moc"
