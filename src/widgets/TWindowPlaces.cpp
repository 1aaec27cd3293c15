// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWindowPlaces.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "TInstanceSlot.h"
#include "TWindowPlacement.h"

namespace {

const QString GeometryKey = QStringLiteral("windows/%1/geometry");
const QString FolderKey = QStringLiteral("files/lastFolder");

// Properties of the main window: where it opened when it may still move
// into the screen's corner, and whether it has.
const char* const StartPlaceProperty = "wavorinStartPlace";
const char* const MovedAsideProperty = "wavorinMovedAside";
// Properties of a window placed beside it: where it was placed (its client
// area's top-left corner) and when, in the order of placing.
const char* const PlacedAtProperty = "wavorinPlacedAt";
const char* const PlacedOrderProperty = "wavorinPlacedOrder";
// How far a window manager may shift a window when it frames it.
constexpr int FrameGive = 64;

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

// The window manager's frame around the window's client area (none before
// the window is framed).
QMargins FrameMargins(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// The frame of a window in view; one not framed yet gets `margins` around
// it, as it will when the window manager frames it.
QRect FrameOf(const QWidget* window, const QMargins& margins) {
  if (window->frameGeometry() != window->geometry()) return window->frameGeometry();
  return TWindowPlacement::Framed(window->geometry(), margins);
}

// A main window just shown (a lesson named on the command line opens its
// windows at once) is given a second for the window manager to frame it, so
// that the places beside it count its frame.
void WaitForFrame(const QWidget* main) {
  const QWindow* handle = main->windowHandle();
  if (!main->isVisible() || handle == nullptr) return;
  QElapsedTimer waited;
  waited.start();
  while (!handle->isExposed() && waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QThread::msleep(5);
  }
}

bool MainMayMove(const QWidget* main) {
  const QVariant start = main->property(StartPlaceProperty);
  return start.isValid() && !main->property(MovedAsideProperty).toBool() &&
         main->pos() == start.toPoint() && main->windowState() == Qt::WindowNoState;
}

// Where `window` may go beside `main`: the screen `main` is on, the other
// windows in view but those `ignored`, and `window`'s own sizes. The main
// window does not move.
TWindowPlacement::TRequest RequestFor(QWidget* window, const QWidget* main,
                                      const QList<const QWidget*>& ignored) {
  const QScreen* screen =
      main->screen() != nullptr ? main->screen() : QGuiApplication::primaryScreen();
  TWindowPlacement::TRequest request;
  request.Screen = screen != nullptr ? screen->availableGeometry() : QRect();
  request.Main = main->frameGeometry();
  // A window not shown yet has no frame: it gets the main window's.
  request.Frame = FrameMargins(main);
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other != main && other != window && !ignored.contains(other) && other->isVisible() &&
        other->windowType() == Qt::Window && !other->isMinimized())
      request.Others.append(FrameOf(other, request.Frame));
  window->ensurePolished();
  request.Minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
  request.Preferred = window->size();
  request.MainMayMove = false;
  return request;
}

// Notes where `window` was placed, so that it is known as not moved since.
void MarkPlaced(QWidget* window) {
  static qlonglong order = 0;
  window->setProperty(PlacedAtProperty, window->geometry().topLeft());
  window->setProperty(PlacedOrderProperty, ++order);
}

// The windows in view that were placed beside `main` and have not been moved
// since (by more than a window frame's give), in the order they were placed;
// `window` aside.
QList<QWidget*> PlacedBeside(const QWidget* main, const QWidget* window) {
  QList<QWidget*> placed;
  for (QWidget* other : QApplication::topLevelWidgets()) {
    const QVariant at = other->property(PlacedAtProperty);
    if (other == main || other == window || !at.isValid() || !other->isVisible() ||
        other->isMinimized() || other->windowState() != Qt::WindowNoState)
      continue;
    if ((other->geometry().topLeft() - at.toPoint()).manhattanLength() <= FrameGive)
      placed.append(other);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const QWidget* a, const QWidget* b) {
    return a->property(PlacedOrderProperty).toLongLong() <
           b->property(PlacedOrderProperty).toLongLong();
  });
  return placed;
}

// Places `window`, in view already, beside `main` again, counting every other
// window in view but those still `pending`.
void PlaceAgain(QWidget* window, const QWidget* main, const QList<const QWidget*>& pending) {
  const TWindowPlacement::TRequest request = RequestFor(window, main, pending);
  if (request.Screen.isEmpty()) return;
  const TWindowPlacement::TPlace place = TWindowPlacement::Place(request);
  window->setGeometry(TWindowPlacement::Client(place.Window, request.Frame));
  window->setProperty(PlacedAtProperty, window->geometry().topLeft());
}

}  // namespace

void TWindowPlaces::PlaceMain(QWidget* main, const QPoint& designed) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The slot is held as long as the window lives.
  const int slot =
      (new TInstanceSlot(QFileInfo(QSettings().fileName()).absolutePath(), main))->Number();
  main->move(TWindowPlacement::StartPlace(
      designed, slot, main->size(), screen != nullptr ? screen->availableGeometry() : QRect()));
  // Only the first run's window makes room by moving into the corner, where
  // another run's would lie over it.
  if (slot == 0) main->setProperty(StartPlaceProperty, main->pos());
}

void TWindowPlaces::Place(QWidget* window, QWidget* main) {
  WaitForFrame(main);
  TWindowPlacement::TRequest request = RequestFor(window, main, {});
  request.MainMayMove = MainMayMove(main);

  const QByteArray saved = QSettings().value(GeometryKey.arg(window->objectName())).toByteArray();
  bool placed = false;
  if (!saved.isEmpty() && window->restoreGeometry(saved)) {
    placed = request.Screen.isEmpty() || window->windowState() != Qt::WindowNoState ||
             TWindowPlacement::Fits(TWindowPlacement::Framed(window->geometry(), request.Frame),
                                    request);
    request.Preferred = window->size();
  }
  if (!placed && !request.Screen.isEmpty()) {
    TWindowPlacement::TPlace place = TWindowPlacement::Place(request);
    if (place.Main != request.Main) {
      // The windows placed beside the main window's first place go with it:
      // each is placed again beside its new one, in the order they opened,
      // and this window after them.
      const QList<QWidget*> followers = PlacedBeside(main, window);
      main->move(place.Main.topLeft());
      main->setProperty(MovedAsideProperty, true);
      if (!followers.isEmpty()) {
        QList<const QWidget*> pending(followers.cbegin(), followers.cend());
        pending.append(window);
        for (QWidget* follower : followers) {
          pending.removeOne(follower);
          PlaceAgain(follower, main, pending);
        }
        const QSize preferred = request.Preferred;
        request = RequestFor(window, main, {});
        request.Preferred = preferred;
        place = TWindowPlacement::Place(request);
      }
    }
    window->setGeometry(TWindowPlacement::Client(place.Window, request.Frame));
    MarkPlaced(window);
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
