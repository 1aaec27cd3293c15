/*
 * Finds windows by title, reads their place, pixels and properties, and asks them to close, all
 * over one Xlib connection. Protocol errors arrive through a callback, not with the call that
 * caused them, so requests are followed by Sync, which reads and clears the shared error code. A
 * title search walks the window tree and passes children through Viewable, WindowName and Place.
 * Apart from the constructor and destructor, the methods use the connection unchecked, so
 * Connected() must have returned true first.
 */
#include "TXDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>

namespace {

// The error code of the last failed request, 0 when none failed since the
// last Sync. The probe is single-threaded.
int gLastError = 0;

int RecordError(Display*, XErrorEvent* event) {
  // A later error overwrites an earlier one, which is enough because Sync only tests for non-zero.
  // Xlib ignores the return value.
  gLastError = event->error_code;
  return 0;
}

struct XFreeDeleter {
  void operator()(void* data) const {
    if (data != nullptr) {
      XFree(data);
    }
  }
};

struct XImageDeleter {
  void operator()(XImage* image) const {
    if (image != nullptr) {
      XDestroyImage(image);
    }
  }
};

// The number of the lowest set bit of a mask and the mask's width.
void MaskShape(unsigned long mask, int& shift, int& bits) {
  shift = 0;
  bits = 0;
  // Without this return a zero mask would keep the next loop running for ever. A mask of 0xFF00
  // gives shift 8 and bits 8.
  if (mask == 0) {
    return;
  }
  while ((mask & 1UL) == 0) {
    mask >>= 1;
    ++shift;
  }
  while ((mask & 1UL) != 0) {
    mask >>= 1;
    ++bits;
  }
}

// One channel of a pixel scaled to 0 .. 255.
std::uint8_t Channel(unsigned long pixel, int shift, int bits) {
  if (bits == 0) {
    return 0;
  }
  const unsigned long maximum = (1UL << bits) - 1;
  const unsigned long value = (pixel >> shift) & maximum;
  // Adding half the maximum rounds to nearest. With 5 bits the maximum is 31, and 16 becomes (4080
  // + 15) / 31 = 132, where plain division would give 131.
  return static_cast<std::uint8_t>((value * 255 + maximum / 2) / maximum);
}

}  // namespace

TXDisplay::TXDisplay() {
  FDisplay = XOpenDisplay(nullptr);
  if (FDisplay != nullptr) {
    // The handler belongs to the whole process, not to this connection.
    XSetErrorHandler(RecordError);
  }
}

TXDisplay::~TXDisplay() {
  if (FDisplay != nullptr) {
    XCloseDisplay(FDisplay);
  }
}

bool TXDisplay::Sync() {
  // The round trip brings in the errors of earlier requests before gLastError is read. False keeps
  // queued events.
  XSync(FDisplay, False);
  const bool ok = gLastError == 0;
  gLastError = 0;
  return ok;
}

std::optional<std::string> TXDisplay::WindowName(Window id) {
  const Atom netName = XInternAtom(FDisplay, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(FDisplay, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so at most 4096 bytes of the name are read.
  const int status = XGetWindowProperty(FDisplay, id, netName, 0, 1024, False, utf8, &type, &format,
                                        &count, &remaining, &data);
  // Owned before the error check, so that each return below frees the buffer.
  std::unique_ptr<unsigned char, XFreeDeleter> owned(data);
  if (!Sync()) {
    return std::nullopt;
  }
  if (status == Success && type == utf8 && format == 8 && data != nullptr) {
    return std::string(reinterpret_cast<const char*>(data), count);
  }

  // Reached when _NET_WM_NAME is absent or not UTF-8; WM_NAME may be in another encoding and is
  // converted below.
  XTextProperty property{};
  const Status got = XGetWMName(FDisplay, id, &property);
  std::unique_ptr<unsigned char, XFreeDeleter> ownedValue(property.value);
  if (!Sync() || got == 0 || property.value == nullptr) {
    return std::nullopt;
  }
  char** list = nullptr;
  int listCount = 0;
  // Negative results are errors. A positive one counts characters that could not be converted, and
  // such a name is still accepted.
  if (Xutf8TextPropertyToTextList(FDisplay, &property, &list, &listCount) < Success ||
      list == nullptr) {
    return std::nullopt;
  }
  std::string name = listCount > 0 ? std::string(list[0]) : std::string();
  XFreeStringList(list);
  return name;
}

bool TXDisplay::Viewable(Window id) {
  XWindowAttributes attributes{};
  const Status got = XGetWindowAttributes(FDisplay, id, &attributes);
  // Sync stands first so that the error code is cleared even when got is 0.
  return Sync() && got != 0 && attributes.map_state == IsViewable;
}

std::optional<TXDisplay::TWindowPlace> TXDisplay::Place(Window id) {
  XWindowAttributes attributes{};
  const Status got = XGetWindowAttributes(FDisplay, id, &attributes);
  if (!Sync() || got == 0) {
    return std::nullopt;
  }
  int x = 0;
  int y = 0;
  Window child = 0;
  // The attributes give x and y relative to the parent, so the window's own origin is translated
  // to the root. A borderless frame at 100, 50 holding a borderless client at 4, 20 yields 104,
  // 70.
  XTranslateCoordinates(FDisplay, id, attributes.root, 0, 0, &x, &y, &child);
  if (!Sync()) {
    return std::nullopt;
  }
  return TWindowPlace{id, x, y, attributes.width, attributes.height};
}

std::optional<TXDisplay::TWindowPlace> TXDisplay::Search(Window parent, const std::string& title,
                                                         int depth) {
  Window root = 0;
  Window parentOfParent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  const Status got = XQueryTree(FDisplay, parent, &root, &parentOfParent, &children, &count);
  std::unique_ptr<Window, XFreeDeleter> owned(children);
  // A window that vanished during the walk ends only its own branch; the caller goes on with the
  // next sibling.
  if (!Sync() || got == 0) {
    return std::nullopt;
  }
  // Children come bottom to top; the topmost match wins.
  for (unsigned int i = count; i-- > 0;) {
    const Window child = children[i];
    // Skips the subtree too, as nothing below an unviewable window can be viewable.
    if (!Viewable(child)) {
      continue;
    }
    const std::optional<std::string> name = WindowName(child);
    if (name && *name == title) {
      // The window may go away after its name was read; the search then carries on.
      if (std::optional<TWindowPlace> place = Place(child)) {
        return place;
      }
    }
    // A window manager puts the client window inside a frame of its own.
    if (depth < 4) {
      // The root's children are examined at depth 0, so the search reaches five levels below the
      // root.
      if (std::optional<TWindowPlace> place = Search(child, title, depth + 1)) {
        return place;
      }
    }
  }
  return std::nullopt;
}

std::optional<TXDisplay::TWindowPlace> TXDisplay::FindWindow(const std::string& title) {
  return Search(DefaultRootWindow(FDisplay), title, 0);
}

bool TXDisplay::Grab(Window id, TPpmImage& image, std::string& error) {
  XWindowAttributes attributes{};
  const Status got = XGetWindowAttributes(FDisplay, id, &attributes);
  if (!Sync() || got == 0) {
    error = "no such window";
    return false;
  }
  if (attributes.map_state != IsViewable) {
    error = "the window is not viewable";
    return false;
  }
  const std::optional<TWindowPlace> place = Place(id);
  if (!place) {
    error = "no such window";
    return false;
  }
  // XGetImage reads only what lies on the screen.
  const int screenWidth = WidthOfScreen(attributes.screen);
  const int screenHeight = HeightOfScreen(attributes.screen);
  const int x0 = std::max(place->x, 0);
  const int y0 = std::max(place->y, 0);
  const int x1 = std::min(place->x + place->width, screenWidth);
  const int y1 = std::min(place->y + place->height, screenHeight);
  // The image has the window's full size, whatever part is visible. From here on a failure leaves
  // the caller's image replaced.
  image = TPpmImage(place->width, place->height);
  if (x1 <= x0 || y1 <= y0) {
    error = "the window lies off the screen";
    return false;
  }
  // The area is given relative to the window. A window 200 wide at x = -50 on a wider screen has
  // x0 = 0 and x1 = 150, so 150 columns are read from column 50 on.
  std::unique_ptr<XImage, XImageDeleter> shot(
      XGetImage(FDisplay, id, x0 - place->x, y0 - place->y, static_cast<unsigned>(x1 - x0),
                static_cast<unsigned>(y1 - y0), AllPlanes, ZPixmap));
  if (!Sync() || shot == nullptr) {
    error = "the window's picture cannot be read";
    return false;
  }
  const Visual* visual = attributes.visual;
  int redShift = 0;
  int redBits = 0;
  int greenShift = 0;
  int greenBits = 0;
  int blueShift = 0;
  int blueBits = 0;
  MaskShape(visual->red_mask, redShift, redBits);
  MaskShape(visual->green_mask, greenShift, greenBits);
  MaskShape(visual->blue_mask, blueShift, blueBits);
  // Visuals that look colours up in a map have zero masks, so their pixels cannot be split into
  // channels.
  if (redBits == 0 || greenBits == 0 || blueBits == 0) {
    error = "the window's visual is not a true-colour visual";
    return false;
  }
  for (int y = 0; y < y1 - y0; ++y) {
    for (int x = 0; x < x1 - x0; ++x) {
      const unsigned long pixel = XGetPixel(shot.get(), x, y);
      // The same offset as in the read puts each pixel back at its place in the window.
      image.SetPixel(x0 - place->x + x, y0 - place->y + y,
                     {Channel(pixel, redShift, redBits), Channel(pixel, greenShift, greenBits),
                      Channel(pixel, blueShift, blueBits)});
    }
  }
  return true;
}

bool TXDisplay::RequestClose(Window id, std::string& error) {
  const Atom protocols = XInternAtom(FDisplay, "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(FDisplay, "WM_DELETE_WINDOW", False);
  Atom* supported = nullptr;
  int count = 0;
  const Status got = XGetWMProtocols(FDisplay, id, &supported, &count);
  std::unique_ptr<Atom, XFreeDeleter> owned(supported);
  if (!Sync()) {
    error = "no such window";
    return false;
  }
  // got is tested first, so the list is searched only after it was read.
  if (got == 0 || std::find(supported, supported + count, deleteWindow) == supported + count) {
    error = "the window does not take part in WM_DELETE_WINDOW";
    return false;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = id;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(deleteWindow);
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  const Status sent = XSendEvent(FDisplay, id, False, NoEventMask, &event);
  if (!Sync() || sent == 0) {
    error = "the close request cannot be sent";
    return false;
  }
  // True means the request was sent, not that the window has closed.
  return true;
}

bool TXDisplay::ClassHint(Window id, std::string& instance, std::string& className,
                          std::string& error) {
  XClassHint hint{};
  const Status got = XGetClassHint(FDisplay, id, &hint);
  std::unique_ptr<char, XFreeDeleter> ownedName(hint.res_name);
  std::unique_ptr<char, XFreeDeleter> ownedClass(hint.res_class);
  // A missing window and a missing property both give a zero status; checking the error first
  // tells them apart.
  if (!Sync()) {
    error = "no such window";
    return false;
  }
  if (got == 0) {
    error = "the window has no WM_CLASS";
    return false;
  }
  // The strings are copied here, before the owners free Xlib's buffers on return.
  instance = hint.res_name != nullptr ? hint.res_name : "";
  className = hint.res_class != nullptr ? hint.res_class : "";
  return true;
}
