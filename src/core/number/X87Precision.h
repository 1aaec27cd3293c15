// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The x87 unit rounds every operation to the significand length its control
// word names: 64 bits, the whole of Extended's significand, where the C
// runtime starts a program on Linux, but 53 bits (a double's) in every
// thread Windows starts. Where Extended is the x87's long double, this sets
// the calling thread's precision to 64 bits when it is not, and tells
// whether it had to; elsewhere (the software type, another processor) it
// does nothing and returns false. Called once at the start of each thread
// that computes with Extended: the sweep's workers and the tools' main.
bool EnsureFullX87Precision() noexcept;
