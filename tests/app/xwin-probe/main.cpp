// SPDX-License-Identifier: GPL-3.0-or-later
// xwin-probe close <window-id>
//
// Asks a window on the X server named by $DISPLAY to close through the
// WM_DELETE_WINDOW message of the WM_PROTOCOLS protocol, as a window
// manager's close box does; the real-window test runs without a window
// manager, and the standard tools (xdotool, xkill) only destroy a window or
// kill its client.
//
// Exit status: 0 sent, 1 the window is gone or does not take part in
// WM_DELETE_WINDOW, 2 wrong arguments or no X server.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// The error code of the last failed request, 0 when none failed since the
// last Sync. The probe is single-threaded.
int gLastError = 0;

int RecordError(Display*, XErrorEvent* event) {
  gLastError = event->error_code;
  return 0;
}

// Waits for the server to handle every request so far; false when one of
// them failed since the last call.
bool Sync(Display* display) {
  XSync(display, False);
  const bool ok = gLastError == 0;
  gLastError = 0;
  return ok;
}

struct TDisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

struct TXFreeDeleter {
  void operator()(Atom* data) const {
    if (data != nullptr) XFree(data);
  }
};

int Fail(const char* message, int status = kFailed) {
  std::fprintf(stderr, "xwin-probe: %s\n", message);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  char* end = nullptr;
  const unsigned long id = argc == 3 ? std::strtoul(argv[2], &end, 0) : 0;
  if (argc != 3 || std::strcmp(argv[1], "close") != 0 || end == argv[2] || *end != '\0' ||
      id == 0) {
    std::fputs("usage: xwin-probe close <window-id>\n", stderr);
    return kUsage;
  }
  const std::unique_ptr<Display, TDisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) return Fail("cannot open the X display", kUsage);
  XSetErrorHandler(RecordError);

  const Window window = static_cast<Window>(id);
  const Atom protocols = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);
  Atom* supported = nullptr;
  int count = 0;
  const Status got = XGetWMProtocols(display.get(), window, &supported, &count);
  const std::unique_ptr<Atom, TXFreeDeleter> owned(supported);
  if (!Sync(display.get())) return Fail("no such window");
  if (got == 0 || std::find(supported, supported + count, deleteWindow) == supported + count) {
    return Fail("the window does not take part in WM_DELETE_WINDOW");
  }

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(deleteWindow);
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display.get(), window, False, NoEventMask, &event);
  if (!Sync(display.get()) || sent == 0) return Fail("the close request cannot be sent");
  return kDone;
}
