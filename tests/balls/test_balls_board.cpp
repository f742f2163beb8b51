// The ball board without a window: neighbours and edges, the order in which a group is
// found, the end test, the scores, the deals and the locking of the cells.
#include <QTest>
#include <cmath>

#include "balls/ball_board.h"
#include "tests/balls/ball_helpers.h"
#include "tests/fakes/fakes.h"

using namespace lt::balls;
using balltest::Draw;

// Checks the ball board with no window and no running game: each test builds a board through
// Board(), draws a position as text or deals one, then asks the board about it. The data functions
// supply rows, and the vectors in those rows need the metatype declarations below before QFETCH
// can read them. Cells are numbered from the bottom left, 25 to a row, so cell 26 is column 2 of
// row 2. Pictures are shared pointers compared by address, so two equal-looking pixmaps still
// count as different kinds.
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(std::vector<int>)

class BallsBoardTest : public QObject {
  Q_OBJECT

  static BallBoard Board(bool large) {
    // The layout comes first and the templates second. GiveTemplates changes no cell, so the cells
    // show the new pictures only once Draw or a deal has set them; a test that reads cells must do
    // one of the two first.
    BallBoard board(large ? kPaopaoBoard : kPaopao2Board);
    board.LoadMainGrid();
    balltest::GiveTemplates(board);
    return board;
  }

 private slots:
  void layoutFollowsTheGeometry() {
    BallBoard big = Board(true);
    QCOMPARE(big.CellCount(), 425);
    QCOMPARE(big.picBall(0).left, 410.0);
    QCOMPARE(big.picBall(0).top, 5510.0);
    QCOMPARE(big.picBall(24).left, 410.0 + 24 * 345);
    // Cell 424 is column 25 of row 17. Tops shrink as rows go up, here to 5510 - 5520 = -10.
    QCOMPARE(big.picBall(424).top, 5510.0 - 16 * 345);
    BallBoard small = Board(false);
    QCOMPARE(small.CellCount(), 225);
    QCOMPARE(small.picBall(26).left, 410.0 + 1035);
    QCOMPARE(small.picBall(26).top, 9060.0 - 1440);
  }

  void edgesAndIndexes() {
    // The arguments are column, then row, both from 1, and the result counts from 0: (25, 9) gives
    // 8 * 25 + 24 = 224.
    QCOMPARE(BallBoard::GiveMeBallIndex(1, 1), std::int16_t(0));
    QCOMPARE(BallBoard::GiveMeBallIndex(25, 9), std::int16_t(224));
    QCOMPARE(BallBoard::GiveMeBallIndex(25, 17), std::int16_t(424));
    for (int i : {24, 49, 224}) QVERIFY(BallBoard::IsItCol25(static_cast<std::int16_t>(i)));
    QVERIFY(!BallBoard::IsItCol25(25));
    QVERIFY(BallBoard::IsItCol1(0) && BallBoard::IsItCol1(25) && !BallBoard::IsItCol1(24));
    QVERIFY(BallBoard::IsItRow1(24) && !BallBoard::IsItRow1(25));
    const BallBoard big = Board(true), small = Board(false);
    // IsItRow9 answers for the board's own top row, which is row 17 on the large board: there 400
    // to 424 pass and 224 does not.
    QVERIFY(big.IsItRow9(400) && big.IsItRow9(424) && !big.IsItRow9(224) && !big.IsItRow9(399));
    QVERIFY(small.IsItRow9(200) && small.IsItRow9(224) && !small.IsItRow9(199));
  }

  void neighboursStopAtTheEdges() {
    BallBoard board = Board(false);
    // Row 1 is "AB" and row 2 is "CB", so cells 0, 1, 25 and 26 hold kinds 1, 2, 3 and 2.
    Draw(board, {"CB", "AB"});
    // Cell 24 has no right neighbour although cell 25 exists; cell 25 no left one.
    NeighbourTable n24 = board.ColoursOfSurroundingBalls(24);
    QCOMPARE(n24[0][Right], std::int16_t(0));
    QCOMPARE(n24[1][Right], std::int16_t(0));
    QCOMPARE(n24[0][Left], std::int16_t(23));
    QCOMPARE(n24[0][Up], std::int16_t(49));
    NeighbourTable n25 = board.ColoursOfSurroundingBalls(25);
    QCOMPARE(n25[0][Left], std::int16_t(0));
    // Index 0 is ambiguous: to the left it means no neighbour, below it is the real cell 0. Only
    // the kind in n25[1] tells them apart, here 1 for the A in cell 0.
    QCOMPARE(n25[0][Down], std::int16_t(0));
    QCOMPARE(n25[1][Down], std::int16_t(1));
    QCOMPARE(n25[0][Right], std::int16_t(26));
    QCOMPARE(n25[1][Right], std::int16_t(2));
    for (int k = 0; k < 5; ++k) QCOMPARE(n25[2][static_cast<std::size_t>(k)], std::int16_t(0));
    QCOMPARE(n25[0][4], std::int16_t(0));
    // The top row has no up neighbour.
    NeighbourTable top = board.ColoursOfSurroundingBalls(212);
    QCOMPARE(top[0][Up], std::int16_t(0));
    QCOMPARE(top[0][Down], std::int16_t(187));
  }

  void groupsAreFoundInTheirOrder_data() {
    QTest::addColumn<bool>("large");
    QTest::addColumn<std::vector<std::string>>("rows");
    QTest::addColumn<int>("from");
    QTest::addColumn<std::vector<int>>("order");
    // The B in cell 26 touches like balls only at its corners, cells 50 and 52, and corners do not
    // join a group.
    QTest::newRow("alone") << false << std::vector<std::string>{"BCB", "ABA", "CAC"} << 26 << std::vector<int>{26};
    QTest::newRow("an empty cell is a group of its own")
        << false << std::vector<std::string>{"A.A"} << 1 << std::vector<int>{1};
    // The search runs breadth first and looks up, right, down, left. From 0 it finds 25 above and
    // 1 to the right, and 26 comes last, as a neighbour of 25.
    QTest::newRow("square from 0") << false << std::vector<std::string>{"AA", "AA"} << 0 << std::vector<int>{0, 25, 1, 26};
    QTest::newRow("up, right, down, left") << false << std::vector<std::string>{".A.", "AAA", ".A."} << 26
                                           << std::vector<int>{26, 51, 27, 1, 25};
    // Cells 24 and 25 are consecutive numbers but lie at opposite sides of the board, so the two A
    // balls must not join.
    QTest::newRow("not across the side edges")
        << false << std::vector<std::string>{"A", std::string(24, 'B') + "A"} << 24 << std::vector<int>{24};
    std::vector<std::string> column(17, "A");
    std::vector<int> up;
    for (int r = 0; r < 17; ++r) up.push_back(r * 25);
    QTest::newRow("rows 9 to 17 of the large board") << true << column << 0 << up;
    QTest::newRow("snake expands first found first")
        << false << std::vector<std::string>{"AAA", "A.A", "A.A"} << 0 << std::vector<int>{0, 25, 50, 51, 52, 27, 2};
  }
  void groupsAreFoundInTheirOrder() {
    QFETCH(bool, large);
    QFETCH(std::vector<std::string>, rows);
    QFETCH(int, from);
    QFETCH(std::vector<int>, order);
    BallBoard board = Board(large);
    Draw(board, rows);
    const GroupList group = board.AllTouchingBalls(static_cast<std::int16_t>(from));
    std::vector<int> cells;
    for (const GroupEntry& e : group) {
      cells.push_back(e.cell);
      QCOMPARE(e.state, std::int16_t(2));
      QCOMPARE(e.unused, std::int16_t(0));
    }
    QCOMPARE(cells, order);
  }

  // Both letters now stand for the same pointer, so the ball drawn as B reads as kind 1 and joins
  // its neighbour in one group.
  void aKindSharedByTwoTemplatesCountsAsTheLower() {
    BallBoard board = Board(false);
    board.Picture2[0] = board.Picture1[0];
    board.ApplyBallTheme();
    Draw(board, {"AB"});
    QCOMPARE(board.ColourOfBall(1), std::int16_t(1));
    QCOMPARE(board.AllTouchingBalls(0).size(), std::size_t(2));
  }

  void endTest_data() {
    QTest::addColumn<bool>("large");
    QTest::addColumn<std::vector<std::string>>("rows");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("no ball left") << false << std::vector<std::string>{} << true << true;
    QTest::newRow("one ball left") << false << std::vector<std::string>{"A"} << true << false;
    QTest::newRow("no like neighbours") << false << std::vector<std::string>{"ABC", "BCA", "CAB"} << true << false;
    QTest::newRow("a pair") << false << std::vector<std::string>{"AB", "AC"} << false << false;
    std::vector<std::string> hidden(9, "");
    // The pair lies in cells 223 and 224. The end test must count it although the player cannot
    // see it.
    hidden[0] = std::string(23, '.') + "BB";  // only the top right, unseen corner holds a pair
    hidden[8] = "A";
    QTest::newRow("pair out of sight") << false << hidden << false << false;
    std::vector<std::string> top(17, "");
    top[0] = "CC";
    top[16] = "A";
    QTest::newRow("pair in row 17") << true << top << false << false;
  }
  void endTest() {
    QFETCH(bool, large);
    QFETCH(std::vector<std::string>, rows);
    QFETCH(bool, over);
    QFETCH(bool, cleared);
    BallBoard board = Board(large);
    Draw(board, rows);
    QCOMPARE(board.GameIsOver(), over);
    // Only cell 0 is asked about, which is why each drawing that has balls puts one in the bottom
    // left corner.
    QCOMPARE(board.IsEmpty(0), cleared);
  }

  // A group of n balls earns n * (n + 1) / 2 points: 255 balls give 32640, while 256 would give
  // 32896, too much for 16 bits, and are held at 32767.
  void scores_data() {
    QTest::addColumn<int>("balls");
    QTest::addColumn<int>("points");
    QTest::newRow("2") << 2 << 3;
    QTest::newRow("3") << 3 << 6;
    QTest::newRow("10") << 10 << 55;
    QTest::newRow("255") << 255 << 32640;
    QTest::newRow("256 stops at the limit") << 256 << 32767;
    QTest::newRow("425") << 425 << 32767;
  }
  void scores() {
    QFETCH(int, balls);
    QFETCH(int, points);
    QCOMPARE(int(BallBoard::ScoreForBalls(static_cast<std::int16_t>(balls))), points);
  }

  void addedScoresStopAt32767() {
    // The plain sum would be 32815, which a 16-bit score cannot hold.
    QCOMPARE(AddScore(32760, 55), std::int16_t(32767));
    QCOMPARE(AddScore(32767, 500), std::int16_t(32767));
    QCOMPARE(AddScore(1200, 500), std::int16_t(1700));
  }

  void dealsByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");  // the kinds of cells 0..3
    QTest::newRow("empty") << 0 << ".....";
    QTest::newRow("kind 1") << 1 << "AAAAA";
    QTest::newRow("kind 2") << 2 << "BBBBB";
    QTest::newRow("kind 3") << 3 << "CCCCC";
    // Draws 0.339, 0.34, 0.67, 0.6709 and 0.671: 339, 340, 670, 670, 671.
    QTest::newRow("random") << 4 << "ABBBC";
    QTest::newRow("unknown mode leaves the cells") << 5 << "CAB.C";
  }
  void dealsByMode() {
    QFETCH(int, mode);
    QFETCH(QString, expected);
    lt::testing::FakeServices env;
    // One draw decides one cell. It is scaled to thousandths and cut, not rounded, so 0.6709
    // counts as 670 and is still kind 2. The edges are 340 for kind 2 and 671 for kind 3.
    env.random.script = {0.339, 0.34, 0.67, 0.6709, 0.671};
    BallBoard board = Board(false);
    Draw(board, {"CAB.C"});
    board.LockCells();
    const auto before = board.Deals().Now();
    board.SetMainGrid(static_cast<std::int16_t>(mode));
    QCOMPARE(QString::fromStdString(balltest::Text(board, 1)[0].substr(0, 5)), expected);
    // An unknown mode keeps the pictures but still unlocks the cells and raises the deal count.
    for (int i = 0; i < board.CellCount(); ++i) QVERIFY(board.IsEnabled(i));
    QCOMPARE(board.Deals().Now(), before + 1);
  }

  void randomDealFillsEveryCell() {
    lt::testing::FakeServices env;
    BallBoard board = Board(true);
    board.SetMainGrid(4);
    int kinds[4] = {};
    for (int i = 0; i < board.CellCount(); ++i) ++kinds[board.ColourOfBall(static_cast<std::int16_t>(i))];
    // Slot 0 counts cells that hold no ball; a random deal may leave none.
    QCOMPARE(kinds[0], 0);
    QVERIFY(kinds[1] > 0 && kinds[2] > 0 && kinds[3] > 0);
  }

  void dealReseedsWithTimePowerSeconds_data() {
    QTest::addColumn<double>("clock");
    QTest::addColumn<double>("seed");
    // 45296.25 is the time in seconds since midnight, raised to the power 56, the seconds of the
    // minute. In the next row the seconds are 0, so the seed is 1 whatever the time.
    QTest::newRow("12:34:56.25") << 45296.25 << std::pow(double(45296.25f), 56);
    QTest::newRow("second 0 of a minute") << 45240.5 << 1.0;
  }
  void dealReseedsWithTimePowerSeconds() {
    QFETCH(double, clock);
    QFETCH(double, seed);
    lt::testing::FakeServices env;
    env.clock.now = clock;
    BallBoard board = Board(false);
    board.SetMainGrid(4);
    QCOMPARE(env.random.seeds.size(), std::size_t(1));
    QCOMPARE(env.random.seeds[0], seed);
  }

  void lockingAndTheTheme() {
    BallBoard board = Board(false);
    board.LockCells();
    for (int i = 0; i < board.CellCount(); ++i) QVERIFY(!board.IsEnabled(i));
    board.unLockCells();
    for (int i = 0; i < board.CellCount(); ++i) QVERIFY(board.IsEnabled(i));
    // ApplyBallTheme copies the theme and changes no cell.
    Draw(board, {"A"});
    // The cell goes on holding the old pointer after the theme changes, so it matches no current
    // template until the board is dealt or drawn again.
    const lt::Picture oldBlack = board.picBlack;
    board.Picture1[0] = std::make_shared<const QPixmap>();
    board.ApplyBallTheme();
    QCOMPARE(board.Picture1[1], board.Picture1[0]);
    QCOMPARE(board.picBlack, board.Picture1[0]);
    QCOMPARE(board.picBall(0).picture, oldBlack);
  }
};

// QPixmap needs a GUI application, so the guiless main would not do here.
QTEST_MAIN(BallsBoardTest)
#include "test_balls_board.moc"
