// The falling-block engine without widgets: pieces, moves, the tick, rows, levels, tiles
// and game states, with a scripted random generator, a hooked event pass, a recording sound
// and a host that records what is drawn.
#include <QPoint>
#include <algorithm>
#include <QtTest>
#include <memory>

#include "blocks/blocks_game.h"
#include "blocks_fakes.h"
#include "common/imagebank.h"

using namespace lt::blocks;
using blockstest::RecordingHost;
using Cells = QList<QPoint>;

namespace {

const BlocksDesign* DesignNamed(const QString& name) {
  for (const BlocksDesign* d : {&kForm1Design, &kIntegrateDesign, &kAnimalDesign, &kBcvpDesign})
    if (name == QLatin1String(d->window)) return d;
  return nullptr;
}

// A standing I piece in a column over rows 17..20.
Cells kStandingI(int col) { return {{col, 20}, {col, 19}, {col, 18}, {col, 17}}; }

Cells PieceCells(const BlocksGame& g) {
  Cells cells;
  for (int i = 1; i <= 4; ++i) cells << QPoint(g.PieceCol[i], g.PieceRow[i]);
  return cells;
}

// A game in the running state with a piece of `kind` around the pivot in `state`, turned
// there on an empty board.
struct Fixture {
  explicit Fixture(const BlocksDesign& design) : game(design) {
    game.SetHost(&host);
    game.ResetControls();
    game.Level = 1;
  }
  void Place(int kind, int col, int row, int state = 1) {
    game.Running = 1;
    game.CurrentKind = kind;
    game.NextKind = 1;
    game.PieceCount = 1;
    game.RotationState = 1;
    game.PieceCol[2] = col;
    game.PieceRow[2] = row;
    game.Sel1(kind);
    for (int s = 1; s < state; ++s) game.Selifh2(kind);
    game.Landed = 0;
  }
  // A piece given by its four cells, cell 2 the pivot.
  void Put(int kind, int state, const Cells& cells) {
    Place(kind, cells[1].x(), cells[1].y());
    for (int i = 0; i < 4; ++i) {
      game.PieceCol[i + 1] = cells[i].x();
      game.PieceRow[i + 1] = cells[i].y();
    }
    game.RotationState = state;
  }
  // Rows of the field from columns 1..W, but for the listed gaps.
  void FillRow(int row, int gapCol = 0, int kind = 1) {
    for (int c = 1; c <= game.W(); ++c)
      if (c != gapCol) game.Board(c, row) = kind;
  }
  int Count(std::int32_t effect) const { return static_cast<int>(std::count(
      env.sound.played.begin(), env.sound.played.end(), effect)); }

  blockstest::Services env;
  RecordingHost host;
  BlocksGame game;
};

}  // namespace

class TestBlocksEngine : public QObject {
  Q_OBJECT

 private slots:
  void spawnCells_data();
  void spawnCells();
  void rotation_data();
  void rotation();
  void standingIAtTheWall();
  void shifts_data();
  void shifts();
  void rowRemoval_data();
  void rowRemoval();
  void lockScores_data();
  void lockScores();
  void levelCarry();
  void period_data();
  void period();
  void levelUpShowsInTheNextTick();
  void tileSetNumbers_data();
  void tileSetNumbers();
  void levelTileSets_data();
  void levelTileSets();
  void tickTakesTiles();
  void integrateRing();
  void ringInterrupted_data();
  void ringInterrupted();
  void states_data();
  void states();
  void newGameButtonRestartsTheCountdown_data();
  void newGameButtonRestartsTheCountdown();
  void stopKeepsOrResetsLevel_data();
  void stopKeepsOrResetsLevel();
  void levelProcedures_data();
  void levelProcedures();
  void lockTiming();
  void downKey();
  void gameOver();
  void repaint_data();
  void repaint();
};

// ---- pieces ----

void TestBlocksEngine::spawnCells_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<Cells>("cells");
  QTest::newRow("1 L") << 1 << Cells{{4, 1}, {5, 1}, {6, 1}, {6, 0}};
  QTest::newRow("2 I") << 2 << Cells{{4, 1}, {5, 1}, {6, 1}, {7, 1}};
  QTest::newRow("3 T") << 3 << Cells{{4, 1}, {5, 1}, {6, 1}, {5, 0}};
  QTest::newRow("4 S") << 4 << Cells{{5, 0}, {5, 1}, {6, 1}, {6, 2}};
  QTest::newRow("5 Z") << 5 << Cells{{5, 2}, {5, 1}, {6, 1}, {6, 0}};
  QTest::newRow("6 O") << 6 << Cells{{5, 0}, {5, 1}, {6, 1}, {6, 0}};
  QTest::newRow("7 J") << 7 << Cells{{4, 1}, {5, 1}, {6, 1}, {4, 0}};
}

void TestBlocksEngine::spawnCells() {
  QFETCH(int, kind);
  QFETCH(Cells, cells);
  Fixture f(kAnimalDesign);
  f.Place(kind, 5, 1);
  QCOMPARE(PieceCells(f.game), cells);
  // Only the cells in row 1 or below are drawn, each with the kind's tile.
  Cells drawn;
  for (const blockstest::Drawn& d : f.host.drawn) {
    QVERIFY(d.tile == f.game.Image1[kind]);
    drawn << QPoint(int(d.x - 400) / 345 + 1, int(d.y - 400) / 345 + 1);
  }
  Cells visible;
  for (const QPoint& c : cells)
    if (c.y() > 0) visible << c;
  QCOMPARE(drawn, visible);
}

void TestBlocksEngine::rotation_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QPoint>("pivot");
  QTest::addColumn<int>("startState");
  QTest::addColumn<Cells>("locked");
  QTest::addColumn<int>("turns");
  QTest::addColumn<int>("state");
  QTest::addColumn<Cells>("offsets");  // cells 1, 3 and 4 from the pivot after the turns
  const QPoint mid(5, 10);
  QTest::newRow("L once") << "animal" << 1 << mid << 1 << Cells{} << 1 << 2 << Cells{{0, 1}, {0, -1}, {-1, -1}};
  QTest::newRow("L twice") << "animal" << 1 << mid << 1 << Cells{} << 2 << 3 << Cells{{1, 0}, {-1, 0}, {-1, 1}};
  QTest::newRow("L thrice") << "animal" << 1 << mid << 1 << Cells{} << 3 << 4 << Cells{{0, -1}, {0, 1}, {1, 1}};
  QTest::newRow("L round") << "animal" << 1 << mid << 1 << Cells{} << 4 << 1 << Cells{{-1, 0}, {1, 0}, {1, -1}};
  QTest::newRow("T") << "animal" << 3 << mid << 1 << Cells{} << 1 << 2 << Cells{{0, 1}, {0, -1}, {-1, 0}};
  QTest::newRow("S") << "animal" << 4 << mid << 1 << Cells{} << 1 << 2 << Cells{{-1, 0}, {0, -1}, {1, -1}};
  QTest::newRow("Z") << "animal" << 5 << mid << 1 << Cells{} << 1 << 2 << Cells{{1, 0}, {0, -1}, {-1, -1}};
  QTest::newRow("J") << "animal" << 7 << mid << 1 << Cells{} << 1 << 2 << Cells{{0, 1}, {0, -1}, {-1, 1}};
  QTest::newRow("O keeps its cells") << "animal" << 6 << mid << 1 << Cells{} << 1 << 2 << Cells{{0, -1}, {1, 0}, {1, -1}};
  QTest::newRow("I stands") << "animal" << 2 << mid << 1 << Cells{} << 1 << 2 << Cells{{0, 1}, {0, -1}, {0, -2}};
  QTest::newRow("I lies again") << "animal" << 2 << mid << 1 << Cells{} << 2 << 3 << Cells{{-1, 0}, {1, 0}, {2, 0}};
  QTest::newRow("I at spawn stands over rows -1..2") << "animal" << 2 << QPoint(5, 1) << 1 << Cells{} << 1 << 2 << Cells{{0, 1}, {0, -1}, {0, -2}};
  // Blocked turns leave cells and state alone.
  QTest::newRow("pivot in column 1") << "animal" << 5 << QPoint(1, 10) << 1 << Cells{} << 1 << 1 << Cells{{0, 1}, {1, 0}, {1, -1}};
  QTest::newRow("pivot in column W") << "animal" << 3 << QPoint(10, 10) << 1 << Cells{} << 1 << 1 << Cells{{-1, 0}, {1, 0}, {0, -1}};
  QTest::newRow("pivot in row 20") << "animal" << 3 << QPoint(5, 20) << 1 << Cells{} << 1 << 1 << Cells{{-1, 0}, {1, 0}, {0, -1}};
  QTest::newRow("locked cell below the pivot") << "animal" << 3 << mid << 1 << Cells{{6, 11}} << 1 << 1 << Cells{{-1, 0}, {1, 0}, {0, -1}};
  QTest::newRow("Gem column 19 turns") << "Form1" << 3 << QPoint(19, 10) << 1 << Cells{} << 1 << 2 << Cells{{0, 1}, {0, -1}, {-1, 0}};
  QTest::newRow("Gem column 20 does not") << "Form1" << 3 << QPoint(20, 10) << 1 << Cells{} << 1 << 1 << Cells{{-1, 0}, {1, 0}, {0, -1}};
  // Test B blocks only the I piece, but its state still advances.
  QTest::newRow("I box blocked") << "animal" << 2 << mid << 1 << Cells{{7, 8}} << 1 << 2 << Cells{{-1, 0}, {1, 0}, {2, 0}};
  QTest::newRow("T ignores the same box") << "animal" << 3 << mid << 1 << Cells{{7, 8}} << 1 << 2 << Cells{{0, 1}, {0, -1}, {-1, 0}};
  // Only the row below the pivot is tested: the T turns onto a locked cell beside it.
  QTest::newRow("T onto a locked cell") << "animal" << 3 << mid << 2 << Cells{{6, 10}} << 1 << 3 << Cells{{1, 0}, {-1, 0}, {0, 1}};
}

void TestBlocksEngine::rotation() {
  QFETCH(QString, window);
  QFETCH(int, kind);
  QFETCH(QPoint, pivot);
  QFETCH(int, startState);
  QFETCH(Cells, locked);
  QFETCH(int, turns);
  QFETCH(int, state);
  QFETCH(Cells, offsets);
  Fixture f(*DesignNamed(window));
  f.Place(kind, pivot.x(), pivot.y(), startState);
  for (const QPoint& c : locked) f.game.Board(c.x(), c.y()) = 7;
  f.host.drawn.clear();
  for (int t = 0; t < turns; ++t) f.game.Selifh2(kind);
  QCOMPARE(f.game.RotationState, state);
  const Cells expected{pivot + offsets[0], pivot, pivot + offsets[1], pivot + offsets[2]};
  QCOMPARE(PieceCells(f.game), expected);
  QVERIFY(f.host.drawn.empty());  // a turn draws nothing by itself
}

void TestBlocksEngine::standingIAtTheWall() {
  // Standing in column W - 1 the I advances its state but keeps its shape; two columns
  // further in, the next turn sets the standing shape again and the one after lays it down.
  Fixture f(kAnimalDesign);
  f.Place(2, 8, 10, 2);
  f.game.KeyDown(39);
  const Cells standing = PieceCells(f.game);
  QCOMPARE(standing, (Cells{{9, 11}, {9, 10}, {9, 9}, {9, 8}}));
  f.game.KeyDown(38);
  QCOMPARE(f.game.RotationState, 3);
  QCOMPARE(PieceCells(f.game), standing);
  f.game.KeyDown(37);
  QCOMPARE(f.game.PieceCol[2], 8);
  f.game.KeyDown(38);
  QCOMPARE(f.game.RotationState, 4);
  QCOMPARE(PieceCells(f.game), (Cells{{8, 11}, {8, 10}, {8, 9}, {8, 8}}));
  f.game.KeyDown(38);
  QCOMPARE(PieceCells(f.game), (Cells{{7, 10}, {8, 10}, {9, 10}, {10, 10}}));
}

void TestBlocksEngine::shifts_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QPoint>("pivot");
  QTest::addColumn<int>("key");
  QTest::addColumn<Cells>("locked");
  QTest::addColumn<QPoint>("pivotAfter");
  QTest::newRow("left") << "animal" << 1 << QPoint(3, 10) << 37 << Cells{} << QPoint(2, 10);
  QTest::newRow("left wall") << "animal" << 1 << QPoint(2, 10) << 37 << Cells{} << QPoint(2, 10);
  QTest::newRow("right") << "animal" << 1 << QPoint(8, 10) << 39 << Cells{} << QPoint(9, 10);
  QTest::newRow("right wall") << "animal" << 1 << QPoint(9, 10) << 39 << Cells{} << QPoint(9, 10);
  QTest::newRow("Gem right to column 20") << "Form1" << 1 << QPoint(18, 10) << 39 << Cells{} << QPoint(19, 10);
  QTest::newRow("Gem right wall") << "Form1" << 1 << QPoint(19, 10) << 39 << Cells{} << QPoint(19, 10);
  QTest::newRow("into a locked cell") << "animal" << 1 << QPoint(5, 10) << 37 << Cells{{3, 10}} << QPoint(5, 10);
  QTest::newRow("top cell into a locked cell") << "animal" << 1 << QPoint(5, 10) << 39 << Cells{{7, 9}} << QPoint(5, 10);
  QTest::newRow("past a locked cell below") << "animal" << 1 << QPoint(5, 10) << 39 << Cells{{7, 11}} << QPoint(6, 10);
  QTest::newRow("down") << "animal" << 1 << QPoint(5, 10) << 40 << Cells{} << QPoint(5, 11);
  QTest::newRow("down onto a locked cell") << "animal" << 1 << QPoint(5, 10) << 40 << Cells{{4, 11}} << QPoint(5, 10);
  QTest::newRow("down in row 20") << "animal" << 1 << QPoint(5, 20) << 40 << Cells{} << QPoint(5, 20);
  QTest::newRow("other key") << "animal" << 1 << QPoint(5, 10) << 32 << Cells{} << QPoint(5, 10);
}

void TestBlocksEngine::shifts() {
  QFETCH(QString, window);
  QFETCH(int, kind);
  QFETCH(QPoint, pivot);
  QFETCH(int, key);
  QFETCH(Cells, locked);
  QFETCH(QPoint, pivotAfter);
  Fixture f(*DesignNamed(window));
  f.Place(kind, pivot.x(), pivot.y());
  for (const QPoint& c : locked) f.game.Board(c.x(), c.y()) = 7;
  const Cells before = PieceCells(f.game);
  f.host.drawn.clear();
  f.game.KeyDown(key);
  const QPoint moved = pivotAfter - pivot;
  Cells expected;
  for (const QPoint& c : before) expected << c + moved;
  QCOMPARE(PieceCells(f.game), expected);
  QCOMPARE(f.game.Score, std::int64_t(0));
  // A blocked step down marks the piece as resting.
  QCOMPARE(f.game.Landed, key == 40 && moved.isNull() ? 1 : 0);
  // Erased at the old cells, drawn at the new ones.
  QCOMPARE(int(f.host.drawn.size()), 8);
  QVERIFY(f.host.drawn[0].tile == f.game.Image2);
  QVERIFY(f.host.drawn[7].tile == f.game.Image1[kind]);
}

// ---- rows, scores, levels ----

// Columns 1..lastCol of a row, moved down by `shift` rows.
static Cells RowPart(int row, int lastCol, int shift = 0) {
  Cells cells;
  for (int c = 1; c <= lastCol; ++c) cells << QPoint(c, row + shift);
  return cells;
}

void TestBlocksEngine::rowRemoval_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QList<int>>("full");
  QTest::addColumn<Cells>("marks");
  QTest::addColumn<Cells>("marksAfter");
  QTest::newRow("{20}") << "animal" << QList<int>{20} << Cells{{1, 16}, {2, 18}, {3, 19}} << Cells{{1, 17}, {2, 19}, {3, 20}};
  QTest::newRow("{17, 20}") << "animal" << QList<int>{17, 20} << Cells{{1, 16}, {2, 18}, {3, 19}} << Cells{{1, 18}, {2, 19}, {3, 20}};
  QTest::newRow("{17..20}") << "animal" << QList<int>{17, 18, 19, 20} << Cells{{1, 15}, {4, 16}} << Cells{{1, 19}, {4, 20}};
  // No full row: nothing moves, and still every locked cell is drawn again.
  QTest::newRow("none") << "animal" << QList<int>{} << Cells{{1, 16}, {10, 20}} << Cells{{1, 16}, {10, 20}};
  // Gem: a row is full only with all 20 columns; one with columns 1..10 stays.
  QTest::newRow("Gem {20}, row 19 half full") << "Form1" << QList<int>{20} << RowPart(19, 10) << RowPart(19, 10, 1);
}

void TestBlocksEngine::rowRemoval() {
  QFETCH(QString, window);
  QFETCH(QList<int>, full);
  QFETCH(Cells, marks);
  QFETCH(Cells, marksAfter);
  Fixture f(*DesignNamed(window));
  f.Place(6, 5, 10);
  for (int r : full) f.FillRow(r);
  for (int i = 0; i < marks.size(); ++i) f.game.Board(marks[i].x(), marks[i].y()) = 1 + (1 + i) % 7;
  f.game.TakeTileSet({"dswupic2", 5});  // the tiles held now, not those of the load
  f.host.drawn.clear();
  f.game.EndSel();
  for (int c = 1; c <= f.game.W(); ++c) {
    for (int r = 1; r <= 20; ++r) {
      const int at = marksAfter.indexOf(QPoint(c, r));
      QCOMPARE(f.game.Board(c, r), at < 0 ? 0 : 1 + (1 + at) % 7);
    }
  }
  QCOMPARE(f.Count(lt::SoundApple), int(full.size()));
  QCOMPARE(f.game.LinesInLevel, int(full.size()));
  // One blank board box per removed row, then every locked cell drawn again with the tile
  // its kind has now.
  QCOMPARE(f.host.BoxCount(), int(full.size()));
  QCOMPARE(int(f.host.drawn.size()), int(full.size() + marksAfter.size()));
  for (const blockstest::Drawn& d : f.host.drawn) {
    if (!d.tile) continue;
    const int kind = f.game.Board(int(d.x - 400) / 345 + 1, int(d.y - 400) / 345 + 1);
    QVERIFY(kind != 0);
    QVERIFY(d.tile == f.game.Image1[kind]);
  }
  QCOMPARE(f.game.Running, 1);
}

void TestBlocksEngine::lockScores_data() {
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("points");
  for (int n = 0; n <= 4; ++n)
    QTest::addRow("%d rows", n) << n << QList<int>{50, 150, 350, 550, 750}[n];
}

void TestBlocksEngine::lockScores() {
  // A standing I locks in column 10 over rows 17..20; the lowest `rows` rows are full then.
  QFETCH(int, rows);
  QFETCH(int, points);
  Fixture f(kAnimalDesign);
  for (int r = 17; r <= 20; ++r) f.FillRow(r, r > 20 - rows ? 10 : 1);
  for (int r = 17; r <= 20 - rows; ++r) f.game.Board(10, r) = 0;
  f.Put(2, 2, kStandingI(10));
  f.game.Score = 39950;
  f.game.Landed = 1;
  f.game.Tick();
  QCOMPARE(f.game.Score, std::int64_t(39950 + points));
  QCOMPARE(f.game.Label8, QString::number(39950 + points));  // plain digits past 32767
  QCOMPARE(f.env.sound.played.front(), lt::SoundBomb);
  QCOMPARE(f.Count(lt::SoundApple), rows);
  QCOMPARE(f.game.PieceCount, 2);
}

void TestBlocksEngine::levelCarry() {
  Fixture f(kAnimalDesign);
  for (int r = 17; r <= 20; ++r) f.FillRow(r, 10);
  f.Put(2, 2, kStandingI(10));
  f.game.LinesInLevel = 4;
  f.game.Landed = 1;
  f.game.Tick();
  QCOMPARE(f.game.Level, 2);
  QCOMPARE(f.game.LinesInLevel, 2);
  QCOMPARE(f.env.sound.played, (std::vector<std::int32_t>{lt::SoundBomb, lt::SoundApple, lt::SoundApple,
                                                          lt::SoundWin, lt::SoundApple, lt::SoundApple}));
  QCOMPARE(f.game.Label2, QStringLiteral("2"));
  QCOMPARE(f.game.Label6, QStringLiteral("2"));
}

void TestBlocksEngine::period_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("level");
  QTest::addColumn<int>("period");
  const int gem[][2] = {{1, 756}, {2, 712}, {5, 580}, {10, 360}, {18, 8}, {19, 8}, {1000, 8}};
  for (auto [level, period] : gem) QTest::addRow("Gem %d", level) << "Form1" << level << period;
  const int others[][2] = {{1, 780}, {2, 760}, {5, 700}, {10, 600}, {18, 440}, {39, 20}, {40, 20}, {41, 20}};
  for (const char* w : {"integrate", "animal", "BCVP"})
    for (auto [level, period] : others) QTest::addRow("%s %d", w, level) << w << level << period;
}

void TestBlocksEngine::period() {
  QFETCH(QString, window);
  QFETCH(int, level);
  QFETCH(int, period);
  QCOMPARE(TimerPeriod(*DesignNamed(window), level), period);
  // The tick sets it.
  Fixture f(*DesignNamed(window));
  f.Place(1, 5, 10);
  f.game.Level = level;
  f.game.Tick();
  QCOMPARE(f.game.TimerInterval, period);
}

void TestBlocksEngine::levelUpShowsInTheNextTick() {
  // The tick sets its period before the lock that raises the level.
  for (const BlocksDesign* d : {&kForm1Design, &kAnimalDesign}) {
    Fixture f(*d);
    f.FillRow(20, d->width);
    f.Put(2, 2, kStandingI(d->width));
    f.game.LinesInLevel = 5;
    f.game.Landed = 1;
    f.game.Tick();
    QCOMPARE(f.game.Level, 2);
    QCOMPARE(f.game.TimerInterval, d == &kForm1Design ? 756 : 780);
    f.game.Tick();
    QCOMPARE(f.game.TimerInterval, d == &kForm1Design ? 712 : 760);
  }
}

// ---- tiles ----

void TestBlocksEngine::tileSetNumbers_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<QString>("bank");
  QTest::addColumn<int>("array");
  QTest::newRow("1") << 1 << "bjgspic" << 1;
  QTest::newRow("18") << 18 << "bjgspic" << 18;
  QTest::newRow("19") << 19 << "dmnkPIC" << 1;
  QTest::newRow("55") << 55 << "DSWU1PIC" << 1;
  QTest::newRow("91") << 91 << "DSWU4PIC" << 1;
  QTest::newRow("109") << 109 << "DSWU4PIC" << 1;
  QTest::newRow("126") << 126 << "DSWU4PIC" << 18;
  QTest::newRow("127") << 127 << "dswupic2" << 1;
  QTest::newRow("252") << 252 << "PICform1" << 18;
  QTest::newRow("270") << 270 << "UVGOPIC" << 18;
  QTest::newRow("271") << 271 << "DMNKNEWpic" << 1;
  QTest::newRow("288") << 288 << "DMNKNEWpic" << 18;
}

void TestBlocksEngine::tileSetNumbers() {
  QFETCH(int, number);
  QFETCH(QString, bank);
  QFETCH(int, array);
  const TileSetRef set = TileSetOf(number);
  QCOMPARE(QString::fromLatin1(set.bank), bank);
  QCOMPARE(set.array, array);
}

void TestBlocksEngine::levelTileSets_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("level");
  QTest::addColumn<QString>("bank");  // empty: no set, the tiles stay
  QTest::addColumn<int>("array");
  QTest::newRow("Animal 1") << "animal" << 1 << "DSWU1PIC" << 1;
  QTest::newRow("Animal 18") << "animal" << 18 << "DSWU1PIC" << 18;
  QTest::newRow("Animal 19") << "animal" << 19 << "dswupic2" << 1;
  QTest::newRow("Animal 20") << "animal" << 20 << "dswupic2" << 2;
  QTest::newRow("Animal 21") << "animal" << 21 << "dswupic2" << 3;
  QTest::newRow("Animal 22") << "animal" << 22 << "dswupic2" << 3;
  QTest::newRow("Animal 23") << "animal" << 23 << "dswupic2" << 4;
  QTest::newRow("Animal 37") << "animal" << 37 << "dswupic2" << 18;
  QTest::newRow("Animal 38") << "animal" << 38 << "" << 0;
  QTest::newRow("Lustran 1") << "BCVP" << 1 << "Form2" << 1;
  QTest::newRow("Lustran 22") << "BCVP" << 22 << "formC" << 3;
  QTest::newRow("Lustran 100") << "BCVP" << 100 << "" << 0;
}

void TestBlocksEngine::levelTileSets() {
  QFETCH(QString, window);
  QFETCH(int, level);
  QFETCH(QString, bank);
  QFETCH(int, array);
  const auto set = LevelTileSet(*DesignNamed(window), level);
  QCOMPARE(set.has_value(), !bank.isEmpty());
  if (set) {
    QCOMPARE(QString::fromLatin1(set->bank), bank);
    QCOMPARE(set->array, array);
  }
  // The tick takes it, or leaves the tiles of the level before.
  Fixture f(*DesignNamed(window));
  f.Place(1, 5, 10);
  f.game.Level = 37;
  f.game.Tick();
  const auto tilesBefore = f.game.Image1;
  f.game.Level = level;
  f.game.Tick();
  for (int i = 1; i <= 7; ++i) {
    const lt::Picture expected =
        set ? lt::banks::Get(set->bank, QStringLiteral("Image%1").arg(set->array).toStdString(), i)
            : tilesBefore[i];
    QVERIFY(expected);
    QVERIFY(f.game.Image1[i] == expected);
  }
}

void TestBlocksEngine::tickTakesTiles() {
  // Gem reseeds from the clock and takes the drawn set; the falling piece shows it at once,
  // the locked cells keep the tiles they were drawn with.
  Fixture f(kForm1Design);
  f.Place(1, 5, 10);
  f.game.Board(1, 20) = 3;
  f.env.random.Queue(109, 270);
  f.host.drawn.clear();
  f.game.Tick();
  QCOMPARE(f.env.random.Reseeds(), 1);
  QVERIFY(f.game.Image1[3] == lt::banks::Get("DSWU4PIC", "Image1", 3));
  QVERIFY(f.game.Image1[7] == lt::banks::Get("DSWU4PIC", "Image1", 7));
  const blockstest::Drawn& last = f.host.drawn.back();
  QVERIFY(last.tile == f.game.Image1[1]);
  for (const blockstest::Drawn& d : f.host.drawn) QVERIFY(!(d.x == 400 && d.y == 400 + 19 * 345));
}

void TestBlocksEngine::integrateRing() {
  Fixture f(kIntegrateDesign);
  const lt::Picture loadRing = lt::banks::Get("Form2", "Image18", 5);
  QVERIFY(loadRing && f.game.Image5[42] == loadRing);
  f.Place(1, 5, 10);
  const auto tilesBefore = f.game.Image1;
  f.env.random.Queue(4, 7);      // the ring's tile, drawn without reseeding
  f.env.random.Queue(271, 288);  // the tile set, after the reseed
  int reseedsDuringRing = -1;
  int intervalDuringRing = -1;
  f.env.pause.onEvents = [&](int pass) {
    if (pass == 20) {
      reseedsDuringRing = f.env.random.Reseeds();
      intervalDuringRing = f.game.TimerInterval;
    }
  };
  f.game.TimerInterval = 123;
  f.game.Tick();
  QCOMPARE(f.env.pause.passes, 42);
  QCOMPARE(reseedsDuringRing, 0);
  QCOMPARE(intervalDuringRing, 123);  // the interval is set after the tile step
  QCOMPARE(f.game.TimerInterval, 780);
  for (int i = 0; i < BlocksGame::kRingTiles; ++i) QVERIFY(f.game.Image5[i] == tilesBefore[4]);
  QVERIFY(f.game.Image1[1] == lt::banks::Get("DMNKNEWpic", "Image1", 1));
}

void TestBlocksEngine::ringInterrupted_data() {
  // A resting O piece in the bottom rows, which the tick locks unless an event during the
  // ring changes the game.
  QTest::addColumn<QString>("event");
  QTest::addColumn<int>("passes");
  QTest::addColumn<int>("pieceCount");
  QTest::addColumn<int>("pivotRow");  // of the piece after the tick; 0: no piece
  QTest::addColumn<bool>("locked");   // the O is in Board
  QTest::addColumn<bool>("tileStep");  // the tick took its tile set and set its interval
  QTest::newRow("nothing") << "" << 42 << 2 << 1 << true << true;
  // A stop ends the tick: there is no piece left to move.
  QTest::newRow("stop") << "stop" << 42 << 0 << 0 << false << false;
  // After a new game the tick goes on with the new piece, which it moves down one row.
  QTest::newRow("new game") << "new" << 42 << 1 << 2 << false << true;
  QTest::newRow("stop, then new game") << "stop new" << 42 << 1 << 2 << false << true;
  QTest::newRow("window closed") << "closed" << 11 << 1 << 20 << false << false;
  QTest::newRow("the timer fires") << "timer" << 42 << 2 << 1 << true << true;
  // The Down key on the resting piece locks it in a nested tick; the outer tick then moves
  // the new piece on.
  QTest::newRow("down") << "down" << 84 << 2 << 2 << true << true;
  // A pause lets the tick go on with its lock.
  QTest::newRow("pause") << "pause" << 42 << 2 << 1 << true << true;
}

void TestBlocksEngine::ringInterrupted() {
  QFETCH(QString, event);
  QFETCH(int, passes);
  QFETCH(int, pieceCount);
  QFETCH(int, pivotRow);
  QFETCH(bool, locked);
  QFETCH(bool, tileStep);
  Fixture f(kIntegrateDesign);
  f.game.NewGame();
  f.game.PieceCol[2] = 5;
  f.game.PieceRow[2] = 20;
  f.game.RotationState = 1;
  f.game.CurrentKind = 6;
  f.game.Sel1(6);
  f.game.Landed = 1;
  f.env.pause.onEvents = [&](int pass) {
    if (pass != 10) return;
    for (const QString& e : event.split(' ')) {
      if (e == "stop") f.game.StopGame();
      if (e == "new") f.game.NewGame();
      if (e == "closed") f.game.ViewClosed();
      if (e == "timer") f.game.Timer1Timer();
      if (e == "down") f.game.KeyDown(40);
      if (e == "pause") f.game.PauseGame();
    }
  };
  f.host.drawn.clear();
  f.game.Tick();
  QCOMPARE(f.env.pause.passes, passes);
  QCOMPARE(f.game.PieceCount, pieceCount);
  QCOMPARE(f.game.PieceRow[2], pivotRow);
  QCOMPARE(f.game.Board(5, 20) == 6, locked);
  // The unscripted draws give tile set 1 and level 1 gives 780 ms.
  QCOMPARE(f.game.Image1[1] == lt::banks::Get("bjgspic", "Image1", 1), tileStep);
  QCOMPARE(f.game.TimerInterval == 780, tileStep);
  // Nothing is ever drawn outside the field and the preview box.
  for (const blockstest::Drawn& d : f.host.drawn) QVERIFY(d.x >= 400 && d.y >= 400);
  QVERIFY(!f.game.InTick());
}

// ---- game states ----

void TestBlocksEngine::states_data() {
  // Events: N new-game button, S stop button, P pause button, C continue button, E Enter,
  // X Esc.
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("events");
  QTest::addColumn<int>("running");
  QTest::addColumn<bool>("timer");
  QTest::addColumn<QString>("enabled");  // Image3, Image4, Image7, Image8 as 0/1
  QTest::addColumn<int>("bombs");
  QTest::addColumn<int>("interval");  // it was 500 before the events
  QTest::newRow("Gem loaded") << "Form1" << "" << 0 << false << "1000" << 0 << 500;
  QTest::newRow("Gem button") << "Form1" << "N" << 1 << true << "0110" << 1 << 500;
  QTest::newRow("Gem Esc after button") << "Form1" << "NX" << 0 << false << "0000" << 1 << 500;
  QTest::newRow("Gem then Enter") << "Form1" << "NXE" << 1 << true << "0110" << 1 << 500;
  QTest::newRow("Gem stop button") << "Form1" << "NXES" << 0 << false << "1000" << 2 << 500;
  QTest::newRow("Gem pause") << "Form1" << "NP" << 0 << false << "0011" << 2 << 500;
  QTest::newRow("Gem continue") << "Form1" << "NPC" << 1 << true << "0110" << 3 << 500;
  QTest::newRow("Gem Enter when paused") << "Form1" << "NPE" << 1 << true << "0110" << 2 << 500;
  QTest::newRow("Gem disabled buttons") << "Form1" << "PCS" << 0 << false << "1000" << 0 << 500;
  for (const char* w : {"integrate", "animal", "BCVP"}) {
    QTest::addRow("%s button", w) << w << "N" << 1 << true << "1110" << 1 << 800;
    QTest::addRow("%s Enter", w) << w << "E" << 1 << true << "1110" << 0 << 500;
    QTest::addRow("%s stop", w) << w << "NS" << 0 << false << "1000" << 2 << 800;
    QTest::addRow("%s pause", w) << w << "EP" << 0 << false << "1011" << 1 << 500;
    QTest::addRow("%s continue", w) << w << "EPC" << 1 << true << "1110" << 2 << 500;
    QTest::addRow("%s Esc when paused", w) << w << "EPX" << 0 << false << "1000" << 1 << 500;
    QTest::addRow("%s Esc, no game", w) << w << "X" << 0 << false << "1000" << 0 << 500;
  }
}

void TestBlocksEngine::states() {
  QFETCH(QString, window);
  QFETCH(QString, events);
  QFETCH(int, running);
  QFETCH(bool, timer);
  QFETCH(QString, enabled);
  QFETCH(int, bombs);
  QFETCH(int, interval);
  Fixture f(*DesignNamed(window));
  f.game.TimerInterval = 500;
  for (QChar e : events) {
    switch (e.toLatin1()) {
      case 'N': f.game.ClickImage3(); break;
      case 'S': f.game.ClickImage7(); break;
      case 'P': f.game.ClickImage4(); break;
      case 'C': f.game.ClickImage8(); break;
      case 'E': f.game.KeyDown(13); break;
      case 'X': f.game.KeyDown(27); break;
    }
  }
  QCOMPARE(f.game.Running, running);
  QCOMPARE(f.game.TimerEnabled, timer);
  const QString actual = QString("%1%2%3%4")
                             .arg(int(f.game.Image3Enabled))
                             .arg(int(f.game.Image4Enabled))
                             .arg(int(f.game.Image7Enabled))
                             .arg(int(f.game.Image8Enabled));
  QCOMPARE(actual, enabled);
  QCOMPARE(f.Count(lt::SoundBomb), bombs);
  QCOMPARE(int(f.env.sound.played.size()), bombs);
  QCOMPARE(f.game.TimerInterval, interval);
  if (running) {
    // A new or continued game has its piece at the top and the next one in the preview.
    QVERIFY(f.game.PieceCol[2] > 0);
    QVERIFY(f.game.NextKind >= 1 && f.game.NextKind <= 7);
  }
}

// The new-game button of Integrate, Animal and Lustran sets the interval, so the first tick
// comes a whole interval after the click, also when a game was running at that interval.
void TestBlocksEngine::newGameButtonRestartsTheCountdown_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("events");
  QTest::addColumn<int>("restarts");
  QTest::newRow("Gem button") << "Form1" << "N" << 0;
  for (const char* w : {"integrate", "animal", "BCVP"}) {
    QTest::addRow("%s button", w) << w << "N" << 1;
    QTest::addRow("%s button twice", w) << w << "NN" << 2;
    QTest::addRow("%s Enter", w) << w << "E" << 0;
  }
}

void TestBlocksEngine::newGameButtonRestartsTheCountdown() {
  QFETCH(QString, window);
  QFETCH(QString, events);
  QFETCH(int, restarts);
  Fixture f(*DesignNamed(window));
  for (QChar e : events) {
    if (e == 'N') f.game.ClickImage3();
    else f.game.KeyDown(13);
  }
  QCOMPARE(f.host.timerRestarts, restarts);
}

void TestBlocksEngine::stopKeepsOrResetsLevel_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("levelLabel");
  QTest::newRow("Gem") << "Form1" << "1";
  QTest::newRow("Integrate") << "integrate" << "5";
  QTest::newRow("Animal") << "animal" << "5";
  QTest::newRow("Lustran") << "BCVP" << "5";
}

void TestBlocksEngine::stopKeepsOrResetsLevel() {
  QFETCH(QString, window);
  QFETCH(QString, levelLabel);
  Fixture f(*DesignNamed(window));
  f.game.KeyDown(13);
  f.game.Level = 5;
  f.game.Score = 1234;
  f.game.Board(3, 20) = 4;
  f.host.drawn.clear();
  f.game.KeyDown(27);
  // The stop blanks the preview box and then the board box, and draws nothing after them.
  QCOMPARE(int(f.host.drawn.size()), 2);
  QCOMPARE(f.host.BoxCount(), 2);
  QCOMPARE(QRectF(f.host.drawn[0].x, f.host.drawn[0].y, f.host.drawn[0].w, f.host.drawn[0].h),
           QRectF(f.game.PreviewBoxLeft(), 400, 1725, 1725));
  QCOMPARE(QRectF(f.host.drawn[1].x, f.host.drawn[1].y, f.host.drawn[1].w, f.host.drawn[1].h),
           QRectF(400, 400, f.game.W() * 345.0, 6900));
  QCOMPARE(f.game.Label2, levelLabel);
  QCOMPARE(f.game.Label4 + f.game.Label6 + f.game.Label8, QStringLiteral("000"));
  QCOMPARE(f.game.Board(3, 20), 0);
  QCOMPARE(PieceCells(f.game), (Cells{{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
  // A repaint after the stop draws the two black boxes and nothing else.
  f.host.drawn.clear();
  f.game.Repaint();
  QCOMPARE(int(f.host.drawn.size()), 2);
  QCOMPARE(f.host.BoxCount(), 2);
}

void TestBlocksEngine::levelProcedures_data() {
  // In the middle of a game at `from`, one of the procedures that nothing in the game calls.
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("procedure");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("level");
  QTest::addColumn<bool>("stopped");
  for (const char* w : {"animal", "BCVP"}) {
    QTest::addRow("%s up", w) << w << "LevelUp" << 5 << 6 << true;
    QTest::addRow("%s up to 40", w) << w << "LevelUp" << 39 << 40 << true;
    QTest::addRow("%s up at 40", w) << w << "LevelUp" << 40 << 40 << true;
    QTest::addRow("%s up past 40", w) << w << "LevelUp" << 45 << 45 << true;
    QTest::addRow("%s down", w) << w << "LevelDown" << 5 << 4 << true;
    QTest::addRow("%s down to 1", w) << w << "LevelDown" << 2 << 1 << true;
    QTest::addRow("%s down at 1", w) << w << "LevelDown" << 1 << 1 << true;
    QTest::addRow("%s up command", w) << w << "LevelUpCommand" << 5 << 6 << true;
    QTest::addRow("%s down command", w) << w << "LevelDownCommand" << 5 << 4 << true;
  }
  // Gem has LevelDown alone, and its stop puts the level back to 1.
  QTest::newRow("Gem down") << "Form1" << "LevelDown" << 5 << 1 << true;
  QTest::newRow("Gem has no up") << "Form1" << "LevelUp" << 5 << 5 << false;
  QTest::newRow("Gem has no command") << "Form1" << "LevelDownCommand" << 5 << 5 << false;
  QTest::newRow("Integrate has no down") << "integrate" << "LevelDown" << 5 << 5 << false;
  QTest::newRow("Integrate has no up") << "integrate" << "LevelUp" << 5 << 5 << false;
}

void TestBlocksEngine::levelProcedures() {
  QFETCH(QString, window);
  QFETCH(QString, procedure);
  QFETCH(int, from);
  QFETCH(int, level);
  QFETCH(bool, stopped);
  Fixture f(*DesignNamed(window));
  f.game.KeyDown(13);
  f.game.Level = from;
  f.game.Score = 1234;
  f.game.Board(3, 20) = 4;
  if (procedure == "LevelUp") f.game.LevelUp();
  if (procedure == "LevelDown") f.game.LevelDown();
  if (procedure == "LevelUpCommand") f.game.LevelUpCommand();
  if (procedure == "LevelDownCommand") f.game.LevelDownCommand();
  QCOMPARE(f.game.Level, level);
  QCOMPARE(f.game.Running, stopped ? 0 : 1);
  QCOMPARE(f.game.TimerEnabled, !stopped);
  QCOMPARE(f.game.Board(3, 20), stopped ? 0 : 4);
  QCOMPARE(f.game.PieceCol[2], stopped ? 0 : 5);
  // The labels show the new level and the stopped game's counters.
  if (stopped) {
    QCOMPARE(f.game.Label2 + ' ' + f.game.Label4 + ' ' + f.game.Label6 + ' ' + f.game.Label8,
             QString::number(level) + " 0 0 0");
  }
  QVERIFY(f.env.sound.played.empty());
}

void TestBlocksEngine::lockTiming() {
  Fixture f(kAnimalDesign);
  // Comes to rest: shown resting for one tick, locked at the next.
  f.Place(6, 5, 19);
  f.game.Tick();
  QCOMPARE(f.game.PieceRow[2], 20);
  QCOMPARE(f.game.Landed, 0);
  f.game.Tick();
  QCOMPARE(f.game.Landed, 1);
  QCOMPARE(f.game.PieceRow[2], 20);
  QCOMPARE(f.game.Board(5, 20), 0);
  f.game.Tick();
  QCOMPARE(f.game.Board(5, 20), 6);
  QCOMPARE(f.game.Board(6, 19), 6);
  QCOMPARE(f.game.PieceCount, 2);
  QCOMPARE(f.game.Score, std::int64_t(50));
  QCOMPARE(f.game.PieceRow[2], 1);

  // A shift off the support in between lets it fall on without a lock.
  Fixture g(kAnimalDesign);
  g.game.Board(5, 20) = 1;
  g.Place(6, 5, 19);
  g.game.Tick();
  QCOMPARE(g.game.Landed, 1);
  QCOMPARE(g.game.PieceRow[2], 19);
  g.game.KeyDown(39);
  g.game.Tick();
  QCOMPARE(g.game.PieceRow[2], 20);
  QCOMPARE(g.game.PieceCount, 1);
  QCOMPARE(g.game.Board(6, 20), 0);
}

void TestBlocksEngine::downKey() {
  // Down on a resting piece locks it at once, with the sound, score and spawn of a tick.
  Fixture f(kAnimalDesign);
  f.Place(6, 5, 20);
  f.game.KeyDown(40);
  QCOMPARE(f.game.Landed, 1);
  QVERIFY(f.env.sound.played.empty());
  f.game.KeyDown(40);
  QCOMPARE(f.game.Board(5, 20), 6);
  QCOMPARE(f.game.PieceCount, 2);
  QCOMPARE(f.game.Score, std::int64_t(50));
  QCOMPARE(f.env.sound.played, std::vector<std::int32_t>{lt::SoundBomb});
  QCOMPARE(f.game.PieceRow[2], 1);

  // Marked resting, then shifted off its support: the Down key's tick moves it one row.
  Fixture g(kAnimalDesign);
  g.game.Board(5, 20) = 1;
  g.Place(6, 5, 19);
  g.game.KeyDown(40);
  QCOMPARE(g.game.Landed, 1);
  g.game.KeyDown(39);
  g.game.KeyDown(40);
  QCOMPARE(g.game.PieceRow[2], 20);
  QCOMPARE(g.game.PieceCount, 1);
  QCOMPARE(g.game.Landed, 0);

  // Arrow keys do nothing unless the game runs.
  Fixture h(kAnimalDesign);
  h.Place(1, 5, 10);
  h.game.PauseGame();
  const Cells before = PieceCells(h.game);
  for (int key : {37, 38, 39, 40}) h.game.KeyDown(key);
  QCOMPARE(PieceCells(h.game), before);
}

void TestBlocksEngine::gameOver() {
  // An O piece spawned on a column that reaches row 2 locks in rows 0 and 1.
  Fixture f(kBcvpDesign);
  f.env.random.Queue(3, 7);  // NextKind
  f.env.random.Queue(6, 7);  // CurrentKind
  f.game.KeyDown(13);
  for (int r = 2; r <= 20; ++r) f.game.Board(5, r) = 2;
  f.env.random.Queue(5, 7);  // the kind after the next
  f.game.Tick();
  QCOMPARE(f.game.Landed, 1);
  f.game.Tick();
  QCOMPARE(f.game.Running, 0);
  QVERIFY(!f.game.TimerEnabled);
  QVERIFY(!f.game.Image4Enabled);
  QVERIFY(f.game.Image7Enabled);
  QVERIFY(f.game.Image8Enabled);
  QCOMPARE(f.game.Board(5, 1), 6);
  QCOMPARE(f.game.Board(6, 1), 6);
  // The cells above the field are not kept, so no later removal can bring them back.
  QCOMPARE(f.game.Board(5, 0), 0);
  QCOMPARE(f.game.Board(6, 0), 0);
  // The tick finished: next piece spawned, preview drawn, labels updated.
  QCOMPARE(f.game.CurrentKind, 3);
  QCOMPARE(f.game.NextKind, 5);
  QCOMPARE(f.game.PieceRow[2], 1);
  QCOMPARE(f.game.Label4, QStringLiteral("2"));
  QCOMPARE(f.game.Label8, QStringLiteral("50"));
  QCOMPARE(f.env.sound.played, std::vector<std::int32_t>{lt::SoundBomb});
  // Continue goes on with the piece at the top.
  f.game.ClickImage8();
  QCOMPARE(f.game.Running, 1);
  QCOMPARE(f.game.PieceRow[2], 1);
}

void TestBlocksEngine::repaint_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QList<double>>("previewX");  // of the I piece in the preview, columns 13..16
  QTest::newRow("Gem") << "Form1" << QList<double>{8600, 9025, 9450, 9875};
  QTest::newRow("Animal") << "animal" << QList<double>{4540, 4885, 5230, 5575};
}

void TestBlocksEngine::repaint() {
  QFETCH(QString, window);
  QFETCH(QList<double>, previewX);
  Fixture f(*DesignNamed(window));
  f.Place(3, 5, 10, 3);
  f.game.NextKind = 2;
  f.game.Board(1, 20) = 4;
  f.game.Board(2, 20) = 7;
  const Cells before = PieceCells(f.game);
  f.host.drawn.clear();
  f.game.Repaint();
  const auto& d = f.host.drawn;
  QCOMPARE(int(d.size()), 2 + 2 + 4 + 4);
  // The board box, the preview box, the locked cells, the piece, the next piece.
  QVERIFY(!d[0].tile && !d[1].tile);
  QCOMPARE(d[0].w, f.game.W() * 345.0);
  QCOMPARE(d[1].x, f.game.PreviewBoxLeft());
  QCOMPARE(d[1].w, 1725.0);
  QVERIFY(d[2].tile == f.game.Image1[4] && d[2].x == 400 && d[2].y == 400 + 19 * 345);
  QVERIFY(d[3].tile == f.game.Image1[7] && d[3].x == 745);
  for (int i = 4; i < 8; ++i) QVERIFY(d[i].tile == f.game.Image1[3]);
  for (int i = 0; i < 4; ++i) {
    QVERIFY(d[8 + i].tile == f.game.Image1[2]);
    QCOMPARE(d[8 + i].x, previewX[i]);
    QCOMPARE(d[8 + i].y, 1090.0);
  }
  QCOMPARE(PieceCells(f.game), before);
}

QTEST_MAIN(TestBlocksEngine)
#include "test_blocks_engine.moc"
