#include "common/window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "common/twips.h"

namespace lt {

namespace {

// Ends a drag in progress: the window no longer follows the mouse, nor does its view, when
// there is one, hold it.
void EndDrag(Window& window, WindowView* view) {
  window.Dragging = false;
  if (view && QWidget::mouseGrabber() == view) view->releaseMouse();
}

}  // namespace

Window::Window(QString name, double widthTwips, double heightTwips)
    : name_(std::move(name)), widthTwips_(widthTwips), heightTwips_(heightTwips) {}

Window::~Window() { delete view_; }

void Window::Show() {
  if (!view_) {
    view_ = new WindowView(*this);
    loads_.Advance();
    view_->move(Px(leftTwips_), Px(topTwips_));
    BuildControls(*view_);
    const Epoch::Stamp load = loads_.Now();
    const Epoch::Stamp unhidden = hides_.Now();
    Load();
    if (!StillLoaded(load)) return;       // the load event unloaded the window again
    if (!hides_.Current(unhidden)) return;  // or hid it: the player left while it ran
  }
  view_->show();
  view_->raise();
  view_->activateWindow();
}

void Window::Hide() {
  if (!view_) return;
  hides_.Advance();
  // A hidden window takes no clicks: a drag that was on goes with it.
  EndDrag(*this, view_);
  view_->hide();
}

void Window::Unload() {
  if (!view_) return;
  WindowView* view = view_;
  view_ = nullptr;
  loads_.Advance();
  EndDrag(*this, view);
  for (QTimer* timer : view->findChildren<QTimer*>()) timer->stop();
  view->hide();
  // The view may be inside one of its own event handlers right now: delete it once control
  // is back in the event loop.
  view->deleteLater();
  ControlsDestroyed();
}

bool Window::IsVisible() const { return view_ && view_->isVisible(); }

void Window::MoveTwips(double left, double top) {
  leftTwips_ = left;
  topTwips_ = top;
  if (view_) view_->move(Px(left), Px(top));
}

void Window::SetBackground(Picture picture) {
  background_ = std::move(picture);
  if (view_) view_->update();
}

WindowView::WindowView(Window& window)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), window_(window) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(PxSize(window.WidthTwips(), window.HeightTwips()));
  setWindowTitle(window.Name());
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);
}

void WindowView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (window_.background_) painter.drawPixmap(0, 0, *window_.background_);
  window_.Paint(painter);
}

void WindowView::keyPressEvent(QKeyEvent* event) { window_.KeyDown(KeyCode(*event)); }

void WindowView::mousePressEvent(QMouseEvent* event) {
  if (window_.DraggedByBackground()) WindowDrag::MouseDown(window_, event->button(), event->position());
}

void WindowView::mouseMoveEvent(QMouseEvent*) {
  WindowDrag::MouseMove(window_, QCursor::pos());
  window_.BackgroundMouseMove();
}

void WindowView::mouseReleaseEvent(QMouseEvent*) { WindowDrag::MouseUp(window_); }

void WindowDrag::MouseDown(Window& window, Qt::MouseButton button, QPointF position) {
  if (button != Qt::LeftButton || !window.View()) return;  // other buttons do nothing
  window.Dragging = true;
  window.DragOffsetX = static_cast<float>(Twips(position.x()));
  window.DragOffsetY = static_cast<float>(Twips(position.y()));
  window.View()->grabMouse();
}

void WindowDrag::MouseMove(Window& window, QPoint cursor) {
  if (window.Dragging)
    window.MoveTwips(Twips(cursor.x()) - window.DragOffsetX, Twips(cursor.y()) - window.DragOffsetY);
}

void WindowDrag::MouseUp(Window& window) {
  if (window.Dragging) EndDrag(window, window.View());
}

void WindowView::closeEvent(QCloseEvent* event) {
  event->ignore();
  window_.CloseRequested();
}

void WindowView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Keep the twip position when the window system moved the window by itself.
  if (Px(window_.leftTwips_) != pos().x()) window_.leftTwips_ = Twips(pos().x());
  if (Px(window_.topTwips_) != pos().y()) window_.topTwips_ = Twips(pos().y());
}

void CentreOnScreen(Window& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  const double left = Twips(geometry.width()) / 2 - window.WidthTwips() / 2;
  const double top = Twips(geometry.height()) / 2 - window.HeightTwips() / 2;
  window.MoveTwips(Twips(geometry.x()) + left, Twips(geometry.y()) + top);
}

int KeyCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return event.key();
  }
}

}  // namespace lt
