#pragma once
// Layouts keep the design's twips; this is the one place that turns them into pixels.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace lt {

constexpr int kTwipsPerPixel = 15;

// Twips to pixels, rounded to nearest.
int Px(double twips);
inline double Twips(double pixels) { return pixels * kTwipsPerPixel; }
inline QPoint PxPoint(double xTwips, double yTwips) { return {Px(xTwips), Px(yTwips)}; }
inline QSize PxSize(double wTwips, double hTwips) { return {Px(wTwips), Px(hTwips)}; }
inline QRect PxRect(double x, double y, double w, double h) { return {PxPoint(x, y), PxSize(w, h)}; }

}  // namespace lt
