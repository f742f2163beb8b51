// Window drag, picture buttons, centring and the window lifecycle, on real views under the
// offscreen platform.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "common/caption.h"
#include "common/twips.h"
#include "common/widgets.h"
#include "common/window.h"

using namespace lt;

namespace {

Picture Solid(QColor c, int w = 20, int h = 10) {
  QPixmap p(w, h);
  p.fill(c);
  return std::make_shared<const QPixmap>(p);
}

class TestWindow final : public Window {
 public:
  TestWindow() : Window(QStringLiteral("test"), 6000, 4500) {}
  PictureButton* button = nullptr;
  QTimer* timer = nullptr;
  int loads = 0;
  int clicks = 0;
  int keptState = 0;  // a window variable: survives unloads

 protected:
  void BuildControls(WindowView& view) override {
    button = new PictureButton(&view, released, pressed);
    button->PlaceTwips(1500, 1500);
    QObject::connect(button, &PictureBox::clicked, [this] { ++clicks; });
    timer = new QTimer(&view);
  }
  void Load() override { ++loads; }
  void ControlsDestroyed() override {
    button = nullptr;
    timer = nullptr;
  }

 public:
  Picture released = Solid(Qt::green);
  Picture pressed = Solid(Qt::red);
};

// Its load shows it, then hides it again.
class HidingWindow final : public Window {
 public:
  HidingWindow() : Window(QStringLiteral("hiding"), 3000, 3000) {}

 protected:
  void BuildControls(WindowView&) override {}
  void Load() override {
    View()->show();
    Hide();
  }
};

void Send(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

class ConventionsTest : public QObject {
  Q_OBJECT

 private slots:
  void twipsRoundToNearestPixel_data() {
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("exact") << 12000.0 << 800;
    QTest::newRow("round down") << 5627.0 << 375;
    QTest::newRow("round up") << 5628.0 << 375;
    QTest::newRow("half up") << 22.5 << 2;
    QTest::newRow("negative") << -420.0 << -28;
  }
  void twipsRoundToNearestPixel() {
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(Px(twips), pixels);
  }

  // A press with the given button at (30, 40) on the background, a move of the pointer by
  // (100, 50), then the release of the given button: where does the window end up?
  void dragFollowsOnlyALeftPress_data() {
    QTest::addColumn<int>("pressButton");
    QTest::addColumn<int>("releaseButton");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::LeftButton) << true;
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::RightButton) << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::MiddleButton) << false;
  }
  void dragFollowsOnlyALeftPress() {
    QFETCH(int, pressButton);
    QFETCH(int, releaseButton);
    QFETCH(bool, moves);
    TestWindow window;
    window.MoveTwips(1500, 1500);  // (100, 100) px
    window.Show();
    WindowView* view = window.View();
    const QPoint start = view->pos();
    QCursor::setPos(start + QPoint(30, 40));
    Send(view, QEvent::MouseButtonPress, {30, 40}, Qt::MouseButton(pressButton), Qt::MouseButton(pressButton));
    QCOMPARE(window.Dragging, moves);
    QCOMPARE(QWidget::mouseGrabber(), moves ? view : nullptr);  // a drag captures the mouse
    if (moves) {
      QCOMPARE(window.DragOffsetX, 450.0f);  // the press position, in twips
      QCOMPARE(window.DragOffsetY, 600.0f);
    }
    QCursor::setPos(start + QPoint(130, 90));
    Send(view, QEvent::MouseMove, {130, 90}, Qt::NoButton, Qt::MouseButton(pressButton));
    QCOMPARE(view->pos(), moves ? start + QPoint(100, 50) : start);
    Send(view, QEvent::MouseButtonRelease, {130, 90}, Qt::MouseButton(releaseButton), Qt::NoButton);
    QVERIFY(!window.Dragging);
    // Nothing holds the mouse after the release, or every later click would go to the
    // window's background.
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
  }

  void releasingAnotherButtonEndsTheDrag() {
    TestWindow window;
    window.Show();
    WindowView* view = window.View();
    const QPoint start = view->pos();
    QCursor::setPos(start + QPoint(10, 10));
    Send(view, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    Send(view, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    Send(view, QEvent::MouseButtonRelease, {10, 10}, Qt::RightButton, Qt::LeftButton);
    QVERIFY(!window.Dragging);
    // Moving on with the left button still held does not move the window.
    QCursor::setPos(start + QPoint(80, 80));
    Send(view, QEvent::MouseMove, {80, 80}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(view->pos(), start);
  }

  // A window unloaded in the middle of a drag: the next load does not follow the pointer
  // until a new left press, and nothing holds the mouse meanwhile.
  void anUnloadEndsTheDragUnderWay() {
    TestWindow window;
    window.Show();
    const QPoint start = window.View()->pos();
    QCursor::setPos(start + QPoint(30, 40));
    Send(window.View(), QEvent::MouseButtonPress, {30, 40}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(window.Dragging);
    window.Unload();
    QVERIFY(!window.Dragging);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    window.Show();
    QCursor::setPos(start + QPoint(130, 90));
    Send(window.View(), QEvent::MouseMove, {130, 90}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(window.View()->pos(), start);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void aPressOnAButtonNeverDragsTheWindow() {
    TestWindow window;
    window.Show();
    Send(window.button, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!window.Dragging);
    Send(window.button, QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
    window.button->setEnabled(false);
    Send(window.button, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!window.Dragging);
  }

  // Which face shows while held and after the release, and whether the action ran.
  void buttonFaces_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releaseInside");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressedFaceWhileHeld");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left, released inside") << int(Qt::LeftButton) << true << true << true << 1;
    QTest::newRow("left, released outside") << int(Qt::LeftButton) << false << true << true << 0;
    QTest::newRow("right") << int(Qt::RightButton) << true << true << true << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << true << true << true << 0;
    QTest::newRow("disabled") << int(Qt::LeftButton) << true << false << false << 0;
  }
  void buttonFaces() {
    QFETCH(int, button);
    QFETCH(bool, releaseInside);
    QFETCH(bool, enabled);
    QFETCH(bool, pressedFaceWhileHeld);
    QFETCH(int, clicks);
    TestWindow window;
    window.Show();
    PictureButton* b = window.button;
    b->setEnabled(enabled);
    QTest::mousePress(b, Qt::MouseButton(button), {}, QPoint(3, 3));
    QVERIFY(SamePicture(b->GetPicture(), pressedFaceWhileHeld ? window.pressed : window.released));
    QTest::mouseRelease(b, Qt::MouseButton(button), {}, releaseInside ? QPoint(3, 3) : QPoint(200, 200));
    QVERIFY(SamePicture(b->GetPicture(), window.released));
    QCOMPARE(window.clicks, clicks);
  }

  void buttonsShareTheFaceObject() {
    TestWindow window;
    window.Show();
    QTest::mousePress(window.button, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(window.button->GetPicture().get(), window.pressed.get());
  }

  // One cursor is made for each picture and hot spot, and every control given them shares it;
  // another hot spot or another picture is a cursor of its own.
  void buttonCursorsAreSharedPerPictureAndHotSpot() {
    const Picture hand = Solid(Qt::white, 32, 32);
    const Picture other = Solid(Qt::blue, 32, 32);
    QWidget parent;
    QWidget a(&parent), b(&parent), corner(&parent), blue(&parent);
    ButtonCursor(&a, hand);
    ButtonCursor(&b, hand);
    ButtonCursor(&corner, hand, 0, 0);
    ButtonCursor(&blue, other);
    QCOMPARE(a.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(a.cursor().bitmap().cacheKey(), b.cursor().bitmap().cacheKey());
    QCOMPARE(b.cursor().hotSpot(), QPoint(5, 0));
    QCOMPARE(corner.cursor().hotSpot(), QPoint(0, 0));
    QCOMPARE(a.cursor().pixmap().toImage(), hand->toImage());
    QCOMPARE(blue.cursor().pixmap().toImage(), other->toImage());
  }

  // A sequence that started in one load is not still loaded in the next one.
  void aReloadEndsTheSequencesOfTheLoadBefore() {
    TestWindow window;
    window.Show();
    const auto first = window.Serial();
    QVERIFY(window.StillLoaded(first));
    window.Unload();
    window.Show();
    QVERIFY(window.IsLoaded());
    QVERIFY(!window.StillLoaded(first));
    const auto second = window.Serial();
    QVERIFY(window.StillLoaded(second));
    window.Hide();
    QVERIFY(window.StillLoaded(second));  // hiding keeps the load
  }

  void unloadKeepsStateAndRebuildsControls() {
    TestWindow window;
    window.Show();
    window.timer->start(1000);
    QPointer<QTimer> timer = window.timer;
    const quint64 serial = window.Serial();
    window.keptState = 7;
    window.Unload();
    QVERIFY(!window.IsLoaded());
    QVERIFY(!window.StillLoaded(serial));
    QVERIFY(!timer || !timer->isActive());  // the timer stops with the unload
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!timer);
    window.Show();
    QCOMPARE(window.loads, 2);
    QCOMPARE(window.keptState, 7);
    QVERIFY(window.button != nullptr);
    QVERIFY(!window.timer->isActive());
  }

  void hideKeepsTheControls() {
    TestWindow window;
    window.Show();
    PictureButton* before = window.button;
    window.Hide();
    window.Show();
    QCOMPARE(window.loads, 1);
    QCOMPARE(window.button, before);
  }

  // A load event that hides its window (the player left while it let events run) is not
  // undone by the show that loaded it.
  void aWindowHiddenByItsLoadStaysHidden() {
    HidingWindow window;
    window.Show();
    QVERIFY(window.IsLoaded());
    QVERIFY(!window.IsVisible());
    window.Show();
    QVERIFY(window.IsVisible());
  }

  // A window hidden in the middle of a drag (a close request with the button held) keeps no
  // grab: the player's next clicks reach the window that is shown.
  void hidingEndsADrag() {
    TestWindow window;
    window.Show();
    WindowView* view = window.View();
    QCursor::setPos(view->mapToGlobal(QPoint(10, 10)));
    Send(view, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(window.Dragging);
    QCOMPARE(QWidget::mouseGrabber(), static_cast<QWidget*>(view));
    window.Hide();
    QVERIFY(!window.Dragging);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    window.Show();
    QCOMPARE(window.loads, 1);
  }

  void centreOnScreenKeepsTwipFractions() {
    TestWindow window;
    CentreOnScreen(window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(window.LeftTwips(), screen.width() * 15.0 / 2 - 3000);
    QCOMPARE(window.TopTwips(), screen.height() * 15.0 / 2 - 2250);
  }

  void captionNumbers_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "42" << 42.0;
    QTest::newRow("leading blank") << " 7" << 7.0;
    QTest::newRow("trailing text") << "12 boards" << 12.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("no number") << "Label7" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("five digits") << "00150" << 150.0;
  }
  void captionNumbers() {
    QFETCH(QString, caption);
    QFETCH(double, value);
    QCOMPARE(CaptionNumber(caption), value);
  }
};

QTEST_MAIN(ConventionsTest)
#include "test_conventions.moc"
