#pragma once
// The controls the windows are made of: picture boxes, picture buttons with pressed faces,
// labels, and the custom button cursors. A press on any of them is handled by the control
// and never reaches the window background, so it never starts a window drag.
#include <QLabel>
#include <QWidget>

#include "common/picture.h"

namespace lt {

// A picture control: shows its picture at natural size from its top-left corner, over an
// optional fill colour. Left-button press and release over it make a click.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent, Picture picture = nullptr);

  void SetPicture(Picture picture);
  const Picture& GetPicture() const { return picture_; }
  // Sizes the control to its picture when set (the design's AutoSize).
  void SetAutoSize(bool on);
  void SetFill(const QColor& colour);
  // Places the control at a position in twips; its size stays.
  void PlaceTwips(double left, double top);

 signals:
  void clicked();
  void pressed(Qt::MouseButton button);
  void released(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Picture picture_;
  QColor fill_;
  bool autoSize_ = true;
  bool leftHeld_ = false;
};

// A picture control used as a button. Mouse-down with any button shows the pressed face,
// mouse-up the released face; the click, and with it the action, comes only when the left
// button is released over the button. A disabled button shows no pressed face and does
// nothing. Only the launcher's main button has a hover face, shown on every mouse move
// over it.
class PictureButton : public PictureBox {
  Q_OBJECT

 public:
  PictureButton(QWidget* parent, Picture released, Picture pressed);
  void SetFaces(Picture released, Picture pressed);
  void SetHoverFace(Picture hover);
  const Picture& ReleasedFace() const { return released_; }
  const Picture& PressedFace() const { return pressed_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Picture released_;
  Picture pressed_;
  Picture hover_;
};

// A picture box of a fixed size, its picture shown from the top-left corner and cut off
// where the box ends (no AutoSize); placed and sized in twips.
PictureBox* MakeBox(QWidget* parent, Picture picture, double leftTwips, double topTwips,
                    double widthTwips, double heightTwips);

// A label with a transparent background over the window's picture. It takes presses, so the
// window is not dragged from its area.
QLabel* MakeLabel(QWidget* parent, double leftTwips, double topTwips, double widthTwips,
                  double heightTwips, const QString& text, const QFont& font,
                  const QColor& colour, Qt::Alignment alignment = Qt::AlignCenter);

// Gives a control the custom cursor made from a 32 x 32 cursor picture. Every cursor of the
// program is a pointing hand with its fingertip at (5, 0).
void ButtonCursor(QWidget* control, const Picture& cursor, int hotX = 5, int hotY = 0);

}  // namespace lt
