// The two ball games without their windows: the move (removal, falling, closing of columns,
// scores), the end of a board in each game, the tile panel's deals and previews, the theme
// kinds and credits, and sequences cut short by other handlers at their pauses.
#include <QTest>
#include <set>

#include "balls/baffling_game.h"
#include "balls/ball_themes.h"
#include "balls/large_drop_game.h"
#include "common/imagebank.h"
#include "common/settings.h"
#include "tests/balls/ball_helpers.h"
#include "tests/fakes/fakes.h"

using namespace lt::balls;
using balltest::Draw;
using balltest::Text;
using lt::SoundApple;
using lt::SoundBomb;
using lt::SoundWin;

Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// The board as text with `rows` rows, from the drawing of its lower rows.
std::vector<std::string> Padded(std::vector<std::string> lower, int rows) {
  // Brings a short drawing into the form Text() returns, 25 characters to a row. Missing rows are
  // put in front because the first string is the top row.
  for (auto& line : lower) line.resize(25, '.');
  while (static_cast<int>(lower.size()) < rows) lower.insert(lower.begin(), std::string(25, '.'));
  return lower;
}

// A snapshot of the pictures in cell order. It holds shared pointers, so comparing two snapshots
// finds any cell that was set to another picture in between.
std::vector<lt::Picture> Cells(const BallBoard& board) {
  std::vector<lt::Picture> out;
  for (int i = 0; i < board.CellCount(); ++i) out.push_back(board.picBall(i).picture);
  return out;
}

// With enabled false this asks that every cell is locked, which is stricter than negating the call
// with true.
bool AllEnabled(const BallBoard& board, bool enabled) {
  for (int i = 0; i < board.CellCount(); ++i)
    if (board.IsEnabled(i) != enabled) return false;
  return true;
}

// Stands in for the Baffling window: notes the overlay and the previews, and says whether
// the window is shown.
struct BafflingWindowStandIn final : BafflingView {
  // The hooks are empty until a test sets them, and each override checks for that before calling.
  // An unset showing counts as a window that is shown.
  std::function<void()> overlayChanged;
  std::function<void(int)> previewChanged;
  std::function<bool()> showing;
  bool Showing() const override { return !showing || showing(); }
  void OverlayChanged() override {
    if (overlayChanged) overlayChanged();
  }
  void PreviewChanged(int k) override {
    if (previewChanged) previewChanged(k);
  }
};

// Stands in for the Large Drop window: notes when it is made to paint at once.
struct LargeDropWindowStandIn final : LargeDropView {
  // Runs inside the game's own call, so a test can read the board as it is at the moment of
  // painting.
  std::function<void()> paintNow;
  void PaintNow() override {
    if (paintNow) paintNow();
  }
};

// Gathers entries 1 to last of one control as a set, for membership tests. This relies on Get
// returning the same pointer each time for the same entry.
std::set<lt::Picture> ArrayOf(const ThemeKindSpec& spec, const char* control, int last) {
  std::set<lt::Picture> out;
  for (int i = 1; i <= last; ++i) out.insert(lt::banks::Get(spec.bank, control, i));
  return out;
}

}  // namespace

class BallsGamesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<lt::testing::FakeServices> env;
  // The one member that init() does not rebuild, so the theme number left by one test is there
  // when the next begins. The Baffling game works on this very object, which lets tests read
  // ThemeNo from it.
  ThemeState themes;
  // The views are declared before the games that refer to them, so they also outlive them if the
  // members are destroyed without cleanup().
  std::unique_ptr<BafflingWindowStandIn> bafflingView;
  std::unique_ptr<LargeDropWindowStandIn> dropView;
  std::unique_ptr<BafflingGame> baffling;
  std::unique_ptr<LargeDropGame> drop;

 private slots:
  // The services must stand before the games load, since loading already plays sounds, pauses and
  // draws numbers. The high scores are emptied first so that a score kept by an earlier test
  // cannot change the finish text.
  void init() {
    balltest::ClearHiScores();
    env = std::make_unique<lt::testing::FakeServices>();
    bafflingView = std::make_unique<BafflingWindowStandIn>();
    dropView = std::make_unique<LargeDropWindowStandIn>();
    baffling = std::make_unique<BafflingGame>(*bafflingView, themes);
    baffling->Load();
    drop = std::make_unique<LargeDropGame>(*dropView);
    drop->Load();
    // Forgets what the two Load() calls did, so that sounds and passes counted in a test come from
    // that test alone.
    env->sound.played.clear();
    env->pause = {};
  }
  // The reverse of init(): games first, then the views they hold by reference, and the services
  // last.
  void cleanup() {
    drop.reset();
    baffling.reset();
    dropView.reset();
    bafflingView.reset();
    env.reset();
  }

  // --- The move, in both games ---------------------------------------------------------

  void fallingAndClosing_data() {
    QTest::addColumn<bool>("large");
    QTest::addColumn<std::vector<std::string>>("before");
    QTest::addColumn<int>("click");
    QTest::addColumn<std::vector<std::string>>("after");
    QTest::addColumn<int>("falls");
    // Each position is run in both games, since they share the move but differ in the number of
    // rows and in the pause of a fall.
    for (bool large : {true, false}) {
      const char* game = large ? "paopao" : "PAOpao2";
      // Cells 0 and 25 go, and the B and the C above them each fall two cells, which makes 4
      // one-cell falls.
      QTest::addRow("%s: two balls fall two cells", game)
          << large << std::vector<std::string>{"C", "B", "AC", "AB"} << 0
          << std::vector<std::string>{"CC", "BB"} << 4;
      // Column 2 empties and column 3 moves left as it is. Closing a gap does not count as
      // falling, hence 0.
      QTest::addRow("%s: balls, nothing, balls close to balls, balls, nothing", game)
          << large << std::vector<std::string>{"BAB", "BAC", "CAC"} << 1
          << std::vector<std::string>{"BB", "BC", "CC"} << 0;
      QTest::addRow("%s: column 25 travels to column 1", game)
          << large
          << std::vector<std::string>{std::string(24, '.') + "C", std::string(24, '.') + "B", std::string(24, 'A') + "B"}
          << 0 << std::vector<std::string>{"C", "B", "B"} << 0;
      // Cells 0, 25 and 26 go. The B in column 1 falls two cells and the upper C in column 2 falls
      // one, 3 in all.
      QTest::addRow("%s: a group across columns falls", game)
          << large << std::vector<std::string>{"BC", "AA", "AC"} << 0 << std::vector<std::string>{".C", "BC"} << 3;
    }
  }
  void fallingAndClosing() {
    QFETCH(bool, large);
    QFETCH(std::vector<std::string>, before);
    QFETCH(int, click);
    QFETCH(std::vector<std::string>, after);
    QFETCH(int, falls);
    // The cast gives both branches the common base type, which the conditional needs to yield one
    // reference.
    BallGame& game = large ? static_cast<BallGame&>(*baffling) : *drop;
    const int rows = large ? 17 : 9;
    // No boards left and a lost board stays as the move left it.
    baffling->BoardsLeft = 0;
    Draw(game.board, before);
    game.CellClick(static_cast<std::int16_t>(click));
    QCOMPARE(Text(game.board, rows), Padded(after, rows));
    // A one-cell fall is counted under the pause 1 in the Baffling game and 10 in Large Drop.
    QCOMPARE(env->pause.Animated(large ? 1 : 10), falls);
  }

  // --- The end of a board in the Baffling game ------------------------------------------

  void clearedBaffingBoard() {
    // The pair adds 3 points to make 1200 and the cleared board 500 more, so the finish text says
    // 1700. The total grows by the same 503, to 5503, and the board score then starts again at 0.
    baffling->BoardScore = 1197;
    baffling->TotalScore = 5000;
    baffling->BoardsLeft = 4;
    Draw(baffling->board, {"AA"});
    // Taken before the click, because the next board may come in another theme while the rings
    // must show the balls of the cleared one.
    const std::array<lt::Picture, 3> copy{baffling->board.Picture1[1], baffling->board.Picture2[1],
                                          baffling->board.Picture3[1]};
    int overlayShows = 0;
    // Adds 1 only for a notice that arrives while the overlay is visible, so the notice for hiding
    // it does not count.
    bafflingView->overlayChanged = [&] { overlayShows += baffling->overlayVisible; };
    baffling->CellClick(0);
    QCOMPARE(baffling->TotalScore, 5503.0);
    QCOMPARE(baffling->BoardsLeft, 5.0);
    QCOMPARE(baffling->BoardsCleared, 1.0);
    QCOMPARE(baffling->BoardResult, QStringLiteral("WIN!"));
    QCOMPARE(baffling->BoardScore, std::int16_t(0));
    QVERIFY(baffling->finish.lblFinish.startsWith(QStringLiteral("You scored 1700.\r\n\r\nYou achieved a Hi Score, dude!")));
    QVERIFY(baffling->finish.picFinish && baffling->finish.lblEnterName);
    QCOMPARE(env->sound.played, (std::vector<std::int32_t>{SoundApple, SoundWin, SoundWin}));
    // The rings were filled one cell at a time with the balls of the cleared board.
    QCOMPARE(overlayShows, 1);
    QVERIFY(!baffling->overlayVisible);
    QCOMPARE(baffling->overlayPicture, lt::banks::Get("paopic", "Picture35"));
    for (std::size_t r = 0; r < 3; ++r)
      for (const lt::Picture& p : baffling->rings[r]) QCOMPARE(p, copy[r]);
    // The mosaic pauses once for each cell it fills, 217 times in all.
    QCOMPARE(env->pause.Slept(10), 80 + 73 + 64);
    QCOMPARE(env->pause.Slept(500), 1);
    // The next board is dealt, enabled, in a theme of the table (or the same one).
    QVERIFY(AllEnabled(baffling->board, true));
    QVERIFY(!baffling->board.IsEmpty(0));
    QVERIFY(themes.ThemeNo >= 1 && themes.ThemeNo <= 729);
    QVERIFY(!baffling->GameInProgress);
  }

  void lostBafflingBoardIsDealtAgain() {
    baffling->BoardsLeft = 3;
    baffling->BoardScore = 40;
    const lt::Picture blue = baffling->board.PicBlue;
    // The pair goes, C falls to cell 0 and B closes up to cell 1, two unlike balls, so the board
    // is lost with 40 + 3 = 43 points.
    Draw(baffling->board, {"C", "AAB"});  // after the pair: C in column 1, B in column 2
    baffling->CellClick(0);
    QCOMPARE(baffling->BoardsLeft, 2.0);
    QCOMPARE(baffling->BoardScore, std::int16_t(0));
    QCOMPARE(baffling->BoardResult, QStringLiteral("0"));
    QCOMPARE(baffling->finish.lblFinish,
             QStringLiteral("You scored 43.\r\n\r\nSorry chap, but your score didn't make the top 5."));
    // The OK button and the name entry exclude each other: 43 is below the default limit of 150,
    // so no name is asked for.
    QVERIFY(baffling->finish.cmdOK && !baffling->finish.lblEnterName);
    QCOMPARE(env->sound.played, (std::vector<std::int32_t>{SoundApple, SoundBomb, SoundBomb}));
    QCOMPARE(env->pause.Slept(1500), 1);
    QCOMPARE(baffling->overlayPicture, lt::banks::Get("paopic", "Picture36"));
    QVERIFY(!baffling->overlayVisible);
    // The same balls again, and the bottom-left one of kind 3.
    QCOMPARE(baffling->board.PicBlue, blue);
    QCOMPARE(baffling->board.picBall(0).picture, blue);
    QVERIFY(AllEnabled(baffling->board, true));
  }

  void lostBafflingBoardWithNoBoardsLeftStandsStill() {
    baffling->BoardsLeft = 0;
    Draw(baffling->board, {"AB"});
    baffling->CellClick(0);  // a ball without a like neighbour: the end test still runs
    // With no board left to spend, the cells stay locked and the count stays at 0 instead of going
    // negative. No sound is played either, as nothing was removed.
    QVERIFY(AllEnabled(baffling->board, false));
    QCOMPARE(baffling->BoardResult, QStringLiteral("Lost!"));
    QCOMPARE(baffling->BoardsLeft, 0.0);
    QVERIFY(env->sound.played.empty());
    // New game is the way on, and its first move is an ordinary one.
    baffling->NewGame();
    QCOMPARE(baffling->BoardsLeft, 10.0);
    QCOMPARE(baffling->BoardResult, QStringLiteral("0"));
    QVERIFY(AllEnabled(baffling->board, true));
    // The click takes the two A balls and leaves the B balls of cells 1, 2 and 27 joined, so the
    // board is not over and the 3 points are all that changes.
    Draw(baffling->board, {"AAB", "CBB"});
    baffling->CellClick(25);
    QCOMPARE(baffling->BoardsLeft, 10.0);
    QCOMPARE(baffling->TotalScore, 3.0);
  }

  void finishTextComparesStrictly_data() {
    QTest::addColumn<QString>("stored");  // "5S", "-" for absent
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("hiScore");
    // The score must be greater than the stored one; equalling it is not enough.
    QTest::newRow("equal to the default") << "00150" << 150 << false;
    QTest::newRow("above the default") << "00150" << 151 << true;
    QTest::newRow("absent reads 150") << "-" << 151 << true;
    QTest::newRow("absent, lower") << "-" << 100 << false;
    // Text that is no number falls back to 150. The score of 150 shows this: had it been read as
    // 0, the result would be a high score.
    QTest::newRow("not a number reads 150") << "x1" << 150 << false;
  }
  void finishTextComparesStrictly() {
    QFETCH(QString, stored);
    QFETCH(int, score);
    QFETCH(bool, hiScore);
    balltest::ClearHiScores();
    // "-" leaves the entry out altogether, which is a different case from an entry that cannot be
    // read.
    if (stored != QStringLiteral("-")) lt::Env().settings->Write(QStringLiteral("HiScores"), QStringLiteral("5S"), stored);
    FinishPanel panel;
    WriteFinishText(panel, static_cast<std::int16_t>(score));
    QCOMPARE(panel.lblFinish.endsWith(QStringLiteral("You achieved a Hi Score, dude!")), hiScore);
    QCOMPARE(panel.lblEnterName, hiScore);
    QCOMPARE(panel.cmdOK, !hiScore);
  }

  void scoresStopAtTheLimit() {
    // Clearing the three A balls leaves a single B, so the board is lost. With a board left the
    // loss would reset BoardScore to 0 and hide the limit being tested.
    baffling->BoardsLeft = 0;
    baffling->BoardScore = 32765;
    Draw(baffling->board, {"AB", "AA"});
    baffling->CellClick(0);
    QCOMPARE(baffling->BoardScore, std::int16_t(32767));
    // The total receives the full 6 points of the group, not the 2 by which the capped board score
    // rose.
    QCOMPARE(baffling->TotalScore, 6.0);
    drop->lblCurrentScore = 32700;
    // The two B balls in row 1 remain as a pair, so the board goes on and the capped score can be
    // read after the move.
    Draw(drop->board, {"", "AAAAAAAAAAAAAC", "BB"});
    drop->CellClick(25);  // 13 balls: 91 points
    QCOMPARE(drop->lblCurrentScore, std::int16_t(32767));
    QCOMPARE(drop->Label4, QStringLiteral("32767"));
  }

  // --- The tile panel --------------------------------------------------------------------

  void themeDealsSpendBoards() {
    baffling->BoardsLeft = 1;
    baffling->tilePanelVisible = true;
    baffling->BB(3);
    const auto preview = baffling->previews[2];
    // A theme deal changes the three balls but keeps the empty cell's picture; only the random
    // tiles change that too.
    const lt::Picture blank = baffling->board.picBlank;
    baffling->ThemeDeal(3);
    QCOMPARE(baffling->BoardsLeft, 0.0);
    QVERIFY(!baffling->tilePanelVisible);
    QCOMPARE(baffling->board.picBlack, preview[0]);
    QCOMPARE(baffling->board.picGreen, preview[1]);
    QCOMPARE(baffling->board.PicBlue, preview[2]);
    QCOMPARE(baffling->board.picBlank, blank);
    QCOMPARE(env->sound.played, std::vector<std::int32_t>{SoundBomb});
    // With none left: only the panel closes.
    baffling->tilePanelVisible = true;
    const auto cells = Cells(baffling->board);
    baffling->ThemeDeal(3);
    // Neither kind of deal may touch a cell, play a sound or bring the count below 0 when no board
    // is left.
    baffling->RandomTilesDeal();
    QCOMPARE(Cells(baffling->board), cells);
    QCOMPARE(baffling->BoardsLeft, 0.0);
    QVERIFY(!baffling->tilePanelVisible);
    QCOMPARE(env->sound.played.size(), std::size_t(1));
  }

  void randomTilesChangeTheEmptyCell() {
    baffling->BoardsLeft = 1;
    baffling->BoardScore = 77;
    // ThemeNo 1 (0.0), empty cell 19 (0.99), then the table's theme 1.
    env->random.script = {0.0, 0.99};
    baffling->RandomTilesDeal();
    QCOMPARE(themes.ThemeNo, 1);
    QCOMPARE(baffling->board.picBlank, lt::banks::Get("paopic", "Picture32", 19));
    QCOMPARE(baffling->board.picBlack, lt::banks::Get("DSWU1PIC", "Image1", 4));
    QCOMPARE(baffling->BoardsLeft, 0.0);
    // The 77 points are dropped, since a deal starts the board's score afresh.
    QCOMPARE(baffling->BoardScore, std::int16_t(0));
    QVERIFY(!baffling->board.IsEmpty(0));
  }

  void previewsRefreshInTurn() {
    std::vector<int> refreshed;
    bafflingView->previewChanged = [&](int k) { refreshed.push_back(k); };
    QCOMPARE(baffling->PreviewTick, 1);
    // The round is twenty ticks long but has nineteen previews, so one tick refreshes nothing and
    // the counter is back at 1 afterwards.
    for (int tick = 0; tick < 20; ++tick) baffling->TimerTick();
    std::vector<int> all;
    for (int k = 1; k <= 19; ++k) all.push_back(k);
    QCOMPARE(refreshed, all);
    QCOMPARE(baffling->PreviewTick, 1);
  }

  void previewDraws_data() {
    QTest::addColumn<int>("k");
    // The script holds every draw in order. In the first row 0.0, 0.5 and 0.99 become pictures 1,
    // 4 and 6, as 1 + int(draw * 6) gives.
    QTest::addColumn<std::vector<double>>("draws");
    QTest::addColumn<QString>("pictures");
    QTest::newRow("BB1 variant 6") << 1 << std::vector<double>{0.99, 0.0, 0.5, 0.99} << "Form2 Image16 1|Image17 4|Image18 6";
    QTest::newRow("BB8 variant 1") << 8 << std::vector<double>{0.0, 0.2, 0.2, 0.2} << "PICform1 Image1 2|Image2 2|Image3 2";
    QTest::newRow("BB18 variant 3") << 18 << std::vector<double>{0.4, 0.0, 0.0, 0.0} << "Wfjmjwpic Image7 1|Image8 1|Image9 1";
    QTest::newRow("BB19 bounds") << 19 << std::vector<double>{0.0, 0.99, 0.99, 0.99, 0.5, 0.5} << "PYGOpic Image1 1|Image1 144|Image1 38";
  }
  void previewDraws() {
    QFETCH(int, k);
    QFETCH(std::vector<double>, draws);
    QFETCH(QString, pictures);
    env->random.script = draws;
    baffling->BB(k);
    const QStringList parts = pictures.split(QLatin1Char('|'));
    // Only the first part names the bank. Control and index are therefore taken from the end of
    // each part, which works with or without a bank in front.
    const std::string bank = parts[0].section(QLatin1Char(' '), 0, 0).toStdString();
    for (int j = 0; j < 3; ++j) {
      const QStringList p = parts[j].split(QLatin1Char(' '));
      const QString control = p[p.size() - 2];
      const int index = p.last().toInt();
      QCOMPARE(baffling->previews[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(j)],
               lt::banks::Get(bank, control.toStdString(), index));
    }
  }

  // --- The end of a board in the Large Drop game -----------------------------------------

  void lostLargeDropBoard() {
    drop->lblCurrentScore = 100;
    Draw(drop->board, {"", "", "", "", "", "", "", "", "ABABCA"});  // row 9 is out of sight
    // Cell 220 lies in row 9 and cell 50 alone in row 3, with empty cells around it. The click
    // removes nothing, yet the end test runs and finds the board lost.
    drop->board.SetCellPicture(220, drop->board.picGreen);
    drop->board.SetCellPicture(50, drop->board.picGreen);
    drop->CellClick(50);
    const lt::Picture lost = lt::banks::Get("pp2pic", "Picture3");
    // The picture of the lost board goes into cells 0 to 216 only, so the green ball in cell 220
    // must survive.
    for (int i = 0; i <= 216; ++i) QCOMPARE(drop->board.picBall(i).picture, lost);
    QCOMPARE(drop->board.picBall(220).picture, drop->board.picGreen);
    QVERIFY(AllEnabled(drop->board, false));
    // Losing does not take the score away; NewGame() does that below.
    QCOMPARE(drop->lblCurrentScore, std::int16_t(100));
    QVERIFY(drop->finish.picFinish);
    QCOMPARE(env->sound.played, std::vector<std::int32_t>{SoundBomb});
    // New game goes on from there.
    drop->Label7 = 2;
    drop->NewGame();
    QCOMPARE(env->sound.played, (std::vector<std::int32_t>{SoundBomb, SoundBomb}));
    QVERIFY(AllEnabled(drop->board, true));
    QCOMPARE(drop->lblCurrentScore, std::int16_t(0));
    QCOMPARE(drop->Label4, QStringLiteral("0"));
    QCOMPARE(drop->Label3, 0.0);
    // Credits are set to 5, not added to the 2 that were left.
    QCOMPARE(drop->Label7, 5.0);
    QCOMPARE(drop->Label8, QStringLiteral("5"));
  }

  void clearedLargeDropBoardShowsTheReward_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("d");
    // The draw picks the reward's number d. With three pictures 0.99 gives int(2.97) + 1 = 3, and
    // with 51 it gives int(50.49) + 1 = 51.
    QTest::newRow("kind 1") << 1 << 0.99 << 3;
    QTest::newRow("kind 3") << 3 << 0.0 << 1;
    QTest::newRow("kind 4") << 4 << 0.99 << 8;
    QTest::newRow("kind 5") << 5 << 0.5 << 5;
    QTest::newRow("kind 6") << 6 << 0.99 << 12;
    QTest::newRow("kind 7") << 7 << 0.5 << 3;
    QTest::newRow("kind 8") << 8 << 0.99 << 51;
  }
  void clearedLargeDropBoardShowsTheReward() {
    QFETCH(int, kind);
    QFETCH(double, draw);
    QFETCH(int, d);
    drop->ThemeKind = kind;
    drop->lblCurrentScore = 1000;
    drop->Label4 = QStringLiteral("1000");
    drop->Label7 = 5;
    Draw(drop->board, {"AA"});
    std::vector<lt::Picture> atSleep;
    // The reward is gone once the next board is dealt, so the cells are copied while the game
    // paints, before its pause of 3000.
    dropView->paintNow = [&] { atSleep = Cells(drop->board); };
    env->random.script = {draw};
    drop->CellClick(1);
    const ThemeKindSpec& spec = ThemeKindOf(kind);
    const lt::Picture reward = lt::banks::Get(spec.bank, spec.rewards, d);
    QCOMPARE(atSleep.size(), std::size_t(225));
    for (int i = 0; i <= 216; ++i) QCOMPARE(atSleep[static_cast<std::size_t>(i)], reward);
    QCOMPARE(env->pause.Slept(3000), 1);
    // 1000 points plus 3 for the pair and 500 for the cleared board. Unlike the Baffling game's
    // board score, this one carries on to the next board.
    QCOMPARE(drop->lblCurrentScore, std::int16_t(1503));
    QCOMPARE(drop->Label4, QStringLiteral("1003"));  // lags by 500 until the next click on a ball
    QCOMPARE(drop->Label3, 1.0);
    QCOMPARE(drop->Label7, 6.0);
    QCOMPARE(drop->Label8, QStringLiteral("6"));
    QCOMPARE(env->sound.played, (std::vector<std::int32_t>{SoundApple, SoundWin}));
    QVERIFY(AllEnabled(drop->board, true) && !drop->board.IsEmpty(0));
    QVERIFY(drop->finish.lblFinish.startsWith(QStringLiteral("You scored 1503.")));
  }

  void creditsHaveNoUpperLimit() {
    for (int board = 1; board <= 3; ++board) {
      Draw(drop->board, {"AA"});
      drop->CellClick(0);
      // Each cleared board adds one to the starting 5, giving 6, 7 and 8.
      QCOMPARE(drop->Label7, 5.0 + board);
    }
  }

  void themeButtons_data() {
    QTest::addColumn<int>("kind");
    for (int k : LargeDropGame::kDrawnKinds) QTest::addRow("kind %d", k) << k;
  }
  void themeButtons() {
    QFETCH(int, kind);
    drop->Label7 = 1;
    drop->lblCurrentScore = 42;
    drop->Label4 = QStringLiteral("42");
    drop->Label3 = 2;
    // A theme button must also work on a locked board: its deal enables every cell again.
    drop->board.LockCells();  // as after a lost board
    drop->themePanelVisible = true;
    // Repeating draws are drawn again.
    env->random.script = {0.5, 0.5, 0.5, 0.0, 0.5, 0.0, 0.99};
    drop->ThemeButton(kind);
    QCOMPARE(env->sound.played, std::vector<std::int32_t>{SoundBomb});
    QCOMPARE(drop->Label7, 0.0);
    QCOMPARE(drop->Label8, QStringLiteral("0"));
    QCOMPARE(drop->ThemeKind, kind);
    const ThemeKindSpec& spec = ThemeKindOf(kind);
    const auto allowed = ArrayOf(spec, spec.balls, spec.count);
    const std::set<lt::Picture> three{drop->board.picBlack, drop->board.picGreen, drop->board.PicBlue};
    QCOMPARE(three.size(), std::size_t(3));
    for (const lt::Picture& p : three) QVERIFY(allowed.count(p));
    QVERIFY(AllEnabled(drop->board, true));
    QCOMPARE(drop->lblCurrentScore, std::int16_t(42));
    QCOMPARE(drop->Label4, QStringLiteral("42"));
    QCOMPARE(drop->Label3, 2.0);
    // The panel stays open after the deal, while the Baffling game closes its tile panel.
    QVERIFY(drop->themePanelVisible);
    // No credit left: nothing at all.
    const auto cells = Cells(drop->board);
    drop->ThemeButton(kind);
    QCOMPARE(env->sound.played.size(), std::size_t(1));
    QCOMPARE(Cells(drop->board), cells);
    QCOMPARE(drop->Label7, 0.0);
  }

  void randomThemeKindIsNeverTheEmptyKind() {
    std::set<int> kinds;
    for (int n = 0; n < 100; ++n) {
      // Only the first number is fixed, and it steps from 0.00 to 0.99 to reach the whole range of
      // kinds. Kind 2 must not turn up.
      env->random.script.assign(1, n / 100.0);
      drop->BMHR();
      kinds.insert(drop->ThemeKind);
      const std::set<lt::Picture> three{drop->board.Picture1[0], drop->board.Picture2[0], drop->board.Picture3[0]};
      QCOMPARE(three.size(), std::size_t(3));
    }
    QCOMPARE(kinds, (std::set<int>{1, 3, 4, 5, 6, 7, 8}));
  }

  void loadDealsTenIntroBoards() {
    LargeDropGame game(*dropView);
    // init() has already loaded two games on these services, so the passes must start from zero
    // for this one.
    env->pause = {};
    game.Load();
    QCOMPARE(game.Label7, 5.0);
    QCOMPARE(game.Label3, 0.0);
    QCOMPARE(game.Label4, QStringLiteral("0"));
    QCOMPARE(game.lblCurrentScore, std::int16_t(0));
    QCOMPARE(game.board.Deals().Now(), std::uint64_t(11));  // the layout and ten deals
    // One pass and then two for each of the ten deals fit this total of 21.
    QCOMPARE(env->pause.passes, 1 + 10 + 10);
    QVERIFY(AllEnabled(game.board, true));
  }

  // --- Sequences cut short ---------------------------------------------------------------

  void exitDuringTheIntroDealsStopsThem() {
    LargeDropGame game(*dropView);
    env->pause = {};
    env->pause.atPass = 5;
    env->pause.handler = [&] { game.Unloaded(); };
    game.Load();
    QCOMPARE(env->pause.passes, 5);
    // The fifth pass falls within the second deal, so the count stops at 3: one for the layout and
    // two deals.
    QCOMPARE(game.board.Deals().Now(), std::uint64_t(1 + 2));
  }

  void aDealDuringAMoveStopsTheMove_data() {
    QTest::addColumn<int>("what");
    QTest::newRow("paopao: New game") << 0;
    QTest::newRow("paopao: theme button") << 1;
    QTest::newRow("paopao: random tiles") << 2;
    QTest::newRow("PAOpao2: New game") << 3;
    QTest::newRow("PAOpao2: theme button") << 4;
  }
  void aDealDuringAMoveStopsTheMove() {
    QFETCH(int, what);
    // Cases 0 to 2 act on the Baffling game, 3 and 4 on Large Drop.
    BallGame& game = what < 3 ? static_cast<BallGame&>(*baffling) : *drop;
    drop->lblCurrentScore = 100;
    drop->Label4 = QStringLiteral("100");
    Draw(game.board, {"C", "B", "A", "A"});
    std::vector<lt::Picture> dealt;
    env->pause.atPass = 1;  // the first one-cell fall
    // Runs inside the pause, while CellClick() is still on the stack. The snapshot taken at its
    // end shows what the interrupted move must leave alone once control returns to it.
    env->pause.handler = [&] {
      switch (what) {
        case 0: baffling->NewGame(); break;
        case 1: baffling->ThemeDeal(5); break;
        case 2: baffling->RandomTilesDeal(); break;
        case 3: drop->NewGame(); break;
        default: drop->ThemeButton(6); break;
      }
      dealt = Cells(game.board);
    };
    game.CellClick(0);
    QCOMPARE(Cells(game.board), dealt);
    // No second pass: the move gives up at the first pause after which it finds a new deal.
    QCOMPARE(env->pause.passes, 1);
    // The move that stopped still shows the score as it stands.
    QCOMPARE(drop->Label4, QString::number(drop->lblCurrentScore));
  }

  // After Unloaded() the move stops where it is and sets no further cell. The label stays at "0",
  // without the 3 points for the pair.
  void exitDuringAMoveStopsIt() {
    Draw(drop->board, {"C", "B", "A", "A"});
    env->pause.atPass = 1;
    std::vector<lt::Picture> left;
    env->pause.handler = [&] {
      drop->Unloaded();
      left = Cells(drop->board);
    };
    drop->CellClick(0);
    QCOMPARE(Cells(drop->board), left);
    QCOMPARE(env->pause.passes, 1);
    QCOMPARE(drop->Label4, QStringLiteral("0"));
  }

  // Hiding the window differs from unloading: the move runs to its end, only without further
  // pauses. B and C still land in cells 0 and 25.
  void backDuringAMoveLetsItFinishAtOnce() {
    bool shown = true;
    bafflingView->showing = [&] { return shown; };
    baffling->BoardsLeft = 0;
    Draw(baffling->board, {"C", "B", "A", "AB"});
    env->pause.atPass = 1;
    env->pause.handler = [&] {
      baffling->Back();
      shown = false;
    };
    baffling->CellClick(0);
    QCOMPARE(env->pause.passes, 1);
    QCOMPARE(Text(baffling->board, 2), (std::vector<std::string>{"C" + std::string(24, '.'), "BB" + std::string(23, '.')}));
    QVERIFY(!baffling->timerEnabled);
  }

  void aThemeDealDuringTheMosaicKeepsTheClearedBoardsCredit() {
    baffling->BoardsLeft = 4;
    Draw(baffling->board, {"AA"});
    // 24 * 24 = 576 passes close the columns of the emptied board, so pass 581 is the fifth of the
    // mosaic.
    env->pause.atPass = 24 * 24 + 5;  // after the closing passes, in the mosaic
    std::vector<lt::Picture> dealt;
    env->pause.handler = [&] {
      baffling->BB(2);
      baffling->ThemeDeal(2);
      dealt = Cells(baffling->board);
    };
    baffling->CellClick(0);
    QVERIFY(!dealt.empty());
    // The cleared board would normally bring a deal of its own. It must not replace the one made
    // during the mosaic.
    QCOMPARE(Cells(baffling->board), dealt);
    QVERIFY(!baffling->overlayVisible);
    QCOMPARE(baffling->BoardsLeft, 4.0);  // one spent on the deal, one earned by the board
    QCOMPARE(baffling->BoardsCleared, 1.0);
    QCOMPARE(baffling->BoardResult, QStringLiteral("WIN!"));
    // The next click on the new board is an ordinary move, not a lost board.
    Draw(baffling->board, {"AAB", "CBB"});
    baffling->CellClick(25);
    QCOMPARE(baffling->BoardsLeft, 4.0);
    QVERIFY(AllEnabled(baffling->board, true));
    // A New game during the mosaic starts a new run: the cleared board earns it nothing.
    Draw(baffling->board, {"AA"});
    // Passes are counted from the last reset, so without this the chosen pass would already be
    // behind.
    env->pause = {};
    env->pause.atPass = 24 * 24 + 5;
    env->pause.handler = [&] { baffling->NewGame(); };
    baffling->CellClick(0);
    QCOMPARE(baffling->BoardsLeft, 10.0);
    QCOMPARE(baffling->BoardsCleared, 0.0);
    QCOMPARE(baffling->BoardResult, QStringLiteral("0"));
  }

  void aNestedMoveEndsTheBoardOnce() {
    baffling->BoardsLeft = 0;
    // Cells 50 and 75 are the first group, with a B above them. The C balls in cells 23, 24 and 49
    // are the second.
    Draw(baffling->board, {"", "", "B", "A", "A", std::string(24, '.') + "C", std::string(23, '.') + "CC"});
    // While the first group falls, the last other group is removed.
    env->pause.atPass = 1;
    env->pause.handler = [&] { baffling->CellClick(23); };
    baffling->CellClick(50);
    QCOMPARE(baffling->BoardResult, QStringLiteral("Lost!"));
    QVERIFY(AllEnabled(baffling->board, false));
    // 3 points for the pair and 6 for the three C balls, each counted once although one move ran
    // inside the other. Only the B is left, so the board is lost.
    QCOMPARE(baffling->TotalScore, 9.0);
    QCOMPARE(env->sound.played, (std::vector<std::int32_t>{SoundApple, SoundApple}));
  }
};

// The pictures from the banks are pixmaps, which need the GUI application that this main creates.
QTEST_MAIN(BallsGamesTest)
#include "test_balls_games.moc"
