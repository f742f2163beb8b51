/*
 * Shows a ball board and turns mouse input into moves. BoardView keeps no copy of the cells:
 * painting, hit testing and repaint requests all read the game's board and share CellRect, so what
 * is drawn and what can be clicked agree. A press remembers a cell, and a release over the same
 * cell hands it to CellClick. PaoButton and OnClick attach actions to other controls, tied to the
 * lifetime of the control.
 */
#include "balls/ball_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "common/imagebank.h"
#include "common/twips.h"

namespace lt::balls {

namespace {

constexpr int kBorder = 1;

// Watches one widget for a left press followed by a release inside its rectangle. The second press
// of a double click arrives as another event type and is passed over, so a quick pair of clicks
// runs the action once.
class ClickFilter final : public QObject {
 public:
  ClickFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() == Qt::LeftButton) held_ = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* e = static_cast<QMouseEvent*>(event);
      const bool click = e->button() == Qt::LeftButton && held_ && widget->rect().contains(e->position().toPoint());
      // Cleared before the action runs, so that events handled during the action start from a
      // fresh state.
      if (e->button() == Qt::LeftButton) held_ = false;
      if (click) action_();
    }
    // The event is let through, so the control still handles it as usual.
    return false;
  }

 private:
  std::function<void()> action_;
  bool held_ = false;
};

}  // namespace

BoardView::BoardView(QWidget* parent, BallGame& game, double leftTwips, double topTwips,
                     double widthTwips, double heightTwips)
    : QWidget(parent), game_(game) {
  setGeometry(PxRect(leftTwips, topTwips, widthTwips, heightTwips));
  setAttribute(Qt::WA_NoMousePropagation);
  // Qt no longer clears the background, so paintEvent has to fill the whole exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect BoardView::CellRect(int index) const {
  const BallCell& cell = game_.board.picBall(index);
  const BoardGeometry& g = game_.board.Geometry();
  QSize size = PxSize(g.pitchX, g.pitchY);
  if (cell.picture && !cell.picture->isNull()) size = cell.picture->size();
  return {QPoint(Px(cell.left) + kBorder, Px(cell.top) + kBorder), size};
}

int BoardView::CellAt(QPoint point) const {
  // Where rectangles overlap, the lowest index wins.
  for (int i = 0; i < game_.board.CellCount(); ++i)
    if (CellRect(i).contains(point)) return i;
  return -1;
}

void BoardView::CellChanged(int index) {
  // Only schedules the repaint; the change becomes visible once events are processed, as at a
  // pause of a move.
  if (index >= 0 && index < game_.board.CellCount()) update(CellRect(index));
}

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::black);
  for (int i = 0; i < game_.board.CellCount(); ++i) {
    const Picture& p = game_.board.picBall(i).picture;
    if (!p || p->isNull()) continue;
    const QRect r = CellRect(i);
    if (r.intersects(event->rect())) painter.drawPixmap(r.topLeft(), *p);
  }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const int cell = CellAt(event->position().toPoint());
  // A locked cell takes no mouse event at all.
  pressed_ = cell >= 0 && game_.board.IsEnabled(cell) ? cell : -1;
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const int cell = pressed_;
  pressed_ = -1;
  // The lock is tested again because the cells may have been locked between press and release.
  if (cell < 0 || CellAt(event->position().toPoint()) != cell || !game_.board.IsEnabled(cell)) return;
  // The move may pause and let the window unload meanwhile: nothing here is touched after it.
  game_.CellClick(static_cast<std::int16_t>(cell));
}

PictureButton* PaoButton(QWidget* parent, const char* released, const char* pressed, double left,
                         double top, double width, double height, const Picture& cursor,
                         std::function<void()> action) {
  auto* button = new PictureButton(parent, banks::Get("paopic", released), banks::Get("paopic", pressed));
  button->setGeometry(PxRect(left, top, width, height));
  button->SetPicture(button->ReleasedFace());
  ButtonCursor(button, cursor);
  QObject::connect(button, &PictureBox::clicked, button, std::move(action));
  return button;
}

void OnClick(QWidget* control, std::function<void()> action) {
  // The control owns the filter, which is deleted with it. A second call adds a second action and
  // does not replace the first.
  control->installEventFilter(new ClickFilter(control, std::move(action)));
}

}  // namespace lt::balls
