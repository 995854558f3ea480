#pragma once
// Small drawing tools shared by the shape painters: colours with light and
// shade, outlined fills, and the frame in which long weapons are drawn.

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSizeF>
#include <cstdint>

namespace draw {

// The colour of a table entry, or `fallback` when the entry leaves it 0.
QColor Rgb(uint32_t rgb, uint32_t fallback = 0);

// A light-to-dark fill across the line from a to b, as on a lit surface.
QBrush Shade(const QColor& c, QPointF a, QPointF b);
// Metal: dark edge, bright middle, dark edge across the line from a to b.
QBrush Metal(const QColor& c, QPointF a, QPointF b);
// A ball lit from the upper left.
QBrush Ball(const QColor& c, QPointF centre, double radius);

// Fills a path and draws its edge in exactly the colour given.
void FillWithEdge(QPainter& p, const QPainterPath& path, const QBrush& brush, const QColor& edgeColour, double edge);
// Fills a path and draws its edge in a darker shade of the base colour.
void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush, const QColor& base, double edge = 0.8);
void FillRect(QPainter& p, const QRectF& r, const QBrush& brush, const QColor& base, double edge = 0.8);
void FillEllipse(QPainter& p, QPointF centre, double rx, double ry, const QBrush& brush, const QColor& base,
                 double edge = 0.8);
void Line(QPainter& p, QPointF a, QPointF b, const QColor& c, double width);

// The outline around all of a path's parts, overlaps filled rather than holed.
QPainterPath Union(QPainterPath path);
// A polygon from a list of points.
QPainterPath Polygon(std::initializer_list<QPointF> points);
// A tapering horn or talon along a quadratic curve from `root` to `tip`.
QPainterPath Horn(QPointF root, QPointF bend, QPointF tip, double rootWidth);

// Long things are drawn along an axis: after EnterAxis the butt is at (0, 0)
// and the tip at (0, -length), x runs across. `tilt` 0 stands the axis
// upright, 1 lays it along the cell's diagonal; `room` keeps that many pixels
// free on each side of the axis at its ends, and `shift` moves the whole axis
// right, for things heavier on one side. Returns the length.
double EnterAxis(QPainter& p, QSizeF cell, double tilt, double room = 2.0, double shift = 0.0);

// A small skull, for rings, staffs and emblems: centre and height.
void SmallSkull(QPainter& p, QPointF centre, double height, const QColor& bone);

}  // namespace draw
