// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <unistd.h>
#endif

bool OutputWritten(const char* program) {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  const int error = errno;
  std::fprintf(stderr, "%s: cannot write the output: %s\n", program,
               error != 0 ? std::strerror(error) : "write error");
  return false;
}

void WriteOutputAsIs() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

bool StandardErrorIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#elif defined(__EMSCRIPTEN__)
  // emscripten's isatty answers yes for every standard stream, also one
  // written to a file; node's own answer is the true one.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-zero-variadic-macro-arguments"
  return EM_ASM_INT({ return typeof process == 'object' && require('tty').isatty(2) ? 1 : 0; }) !=
         0;
#pragma clang diagnostic pop
#else
  return isatty(STDERR_FILENO) == 1;
#endif
}
