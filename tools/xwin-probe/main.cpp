// xwin-probe: looks at the program's real window on an X server, for the
// test that runs the program under Xvfb. No window manager is needed.
//
//   xwin-probe wait <title> <seconds>   waits for a viewable window with that
//                                       exact title; prints "0x<id> x y w h"
//   xwin-probe shot <id> <out.ppm>      writes the window's picture (P6)
//   xwin-probe close <id>               asks the window to close through
//                                       WM_PROTOCOLS / WM_DELETE_WINDOW
//   xwin-probe wmclass <id>             prints "<instance> <class>"
//   xwin-probe find-block <in.ppm>      prints "<left> <top>" of each block
//   xwin-probe check-scene <in.ppm>     checks the block, the wall, the floor
//                                       and the rest marker
//
// Exit status: 0 done, 1 the check failed or the wait timed out, 2 wrong
// arguments or no X server.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "SceneCheck.h"
#include "TPpmImage.h"
#include "TXDisplay.h"

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int Usage() {
  std::fputs(
      "usage: xwin-probe wait <title> <seconds>\n"
      "       xwin-probe shot <window-id> <out.ppm>\n"
      "       xwin-probe close <window-id>\n"
      "       xwin-probe wmclass <window-id>\n"
      "       xwin-probe find-block <in.ppm>\n"
      "       xwin-probe check-scene <in.ppm>\n",
      stderr);
  return kUsage;
}

int Fail(const std::string& message, int status = kFailed) {
  std::fprintf(stderr, "xwin-probe: %s\n", message.c_str());
  return status;
}

bool ParseWindowId(const char* text, Window& id) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 0);
  if (end == text || *end != '\0' || value == 0) {
    return false;
  }
  id = static_cast<Window>(value);
  return true;
}

int Wait(TXDisplay& display, const std::string& title, const char* secondsText) {
  char* end = nullptr;
  const double seconds = std::strtod(secondsText, &end);
  if (end == secondsText || *end != '\0' || !(seconds >= 0) || seconds > 86400) {
    return Usage();
  }
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  for (;;) {
    if (const auto place = display.FindWindow(title)) {
      std::printf("0x%lx %d %d %d %d\n", static_cast<unsigned long>(place->id), place->x, place->y,
                  place->width, place->height);
      return kDone;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return Fail("no window titled \"" + title + "\" appeared");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

bool ReadPicture(const char* path, TPpmImage& image) {
  std::string error;
  if (!image.Read(path, error)) {
    Fail(error);
    return false;
  }
  return true;
}

int FindBlock(const char* path) {
  TPpmImage image;
  if (!ReadPicture(path, image)) {
    return kUsage;
  }
  const std::vector<TBlockPlace> blocks = FindBlocks(image);
  if (blocks.empty()) {
    return Fail("no block in the picture");
  }
  for (const TBlockPlace& block : blocks) {
    std::printf("%d %d\n", block.left, block.top);
  }
  return kDone;
}

int CheckScene(const char* path) {
  TPpmImage image;
  if (!ReadPicture(path, image)) {
    return kUsage;
  }
  const std::vector<TBlockPlace> blocks = FindBlocks(image);
  if (blocks.size() != 1) {
    return Fail("expected one block in the picture, found " + std::to_string(blocks.size()));
  }
  std::printf("block at %d %d\n", blocks[0].left, blocks[0].top);
  const std::vector<std::string> failures = CheckSceneAround(image, blocks[0]);
  for (const std::string& failure : failures) {
    std::printf("FAILED %s\n", failure.c_str());
  }
  if (!failures.empty()) {
    return kFailed;
  }
  std::printf("wall, floor and rest marker in place\n");
  return kDone;
}

int WindowCommand(const std::string& command, int argc, char** argv) {
  Window id = 0;
  if (!ParseWindowId(argv[2], id)) {
    return Usage();
  }
  TXDisplay display;
  if (!display.Connected()) {
    return Fail("cannot open the X display", kUsage);
  }
  std::string error;
  if (command == "shot" && argc == 4) {
    TPpmImage image;
    if (!display.Grab(id, image, error) || !image.Write(argv[3], error)) {
      return Fail(error);
    }
    return kDone;
  }
  if (command == "close" && argc == 3) {
    return display.RequestClose(id, error) ? kDone : Fail(error);
  }
  if (command == "wmclass" && argc == 3) {
    std::string instance;
    std::string className;
    if (!display.ClassHint(id, instance, className, error)) {
      return Fail(error);
    }
    std::printf("%s %s\n", instance.c_str(), className.c_str());
    return kDone;
  }
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    return Usage();
  }
  const std::string command = argv[1];
  if (command == "wait") {
    if (argc != 4) {
      return Usage();
    }
    TXDisplay display;
    if (!display.Connected()) {
      return Fail("cannot open the X display", kUsage);
    }
    return Wait(display, argv[2], argv[3]);
  }
  if (command == "find-block" && argc == 3) {
    return FindBlock(argv[2]);
  }
  if (command == "check-scene" && argc == 3) {
    return CheckScene(argv[2]);
  }
  if (command == "shot" || command == "close" || command == "wmclass") {
    return WindowCommand(command, argc, argv);
  }
  return Usage();
}
