/*
 * Draws pictures as child controls and turns their mouse events into signals. A PictureButton only
 * swaps the face through SetPicture, which repaints, and leaves press tracking and signals to
 * PictureBox. MakeBox and MakeLabel place controls in twips, converted by PxRect. ButtonCursor
 * takes its cursors from a cache that lasts for the whole run.
 */
#include "common/widgets.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <map>
#include <tuple>
#include <utility>

#include "common/twips.h"

namespace lt {

PictureBox::PictureBox(QWidget* parent, Picture picture) : QWidget(parent) {
  // PictureBox has no move handler, so without this an ignored move would travel on to the parent.
  setAttribute(Qt::WA_NoMousePropagation);
  SetPicture(std::move(picture));
}

void PictureBox::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  // A missing or null picture leaves the size as it was.
  if (autoSize_ && picture_ && !picture_->isNull()) resize(picture_->size());
  update();
}

void PictureBox::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on && picture_ && !picture_->isNull()) resize(picture_->size());
}

void PictureBox::SetFill(const QColor& colour) {
  fill_ = colour;
  update();
}

void PictureBox::PlaceTwips(double left, double top) { move(Px(left), Px(top)); }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (fill_.isValid()) painter.fillRect(rect(), fill_);
  if (picture_) painter.drawPixmap(0, 0, *picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) leftHeld_ = true;
  emit pressed(event->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // Worked out before leftHeld_ is cleared below. In a box 40 pixels wide, x from 0 to 39 counts
  // as inside; a release at 40 gives no click.
  const bool click = event->button() == Qt::LeftButton && leftHeld_ &&
                     rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) leftHeld_ = false;
  emit released(event->button());
  if (click) emit clicked();
}

// The base is initialised first and gets a copy of the released face, so moving it into released_
// afterwards is sound.
PictureButton::PictureButton(QWidget* parent, Picture released, Picture pressed)
    : PictureBox(parent, released), released_(std::move(released)), pressed_(std::move(pressed)) {}

void PictureButton::SetFaces(Picture released, Picture pressed) {
  released_ = std::move(released);
  pressed_ = std::move(pressed);
  SetPicture(released_);
}

void PictureButton::SetHoverFace(Picture hover) {
  hover_ = std::move(hover);
  // Without tracking, Qt sends moves only while a button is held, and the hover face would not
  // appear on a plain pass of the pointer.
  setMouseTracking(hover_ != nullptr);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  // The face changes before the base emits pressed, so a slot already finds the new picture.
  SetPicture(pressed_);
  PictureBox::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  SetPicture(released_);
  PictureBox::mouseReleaseEvent(event);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (hover_) SetPicture(hover_);
}

PictureBox* MakeBox(QWidget* parent, Picture picture, double leftTwips, double topTwips,
                    double widthTwips, double heightTwips) {
  auto* box = new PictureBox(parent, std::move(picture));
  // The constructor has already sized the box to its picture; with this off, later pictures keep
  // the size set below.
  box->SetAutoSize(false);
  box->setGeometry(PxRect(leftTwips, topTwips, widthTwips, heightTwips));
  return box;
}

QLabel* MakeLabel(QWidget* parent, double leftTwips, double topTwips, double widthTwips,
                  double heightTwips, const QString& text, const QFont& font,
                  const QColor& colour, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(PxRect(leftTwips, topTwips, widthTwips, heightTwips));
  label->setFont(font);
  label->setAlignment(alignment);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAttribute(Qt::WA_NoMousePropagation);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
  return label;
}

namespace {

// One cursor for each picture and hot spot, made at its first use and shared by every control
// that takes it: making a cursor turns the picture into a bitmap and a mask. The entry keeps
// its picture, so the key stays that picture's.
const QCursor& SharedCursor(const Picture& picture, int hotX, int hotY) {
  static std::map<std::tuple<const QPixmap*, int, int>, std::pair<Picture, QCursor>> cursors;
  // try_emplace adds an empty entry only for a new key, and `made` says whether to fill it. Map
  // entries never move, so the returned reference stays valid.
  auto [it, made] = cursors.try_emplace({picture.get(), hotX, hotY});
  if (made) it->second = {picture, QCursor(*picture, hotX, hotY)};
  return it->second.second;
}

}  // namespace

void ButtonCursor(QWidget* control, const Picture& cursor, int hotX, int hotY) {
  // Without a usable picture the control keeps the cursor it has.
  if (control && cursor && !cursor->isNull()) control->setCursor(SharedCursor(cursor, hotX, hotY));
}

}  // namespace lt
