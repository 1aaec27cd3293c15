// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWindowPlaces.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

namespace {

const QString GeometryKey = QStringLiteral("windows/%1/geometry");
const QString FolderKey = QStringLiteral("files/lastFolder");

// Remembers a window's place and size when it is hidden (closed, or with the
// program).
class TGeometryKeeper : public QObject {
 public:
  explicit TGeometryKeeper(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      auto* window = static_cast<QWidget*>(watched);
      QSettings().setValue(GeometryKey.arg(window->objectName()), window->saveGeometry());
    }
    return false;
  }
};

// The rectangle moved (not resized) into `area` as far as it fits.
QRect Inside(QRect rect, const QRect& area) {
  rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() - rect.width() + 1)));
  rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() - rect.height() + 1)));
  return rect;
}

}  // namespace

QRect TWindowPlaces::Beside(const QRect& main, const QSize& size, const QSize& minimum,
                            const QRect& screen) {
  constexpr int Gap = 8;
  const QRect candidates[] = {
      QRect(QPoint(main.right() + 1 + Gap, main.top()), size),            // right
      QRect(QPoint(main.left() - Gap - size.width(), main.top()), size),  // left
      QRect(QPoint(main.left(), main.bottom() + 1 + Gap), size),          // below
  };
  for (const QRect& place : candidates)
    if (screen.contains(place)) return place;
  // The room on each side, and the window made smaller to fit it.
  const QRect rooms[] = {
      QRect(QPoint(main.right() + 1 + Gap, screen.top()), screen.bottomRight()),
      QRect(screen.topLeft(), QPoint(main.left() - 1 - Gap, screen.bottom())),
      QRect(QPoint(screen.left(), main.bottom() + 1 + Gap), screen.bottomRight()),
  };
  for (int i = 0; i < 3; ++i) {
    const QRect& room = rooms[i];
    if (room.width() < minimum.width() || room.height() < minimum.height()) continue;
    QRect place(candidates[i].topLeft(), size.boundedTo(room.size()));
    if (i == 1) place.moveRight(room.right());
    return Inside(place, room);
  }
  // No side has room: the place on the screen that covers least of `main`.
  QRect best;
  long long bestCover = -1;
  for (const QRect& place : candidates) {
    const QRect inside = Inside(place, screen);
    const QRect cover = inside.intersected(main);
    const long long area = cover.isEmpty() ? 0 : 1LL * cover.width() * cover.height();
    if (bestCover < 0 || area < bestCover) {
      best = inside;
      bestCover = area;
    }
  }
  return best;
}

void TWindowPlaces::Place(QWidget* window, const QWidget* main) {
  const QScreen* screen =
      main->screen() != nullptr ? main->screen() : QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
  const QByteArray saved = QSettings().value(GeometryKey.arg(window->objectName())).toByteArray();
  bool placed = false;
  if (!saved.isEmpty() && window->restoreGeometry(saved)) {
    placed = available.isEmpty() || available.contains(window->frameGeometry());
  }
  if (!placed && !available.isEmpty()) {
    // The frame's size before the window is shown: the window's size and the
    // frame's margins as the main window has them.
    const QSize margins = main->frameGeometry().size() - main->geometry().size();
    const QSize size = (window->size() + margins).boundedTo(available.size());
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize()) + margins;
    const QRect place = Beside(main->frameGeometry(), size, minimum, available);
    window->resize(place.size() - margins);
    window->move(place.topLeft());
  }
  const char* const kept = "wavorinGeometryKept";
  if (!window->property(kept).toBool()) {
    new TGeometryKeeper(window);
    window->setProperty(kept, true);
  }
}

QString TWindowPlaces::LastFolder() {
  const QString folder = QSettings().value(FolderKey).toString();
  if (!folder.isEmpty()) return folder;
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void TWindowPlaces::SetLastFolder(const QString& folder) {
  QSettings().setValue(FolderKey, folder);
}
