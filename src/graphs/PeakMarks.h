// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// Which peaks get a mark, given where their marks would stand across the
// plot, in pixels, in time order (so ascending): the first peak of each
// pixel column (the pixel's whole part, rounded down), so that at most one
// mark stands in a column. Under dry friction the block comes to rest
// through many small peaks close together, whose marks would otherwise pile
// up into a solid bar. The first of a column is kept, not a later one, so
// that the marks already drawn stay as they are while new peaks come in.
// Returns the indices of the marked peaks, ascending.
std::vector<std::size_t> OneMarkPerColumn(const std::vector<double>& pixels);
