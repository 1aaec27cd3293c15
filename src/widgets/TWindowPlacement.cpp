// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWindowPlacement.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

long long Area(const QRect& rect) {
  return rect.isEmpty() ? 0 : 1LL * rect.width() * rect.height();
}

long long Cover(const QRect& a, const QRect& b) { return Area(a.intersected(b)); }

// The rectangle moved (not resized) into `area` as far as it fits.
QRect Inside(QRect rect, const QRect& area) {
  rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() - rect.width() + 1)));
  rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() - rect.height() + 1)));
  return rect;
}

// The largest rectangles of `area` that keep Gap pixels away from each of
// `obstacles`: each obstacle cuts every rectangle it meets into the parts
// left of, right of, above and below it, and parts lying inside another are
// dropped.
QList<QRect> FreeRooms(const QRect& area, const QList<QRect>& obstacles) {
  constexpr int Gap = TWindowPlacement::Gap;
  QList<QRect> rooms{area};
  for (const QRect& obstacle : obstacles) {
    const QRect kept = obstacle.adjusted(-Gap, -Gap, Gap, Gap);
    QList<QRect> cut;
    for (const QRect& room : rooms) {
      if (!room.intersects(kept)) {
        cut.append(room);
        continue;
      }
      if (kept.left() > room.left())
        cut.append(QRect(room.topLeft(), QPoint(kept.left() - 1, room.bottom())));
      if (kept.right() < room.right())
        cut.append(QRect(QPoint(kept.right() + 1, room.top()), room.bottomRight()));
      if (kept.top() > room.top())
        cut.append(QRect(room.topLeft(), QPoint(room.right(), kept.top() - 1)));
      if (kept.bottom() < room.bottom())
        cut.append(QRect(QPoint(room.left(), kept.bottom() + 1), room.bottomRight()));
    }
    rooms.clear();
    for (qsizetype i = 0; i < cut.size(); ++i) {
      bool inside = false;
      for (qsizetype j = 0; j < cut.size() && !inside; ++j)
        inside = j != i && cut[j].contains(cut[i]) && (cut[j] != cut[i] || j < i);
      if (!inside) rooms.append(cut[i]);
    }
  }
  return rooms;
}

// A place tried for the window, with what it costs: the pixels of the main
// window and of the other windows it covers, its size, on which side of the
// main window it lies (right, below, left, above; 4: elsewhere) and how far
// from that side's place it is.
struct TTry {
  QRect Window;
  long long MainCover = 0;
  long long OthersCover = 0;
  long long Size = 0;
  int Side = 4;
  int Distance = 0;

  auto Key() const { return std::tuple(MainCover, OthersCover, -Size, Side, Distance); }
  // Whether the window's own room is better: less covered, then larger.
  auto Room() const { return std::tuple(MainCover, OthersCover, -Size); }
};

// The best place for a window of `preferred` size (frame), at least
// `minimum`, beside `main`, with `others` in view. `extraCover` (the main
// window moved over the others) is counted as covered pixels of the others.
TTry Best(const QRect& screen, const QRect& main, const QList<QRect>& others,
          const QSize& preferred, const QSize& minimum, long long extraCover) {
  const auto sides = [&main](const QSize& size) {
    return std::array<QPoint, 4>{
        QPoint(main.right() + 1 + TWindowPlacement::Gap, main.top()),
        QPoint(main.left(), main.bottom() + 1 + TWindowPlacement::Gap),
        QPoint(main.left() - TWindowPlacement::Gap - size.width(), main.top()),
        QPoint(main.left(), main.top() - TWindowPlacement::Gap - size.height()),
    };
  };
  // Which side of the main window the place lies on, and how far from that
  // side's place; elsewhere: how far from the nearest side's place.
  const auto measure = [&](const QRect& window) {
    TTry t;
    t.Window = window;
    t.MainCover = Cover(window, main);
    t.OthersCover = extraCover;
    for (const QRect& other : others) t.OthersCover += Cover(window, other);
    t.Size = Area(window);
    const bool on[] = {window.left() > main.right(), window.top() > main.bottom(),
                       window.right() < main.left(), window.bottom() < main.top()};
    const auto places = sides(window.size());
    std::array<int, 4> distance{};
    for (std::size_t side = 0; side < places.size(); ++side)
      distance[side] = (places[side] - window.topLeft()).manhattanLength();
    t.Distance = *std::min_element(distance.begin(), distance.end());
    for (std::size_t side = 0; side < places.size(); ++side)
      if (on[side]) {
        t.Side = static_cast<int>(side);
        t.Distance = distance[side];
        break;
      }
    return t;
  };

  TTry best;
  bool found = false;
  const auto consider = [&](const TTry& t) {
    if (!found || t.Key() < best.Key()) best = t;
    found = true;
  };

  // The free rooms, each with the window as large as it lets it be, put
  // where it comes nearest to each side's place.
  QList<QRect> obstacles = others;
  obstacles.prepend(main);
  for (const QRect& room : FreeRooms(screen, obstacles)) {
    if (room.width() < minimum.width() || room.height() < minimum.height()) continue;
    const QSize size = preferred.boundedTo(room.size());
    const auto places = sides(size);
    for (const QPoint& place : places) consider(measure(Inside(QRect(place, size), room)));
  }

  // No room, or not enough: on the screen, lined up with the edges of the
  // screen and of the windows in view, at the preferred and least sizes.
  for (const QSize& wanted : {preferred, minimum}) {
    const QSize size = wanted.boundedTo(screen.size());
    QList<int> xs{screen.left(), screen.right() + 1 - size.width()};
    QList<int> ys{screen.top(), screen.bottom() + 1 - size.height()};
    for (const QRect& o : obstacles) {
      xs << o.left() << o.right() + 1 + TWindowPlacement::Gap
         << o.left() - TWindowPlacement::Gap - size.width();
      ys << o.top() << o.bottom() + 1 + TWindowPlacement::Gap
         << o.top() - TWindowPlacement::Gap - size.height();
    }
    for (int x : xs)
      for (int y : ys) consider(measure(Inside(QRect(QPoint(x, y), size), screen)));
  }
  return best;
}

}  // namespace

QRect TWindowPlacement::Client(const QRect& frame, const QMargins& margins) {
  return frame.marginsRemoved(margins);
}

QRect TWindowPlacement::Framed(const QRect& client, const QMargins& margins) {
  return client.marginsAdded(margins);
}

TWindowPlacement::TPlace TWindowPlacement::Place(const TRequest& request) {
  const QMargins& m = request.Frame;
  const QSize frame(m.left() + m.right(), m.top() + m.bottom());
  const QSize minimum = request.Minimum + frame;
  const QSize preferred = request.Preferred.expandedTo(request.Minimum) + frame;

  const TTry here = Best(request.Screen, request.Main, request.Others, preferred, minimum, 0);
  const bool roomy = here.MainCover == 0 && here.OthersCover == 0 &&
                     here.Window.size() == preferred.boundedTo(request.Screen.size());
  if (request.MainMayMove && !roomy) {
    const QRect moved(request.Screen.topLeft(), request.Main.size());
    if (moved != request.Main) {
      long long overOthers = 0;
      for (const QRect& other : request.Others) overOthers += Cover(moved, other);
      const TTry there =
          Best(request.Screen, moved, request.Others, preferred, minimum, overOthers);
      if (there.Room() < here.Room()) return {there.Window, moved};
    }
  }
  return {here.Window, request.Main};
}

bool TWindowPlacement::Fits(const QRect& frame, const TRequest& request) {
  if (!request.Screen.contains(frame) || frame.intersects(request.Main)) return false;
  return std::none_of(request.Others.begin(), request.Others.end(),
                      [&frame](const QRect& other) { return frame.intersects(other); });
}

QPoint TWindowPlacement::StartPlace(const QPoint& designed, int slot, const QSize& size,
                                    const QRect& screen) {
  const QRect place(designed + QPoint(slot, slot) * Offset, size);
  if (slot == 0 || screen.isEmpty()) return place.topLeft();
  return Inside(place, screen).topLeft();
}
