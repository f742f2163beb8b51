// The two ball windows, headless: layout, clicks on cells through the board container, the
// overlays in front of the board, the counters in captions, Back that only hides, exit that
// unloads (also in the middle of the intro deals), the tile panel and the theme panel.
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "balls/baffling_window.h"
#include "balls/large_drop_window.h"
#include "common/twips.h"
#include "tests/balls/ball_helpers.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/recording_asker.h"

using namespace lt::balls;
using balltest::Draw;

namespace {

void Click(QWidget* w, QPoint at = {}) {
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
}

// The cell's centre in the coordinates of the window's view.
QPoint CellCentre(BoardView* board, int index) {
  return board->mapTo(board->window(), board->CellRect(index).center());
}

}  // namespace

class BallsWindowsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<lt::testing::FakeServices> env;
  ThemeState themes;
  lt::WindowNavigator navigator;  // no launcher: the way back shows nothing

 private slots:
  void init() {
    balltest::ClearHiScores();
    env = std::make_unique<lt::testing::FakeServices>();
  }
  void cleanup() { env.reset(); }

  void bafflingLayoutAndAMove() {
    PaopaoWindow w(navigator, themes);
    w.Show();
    QVERIFY(w.IsVisible());
    QCOMPARE(w.View()->size(), QSize(637, 536));
    QVERIFY(w.ui()->Timer1->isActive());
    QCOMPARE(w.ui()->Timer1->interval(), 150);
    QCOMPARE(w.ui()->Label5->text(), QStringLiteral("10"));
    // Every column and row of the board lies within the frame; cell 424 at its top right.
    QWidget* frame = w.ui()->picMain->parentWidget();
    QCOMPARE(w.ui()->picMain->CellRect(0).topLeft(), QPoint(28, 368));
    for (int i : {0, 24, 400, 424}) {
      const QPoint c = w.ui()->picMain->mapTo(frame, w.ui()->picMain->CellRect(i).center());
      QVERIFY2(frame->rect().contains(c), qPrintable(QString::number(i)));
    }
    // Picture5: an empty 1800 x 225 box in picMain, hidden; HidePicture5 hides it again.
    lt::PictureBox* picture5 = w.ui()->Picture5;
    QCOMPARE(picture5->parentWidget(), static_cast<QWidget*>(w.ui()->picMain));
    QCOMPARE(picture5->size(), QSize(120, 15));
    QVERIFY(!picture5->isVisible());
    picture5->show();
    w.Game().HidePicture5();
    QVERIFY(!picture5->isVisible());
    // A click on a cell is a move.
    BafflingGame& game = w.Game();
    Draw(game.board, {"BB", "AAC"});
    QCOMPARE(w.View()->childAt(CellCentre(w.ui()->picMain, 1)), static_cast<QWidget*>(w.ui()->picMain));
    Click(w.ui()->picMain, w.ui()->picMain->CellRect(1).center());
    QCOMPARE(game.TotalScore, 3.0);
    QCOMPARE(w.ui()->Label2->text(), QStringLiteral("3"));
    QVERIFY(game.GameInProgress);
    // The last pair goes and one ball is left: the lost board is dealt again, and the label
    // shows the board it cost at once.
    Click(w.ui()->picMain, w.ui()->picMain->CellRect(0).center());
    QCOMPARE(game.BoardsLeft, 9.0);
    QCOMPARE(w.ui()->Label5->text(), QStringLiteral("9"));
    // The overlay shown by Image21 takes the clicks over the board.
    Click(w.ui()->Image21);
    QVERIFY(w.ui()->Picture29->isVisible());
    QWidget* top = w.View()->childAt(CellCentre(w.ui()->picMain, 200));
    QCOMPARE(top, static_cast<QWidget*>(w.ui()->Picture29));
    Click(w.ui()->Image20);
    QVERIFY(!w.ui()->Picture29->isVisible());
    QCOMPARE(env->sound.played.back(), std::int32_t(lt::SoundBomb));
  }

  void backOnlyHides() {
    PaopaoWindow w(navigator, themes);
    w.Show();
    const quint64 serial = w.Serial();
    std::vector<lt::Picture> cells;
    for (int i = 0; i < w.Game().board.CellCount(); ++i) cells.push_back(w.Game().board.picBall(i).picture);
    Click(w.ui()->Picture36);
    QVERIFY(w.ui()->Picture35->isVisible());
    Click(w.ui()->Picture8);
    QVERIFY(!w.IsVisible());
    QVERIFY(w.IsLoaded());
    QVERIFY(!w.ui()->Timer1->isActive());
    w.Show();
    QCOMPARE(w.Serial(), serial);  // no second load
    QVERIFY(w.ui()->Picture35->isVisible());
    QVERIFY(!w.ui()->Timer1->isActive());
    for (int i = 0; i < w.Game().board.CellCount(); ++i) QCOMPARE(w.Game().board.picBall(i).picture, cells[static_cast<std::size_t>(i)]);
    Click(w.ui()->Picture7);  // New game starts the previews again and closes the panel
    QVERIFY(w.ui()->Timer1->isActive());
    QVERIFY(!w.ui()->Picture35->isVisible());
  }

  // Back in the event pass of the first load, before the first deal: the window stays
  // hidden and its previews stopped, and the board is dealt all the same.
  void backDuringTheFirstLoad() {
    PaopaoWindow w(navigator, themes);
    env->pause.atPass = 1;
    env->pause.handler = [&] { Click(w.ui()->Picture8); };
    w.Show();
    QCOMPARE(env->pause.passes, 1);
    QVERIFY(w.IsLoaded());
    QVERIFY(!w.IsVisible());
    QVERIFY(!w.Game().timerEnabled);
    QVERIFY(!w.ui()->Timer1->isActive());
    QVERIFY(!w.Game().board.IsEmpty(0));
    w.Show();  // the next visit: only New game starts the previews
    QVERIFY(w.IsVisible());
    QVERIFY(!w.ui()->Timer1->isActive());
  }

  void tilePanelDeals() {
    PaopaoWindow w(navigator, themes);
    w.Show();
    w.Game().BB(4);
    for (std::size_t j = 0; j < 3; ++j) QCOMPARE(w.ui()->previewImages[3][j]->GetPicture(), w.Game().previews[3][j]);
    Click(w.ui()->Picture36);
    Click(w.ui()->themeButtons[3]);
    QVERIFY(!w.ui()->Picture35->isVisible());
    QCOMPARE(w.ui()->Label5->text(), QStringLiteral("9"));
    QCOMPARE(w.Game().board.picBlack, w.Game().previews[3][0]);
    Click(w.ui()->Picture36);
    Click(w.ui()->Picture9);
    QCOMPARE(w.ui()->Label5->text(), QStringLiteral("8"));
    Click(w.ui()->Picture36);
    Click(w.ui()->Picture33);
    QVERIFY(!w.ui()->Picture35->isVisible());
  }

  void inertLabelsTakeThePress() {
    PaopaoWindow w(navigator, themes);
    w.Show();
    QTest::mousePress(w.ui()->Label9, Qt::LeftButton);
    QVERIFY(!w.Dragging);
    QTest::mouseRelease(w.ui()->Label9, Qt::LeftButton);
    QVERIFY(w.ui()->Label10->isVisible());
    QVERIFY(!w.ui()->Label11->isVisible());
    Click(w.ui()->Label10);
    QVERIFY(w.ui()->Label11->isVisible());
  }

  void confirmTileChange_data() {
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("changed");
    QTest::newRow("no board in play: no question") << false << false << false << true;
    QTest::newRow("board in play, Yes") << true << true << true << true;
    QTest::newRow("board in play, No") << true << false << true << false;
  }
  void confirmTileChange() {
    QFETCH(bool, inProgress);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    QFETCH(bool, changed);
    lt::testing::RecordingAsker asker;
    asker.answer = yes;
    PaopaoWindow w(navigator, themes, asker);
    w.Show();
    BafflingGame& game = w.Game();
    BallBoard& board = game.board;
    // Templates that are not those of the board in play.
    const std::array<lt::Picture, 4> before{board.picBlack, board.picGreen, board.PicBlue, board.picBlank};
    board.Picture1[1] = std::make_shared<const QPixmap>();
    board.Picture2[1] = std::make_shared<const QPixmap>();
    board.Picture3[1] = std::make_shared<const QPixmap>();
    game.GameInProgress = inProgress;
    game.ConfirmTileChange();
    QCOMPARE(asker.asked.size(), std::size_t(asked));
    if (asked) {
      const lt::Question& q = asker.asked[0];
      QCOMPARE(q.text, QStringLiteral("This game must be abandoned to change the tiles.\n\nDo you want to abandon this game?"));
      QCOMPARE(q.title, QStringLiteral("Lustran Tumbrix"));
      QCOMPARE(q.icon, lt::Question::Icon::Warning);
      QCOMPARE(asker.parents[0], static_cast<QWidget*>(w.View()));
    }
    const std::array<lt::Picture, 4> after{board.picBlack, board.picGreen, board.PicBlue, board.picBlank};
    const std::array<lt::Picture, 4> taken{board.Picture1[1], board.Picture2[1], board.Picture3[1], game.Picture4};
    QCOMPARE(after, changed ? taken : before);
    QCOMPARE(game.GameInProgress, !changed);
  }

  void largeDropLayoutAndPanel() {
    Paopao2Window w(navigator);
    w.Show();
    QCOMPARE(w.View()->size(), QSize(1003, 693));
    QCOMPARE(w.ui()->Label7->text(), QStringLiteral("5"));
    QCOMPARE(w.ui()->Label8->text(), QStringLiteral("5"));
    QCOMPARE(w.ui()->Label3->text(), QStringLiteral("0"));
    QCOMPARE(w.ui()->Label4->text(), QStringLiteral("0"));
    QVERIFY(w.ui()->Timer1->isActive());
    // Columns 1 to 14 and rows 1 to 6 are seen whole, column 16 and row 8 not at all.
    const QRect frame = w.ui()->Picture6->rect();
    auto inFrame = [&](int cell) {
      const QRect r = w.ui()->picMain->CellRect(cell);
      return QRect(w.ui()->picMain->mapTo(w.ui()->Picture6, r.topLeft()), r.size());
    };
    QVERIFY(frame.contains(inFrame(0)));
    QVERIFY(frame.contains(inFrame(13 + 5 * 25)));
    QVERIFY(frame.intersects(inFrame(14)) && !frame.contains(inFrame(14)));
    QVERIFY(!frame.intersects(inFrame(15)));
    QVERIFY(!frame.intersects(inFrame(7 * 25)));
    // The theme panel and a theme button.
    Click(w.ui()->Picture8);
    QVERIFY(w.ui()->Picture9->isVisible());
    Click(w.ui()->themeButtons[2]);
    QCOMPARE(w.Game().ThemeKind, 4);
    QCOMPARE(w.ui()->Label7->text(), QStringLiteral("4"));
    QCOMPARE(w.ui()->Label8->text(), QStringLiteral("4"));
    QVERIFY(w.ui()->Picture9->isVisible());
    const std::size_t sounds = env->sound.played.size();
    Click(w.ui()->Picture14);
    QVERIFY(!w.ui()->Picture9->isVisible());
    QCOMPARE(env->sound.played.size(), sounds + 1);
    QCOMPARE(env->sound.played.back(), std::int32_t(lt::SoundBomb));
    // A move through the board container.
    Draw(w.Game().board, {"C", "AAB"});
    Click(w.ui()->picMain, w.ui()->picMain->CellRect(0).center());
    QCOMPARE(w.ui()->Label4->text(), QStringLiteral("3"));
  }

  void exitUnloadsAndTheNextOpeningStartsAfresh() {
    Paopao2Window w(navigator);
    w.Show();
    Click(w.ui()->Picture8);
    Click(w.ui()->themeButtons[0]);
    QCOMPARE(w.Game().Label7, 4.0);
    Click(w.ui()->Picture7);
    QVERIFY(!w.IsLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.Show();
    QCOMPARE(w.ui()->Label7->text(), QStringLiteral("5"));
    QVERIFY(!w.ui()->Picture9->isVisible());
    QCOMPARE(w.Game().lblCurrentScore, std::int16_t(0));
  }

  void exitDuringAMoveDestroysNothingInUse() {
    Paopao2Window w(navigator);
    w.Show();
    Draw(w.Game().board, {"C", "B", "A", "A"});
    // The exit is clicked while the first ball falls, and the pause lets the window's
    // deferred deletion run before the move goes on.
    env->pause.atPass = env->pause.passes + 1;
    env->pause.handler = [&] {
      Click(w.ui()->Picture7);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    };
    QPointer<BoardView> board = w.ui()->picMain;
    Click(w.ui()->picMain, w.ui()->picMain->CellRect(0).center());
    QVERIFY(!w.IsLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(board.isNull());
  }

  void exitDuringTheIntroDeals() {
    Paopao2Window w(navigator);
    env->pause.atPass = 4;
    env->pause.handler = [&] { Click(w.ui()->Picture7); };
    w.Show();
    QVERIFY(!w.IsLoaded());
    QCOMPARE(env->pause.passes, 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

QTEST_MAIN(BallsWindowsTest)
#include "test_balls_windows.moc"
