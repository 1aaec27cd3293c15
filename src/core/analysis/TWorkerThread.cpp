// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWorkerThread.h"

#include <exception>
#include <system_error>
#include <utility>

#ifdef WAVORIN_WIN32_THREADS

#include <cstdint>

#include <process.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

// Runs one function on a thread of its own, through the Windows API or std::thread. On Windows the
// constructor hands RunWork a raw pointer to the function that FWork owns, so that object must
// outlive the thread: the destructor calls Join before FWork is freed.
unsigned __stdcall RunWork(void* work) {
  try {
    (*static_cast<std::function<void()>*>(work))();
  } catch (...) {
    std::terminate();
  }
  return 0;
}

}  // namespace

TWorkerThread::TWorkerThread(std::function<void()> work)
    : FWork(std::make_unique<std::function<void()>>(std::move(work))) {
  // _beginthreadex rather than CreateThread: the C runtime sets itself up for
  // the new thread.
  const std::uintptr_t handle = _beginthreadex(nullptr, 0, &RunWork, FWork.get(), 0, nullptr);
  if (handle == 0)
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                            "cannot start a worker thread");
  FHandle = reinterpret_cast<void*>(handle);
}

// Moving the unique_ptr leaves the function at the same address, so a running thread still finds
// it. The null handle left in `other` makes its Join return at once.
TWorkerThread::TWorkerThread(TWorkerThread&& other) noexcept
    : FWork(std::move(other.FWork)), FHandle(std::exchange(other.FHandle, nullptr)) {}

TWorkerThread::~TWorkerThread() { Join(); }

void TWorkerThread::Join() {
  if (FHandle == nullptr) return;
  WaitForSingleObject(static_cast<HANDLE>(FHandle), INFINITE);
  CloseHandle(static_cast<HANDLE>(FHandle));
  // Null marks the thread as joined, so the destructor after an explicit Join does not wait on or
  // close the handle again.
  FHandle = nullptr;
}

unsigned TWorkerThread::HardwareThreads() noexcept {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return static_cast<unsigned>(info.dwNumberOfProcessors);
}

#else

TWorkerThread::TWorkerThread(std::function<void()> work) : FThread(std::move(work)) {}

TWorkerThread::TWorkerThread(TWorkerThread&& other) noexcept = default;

TWorkerThread::~TWorkerThread() { Join(); }

void TWorkerThread::Join() {
  if (FThread.joinable()) FThread.join();
}

unsigned TWorkerThread::HardwareThreads() noexcept { return std::thread::hardware_concurrency(); }

#endif
