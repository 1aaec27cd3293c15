#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "TPpmImage.h"

// A connection to the X server named by $DISPLAY, with the few requests the
// probe makes. X protocol errors (a window that went away, a picture that
// cannot be read) are caught by an error handler and reported as failures
// with a message; they never end the program.
class TXDisplay {
 public:
  // Where a window lies on the screen, in pixels relative to the root.
  struct TWindowPlace {
    Window id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  // Opens the connection; Connected() tells whether it worked.
  TXDisplay();
  ~TXDisplay();
  TXDisplay(const TXDisplay&) = delete;
  TXDisplay& operator=(const TXDisplay&) = delete;

  bool Connected() const { return FDisplay != nullptr; }

  // One search of the whole window tree, from the root, for a viewable
  // window whose _NET_WM_NAME or WM_NAME is exactly title (UTF-8).
  std::optional<TWindowPlace> FindWindow(const std::string& title);

  // The window's place, or nothing when it does not exist.
  std::optional<TWindowPlace> Place(Window id);

  // The window's contents. The parts that lie off the screen stay black.
  bool Grab(Window id, TPpmImage& image, std::string& error);

  // Asks the window to close by the WM_DELETE_WINDOW message of the
  // WM_PROTOCOLS protocol, as a window manager's close box does.
  bool RequestClose(Window id, std::string& error);

  // The instance and class names of the window's WM_CLASS.
  bool ClassHint(Window id, std::string& instance, std::string& className, std::string& error);

 private:
  std::optional<std::string> WindowName(Window id);
  bool Viewable(Window id);
  std::optional<TWindowPlace> Search(Window parent, const std::string& title, int depth);
  // Waits for the server to handle every request so far; false when one of
  // them failed since the last call.
  bool Sync();

  Display* FDisplay = nullptr;
};
