// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <thread>

// MinGW's libstdc++ with the win32 thread model has no std::thread: there
// the worker is a thread of the Windows API itself.
#if defined(_WIN32) && defined(__GLIBCXX__) && !defined(_GLIBCXX_HAS_GTHREADS)
#define WAVORIN_WIN32_THREADS 1
#endif

// A thread that runs one function until it returns, and is joined: the
// sweep's worker, on std::thread, or on the Windows API where the library
// has no threads.
class TWorkerThread {
 public:
  // Starts the thread. `work` must not throw: an exception out of it ends
  // the program, as out of any thread. Throws std::system_error when no
  // thread can be started.
  explicit TWorkerThread(std::function<void()> work);
  // Joins the thread unless it was joined.
  ~TWorkerThread();
  TWorkerThread(TWorkerThread&& other) noexcept;
  TWorkerThread& operator=(TWorkerThread&& other) = delete;
  TWorkerThread(const TWorkerThread&) = delete;
  TWorkerThread& operator=(const TWorkerThread&) = delete;

  // Waits until the function has returned; later calls return at once.
  void Join();

  // The machine's hardware threads, 0 when they are not known.
  static unsigned HardwareThreads() noexcept;

  // Whether a thread can be started at all: not in a WebAssembly build
  // without threads, where the constructor would throw.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static constexpr bool CanStart = false;
#else
  static constexpr bool CanStart = true;
#endif

 private:
#ifdef WAVORIN_WIN32_THREADS
  std::unique_ptr<std::function<void()>> FWork;  // where the thread finds it
  void* FHandle = nullptr;                       // the thread's HANDLE
#else
  std::thread FThread;
#endif
};
