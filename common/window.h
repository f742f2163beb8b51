#pragma once
// Window objects and their views. Every window of the program is an object that lives for
// the whole run and keeps its state. Its visible part, the view with its controls and
// timers, is built in design state when the window loads and destroyed when it unloads;
// Show() on a window that is not loaded loads it first, Hide() keeps everything.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "common/epoch.h"
#include "common/picture.h"

class QPainter;

namespace lt {

class WindowView;

class Window : public QObject {
  Q_OBJECT

 public:
  Window(QString name, double widthTwips, double heightTwips);
  ~Window() override;

  const QString& Name() const { return name_; }

  // Makes the window visible, loading it first when it is not loaded: the view is built and
  // the load event runs inside the show.
  void Show();
  void Hide();
  // Destroys the view with its controls and timers; the window's own state stays.
  void Unload();

  bool IsLoaded() const { return view_ != nullptr; }
  bool IsVisible() const;
  // The stamp of the current load; every load and unload ends it. A sequence that pauses
  // keeps the stamp it started with and stops once it is stale, so nothing touches a
  // destroyed control.
  Epoch::Stamp Serial() const { return loads_.Now(); }
  // True while the window is loaded and still the load that `serial` was taken from.
  bool StillLoaded(Epoch::Stamp serial) const { return IsLoaded() && loads_.Current(serial); }

  WindowView* View() const { return view_; }

  double WidthTwips() const { return widthTwips_; }
  double HeightTwips() const { return heightTwips_; }
  double LeftTwips() const { return leftTwips_; }
  double TopTwips() const { return topTwips_; }
  // Places the window (its client area: windows are borderless) in twips.
  void MoveTwips(double left, double top);

  // WindowDrag state. An unload ends a drag under way (the view that held the mouse is
  // gone), so a reloaded window never follows the pointer before a new left press.
  bool Dragging = false;
  float DragOffsetX = 0;
  float DragOffsetY = 0;

 protected:
  // Builds the controls into the new view in their design state; runs at every load,
  // before Load().
  virtual void BuildControls(WindowView& view) = 0;
  // The load event.
  virtual void Load() {}
  // Runs when the view has been destroyed: drop every pointer to its controls here.
  virtual void ControlsDestroyed() {}
  // Drawing over the background, in the view's paint event.
  virtual void Paint(QPainter& painter) { (void)painter; }
  // A key press, by its key code (13 Enter, 27 Esc, 37..40 Left, Up, Right, Down).
  virtual void KeyDown(int keyCode) { (void)keyCode; }
  // The window manager asked to close the window.
  virtual void CloseRequested() {}
  // A mouse move over the background, drag or not.
  virtual void BackgroundMouseMove() {}
  // Whether a left press on the background drags the window.
  virtual bool DraggedByBackground() const { return true; }

  void SetBackground(Picture picture);

 private:
  friend class WindowView;

  QString name_;
  double widthTwips_;
  double heightTwips_;
  double leftTwips_ = 0;
  double topTwips_ = 0;
  Epoch loads_;  // advanced by every load and unload
  Epoch hides_;  // advanced by every hide, so a show can tell that its load hid the window
  Picture background_;
  WindowView* view_ = nullptr;
};

// WindowDrag: the mouse handlers of a window's background, which move the window while the
// left button is held. Positions are in pixels of the view; the state is in twips.
struct WindowDrag {
  // A left press stores the press position as the offset, sets Dragging and captures the
  // mouse for the view; any other button does nothing. Borderless windows have equal outer
  // and client sizes, so the offset is the press position itself.
  static void MouseDown(Window& window, Qt::MouseButton button, QPointF position);
  // While dragging, places the window at the pointer, given in screen pixels, less the
  // offset.
  static void MouseMove(Window& window, QPoint cursor);
  // Any button's release ends the drag and the capture; which button is not looked at.
  static void MouseUp(Window& window);
};

// The visible part of a window: a borderless top-level widget of the window's size, with no
// taskbar entry, showing the background picture at its top-left corner.
class WindowView : public QWidget {
  Q_OBJECT

 public:
  explicit WindowView(Window& window);
  Window& Owner() const { return window_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  Window& window_;
};

// Places the window in the middle of the primary screen: left = screen width / 2 - window
// width / 2, then top likewise, in twips with fractions kept.
void CentreOnScreen(Window& window);

// The key code of a key event: 13 Enter, 27 Esc, 37 Left, 38 Up, 39 Right, 40 Down; other
// keys give their Qt key number.
int KeyCode(const QKeyEvent& event);

}  // namespace lt
