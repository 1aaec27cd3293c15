// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures and writes them as PNG files into the
// directory given on the command line (normally resources/icons):
//
//   action-0.png .. action-5.png   16 x 16 pictures of the tool bar and menu
//   action-0@2x.png .. action-5@2x.png  the same pictures at 32 x 32
//   wavorin-16.png .. wavorin-128.png  the application icon, a block on a spring
//
// Run it once after changing a picture and commit the PNG files; the build
// itself only compiles the committed files into the program.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

using Painter = std::function<void(QPainter&)>;

const QColor kGreen(0x2e, 0x8b, 0x2e);
const QColor kGreenDark(0x1a, 0x5c, 0x1a);
const QColor kBlue(0x35, 0x65, 0xb0);
const QColor kBlueDark(0x1c, 0x3c, 0x70);
const QColor kRed(0xc0, 0x30, 0x30);
const QColor kRedDark(0x70, 0x18, 0x18);
const QColor kSilver(0xc0, 0xc0, 0xc0);

bool Save(const QDir& dir, const QString& name, int size, const Painter& paint) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paint(painter);
  }
  const QString path = dir.filePath(name);
  if (!image.save(path, "PNG")) {
    QTextStream(stderr) << "cannot write " << path << "\n";
    return false;
  }
  return true;
}

void FillOutlined(QPainter& painter, const QPolygonF& shape, const QColor& fill,
                  const QColor& outline) {
  painter.setPen(QPen(outline, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(fill);
  painter.drawPolygon(shape);
}

void FillOutlined(QPainter& painter, const QRectF& rect, const QColor& fill,
                  const QColor& outline) {
  painter.setPen(QPen(outline, 1.0));
  painter.setBrush(fill);
  painter.drawRect(rect);
}

// 0: Start, a play triangle.
void DrawStart(QPainter& p) {
  FillOutlined(p, QPolygonF({{4.5, 2.5}, {13.5, 8.0}, {4.5, 13.5}}), kGreen, kGreenDark);
}

// 1: spare, step forward (a triangle before a bar).
void DrawStep(QPainter& p) {
  FillOutlined(p, QPolygonF({{3.5, 2.5}, {10.5, 8.0}, {3.5, 13.5}}), kGreen, kGreenDark);
  FillOutlined(p, QRectF(11.5, 2.5, 2.0, 11.0), kGreen, kGreenDark);
}

// 2: Suspend, two pause bars.
void DrawSuspend(QPainter& p) {
  FillOutlined(p, QRectF(3.5, 2.5, 3.0, 11.0), kBlue, kBlueDark);
  FillOutlined(p, QRectF(9.5, 2.5, 3.0, 11.0), kBlue, kBlueDark);
}

// 3: spare, a stop square.
void DrawStop(QPainter& p) { FillOutlined(p, QRectF(3.5, 3.5, 9.0, 9.0), kRed, kRedDark); }

// 4: Reset, an arrow turning back around a circle.
void DrawReset(QPainter& p) {
  const QRectF circle(3.0, 3.0, 10.0, 10.0);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kBlueDark, 3.0, Qt::SolidLine, Qt::FlatCap));
  p.drawArc(circle, 100 * 16, 290 * 16);
  p.setPen(QPen(kBlue, 1.6, Qt::SolidLine, Qt::FlatCap));
  p.drawArc(circle, 100 * 16, 290 * 16);
  // Arrow head at the arc's start (top, a little left of the centre),
  // pointing counter-clockwise.
  FillOutlined(p, QPolygonF({{9.5, 0.5}, {9.5, 6.5}, {4.5, 3.3}}), kBlue, kBlueDark);
}

// 5: spare, rewind to the start (a bar and two triangles pointing left).
void DrawRewind(QPainter& p) {
  FillOutlined(p, QRectF(1.5, 3.5, 2.0, 9.0), kBlue, kBlueDark);
  FillOutlined(p, QPolygonF({{8.5, 3.5}, {3.5, 8.0}, {8.5, 12.5}}), kBlue, kBlueDark);
  FillOutlined(p, QPolygonF({{14.5, 3.5}, {9.5, 8.0}, {14.5, 12.5}}), kBlue, kBlueDark);
}

// The application icon: a wall, a floor, a spring and a silver block with a
// black outline, drawn on a 64-unit grid and scaled to the icon's size. Lines
// are kept at least about one pixel wide in the small sizes.
void DrawApplication(QPainter& p, int size) {
  const double scale = size / 64.0;
  const double minimumLine = 1.1 / scale;
  p.scale(scale, scale);
  // Wall and floor.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x50, 0x50, 0x50));
  p.drawRect(QRectF(2.0, 6.0, 7.0, 56.0));
  p.drawRect(QRectF(2.0, 55.0, 60.0, 7.0));
  // Spring: a zigzag from the wall to the block along the block's axis.
  QPainterPath spring;
  const double axis = 38.0;
  const double start = 13.0;
  const double end = 33.0;
  const int teeth = 3;
  const double pitch = (end - start) / teeth;
  spring.moveTo(9.0, axis);
  spring.lineTo(start, axis);
  for (int i = 0; i < teeth; ++i) {
    spring.lineTo(start + pitch * (i + 0.25), axis - 9.0);
    spring.lineTo(start + pitch * (i + 0.75), axis + 9.0);
  }
  spring.lineTo(end, axis);
  spring.lineTo(36.0, axis);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, std::max(2.5, minimumLine), Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  p.drawPath(spring);
  // Block standing on the floor.
  const double outline = std::max(3.5, minimumLine);
  p.setPen(QPen(Qt::black, outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(kSilver);
  p.drawRect(QRectF(36.0 + outline / 2, 21.0 + outline / 2, 25.0 - outline, 34.0 - outline));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: make-icons <output-directory>\n";
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists()) {
    QTextStream(stderr) << "no such directory: " << dir.path() << "\n";
    return 2;
  }
  const Painter actions[] = {DrawStart, DrawStep, DrawSuspend, DrawStop, DrawReset, DrawRewind};
  bool ok = true;
  for (int i = 0; i < 6; ++i) {
    ok = Save(dir, QStringLiteral("action-%1.png").arg(i), 16, actions[i]) && ok;
    // The same picture drawn at twice the size for screens of double
    // density; QIcon picks up the "@2x" file by itself.
    ok = Save(dir, QStringLiteral("action-%1@2x.png").arg(i), 32,
              [&actions, i](QPainter& p) {
                p.scale(2.0, 2.0);
                actions[i](p);
              }) &&
         ok;
  }
  for (const int size : {16, 32, 48, 64, 128}) {
    ok = Save(dir, QStringLiteral("wavorin-%1.png").arg(size), size,
              [size](QPainter& p) { DrawApplication(p, size); }) &&
         ok;
  }
  return ok ? 0 : 1;
}
