// SPDX-License-Identifier: GPL-3.0-or-later
// sweep-pace-probe <window-id> <pid> <seconds>
//
// Watches a running program from outside, for scripts/measure-sweep-pace: every
// time the window's contents change (the X DAMAGE extension; the main window
// repaints once a tick of the motion) it prints "paint <s>", and every time
// the process's thread count changes (a sweep's workers start or end) it
// prints "threads <s> <count>", <s> being seconds on the monotonic clock. It
// stops after <seconds>, or 1 s after the thread count has risen and come
// back to where it started.
//
// Built by the script with: g++ -O2 -o probe sweep-pace-probe.cpp -lX11 -lXdamage
// (Debian packages libx11-dev, libxdamage-dev).
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The "Threads:" line of /proc/<pid>/status; -1 when the process is gone.
int Threads(const std::string& status) {
  std::ifstream file(status);
  std::string line;
  while (std::getline(file, line))
    if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <window-id> <pid> <seconds>\n", argv[0]);
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const std::string status = std::string("/proc/") + argv[2] + "/status";
  const double seconds = std::atof(argv[3]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "sweep-pace-probe: no X display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "sweep-pace-probe: the X server has no DAMAGE extension\n");
    return 2;
  }
  const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
  XSync(display, False);

  const double start = Now();
  const int first = Threads(status);
  int last = first;
  bool rose = false;
  double back = -1;
  std::printf("threads %.6f %d\n", start, first);
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  while (Now() - start < seconds && (back < 0 || Now() - back < 1.0)) {
    poll(&fd, 1, 2);
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != damageEvent + XDamageNotify) continue;
      std::printf("paint %.6f\n", Now());
      XDamageSubtract(display, damage, None, None);
    }
    const int threads = Threads(status);
    if (threads < 0) break;
    if (threads != last) {
      std::printf("threads %.6f %d\n", Now(), threads);
      last = threads;
      rose = rose || threads > first;
      if (rose && threads <= first && back < 0) back = Now();
    }
  }
  XDamageDestroy(display, damage);
  XCloseDisplay(display);
  return 0;
}
