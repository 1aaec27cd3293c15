// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedZeroRanges.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// The height of zero in `range`, as a fraction of its span from the bottom.
double ZeroHeight(const QCPRange& range) { return -range.lower / range.size(); }

}  // namespace

std::vector<QCPRange> SharedZeroRanges(const std::vector<TExtent>& extents, double pad) {
  // Each axis's values with 0 among them; an axis with nothing else than 0
  // (or values too small to tell from it) does not take part in choosing the
  // height.
  struct TSpan {
    double Low = 0, High = 0;
    bool Flat() const { return !(High - Low >= 1e-12); }
  };
  std::vector<TSpan> spans;
  double highest = 0, lowest = 1;  // natural heights of zero
  bool any = false;
  for (const TExtent& extent : extents) {
    TSpan span;
    if (extent.Low <= extent.High) span = {std::min(extent.Low, 0.0), std::max(extent.High, 0.0)};
    if (!span.Flat()) {
      const double natural = -span.Low / (span.High - span.Low);
      highest = std::max(highest, natural);
      lowest = std::min(lowest, natural);
      any = true;
    }
    spans.push_back(span);
  }
  // The axis whose zero lies lowest by nature loses room above, the highest
  // loses room below; both fill the same share of their ranges here.
  const double zero = any ? highest / (1 + highest - lowest) : 0.5;

  std::vector<QCPRange> ranges;
  for (const TSpan& span : spans) {
    double size = 2;
    if (!span.Flat()) {
      size = 0;
      if (span.Low < 0) size = std::max(size, -span.Low / zero);
      if (span.High > 0) size = std::max(size, span.High / (1 - zero));
    }
    ranges.emplace_back(-zero * size - pad * size, (1 - zero) * size + pad * size);
  }
  return ranges;
}

bool SharedZeroRangesHold(const std::vector<QCPRange>& shown, const std::vector<QCPRange>& tight,
                          double slack) {
  if (shown.size() != tight.size() || shown.empty()) return false;
  const double zero = ZeroHeight(shown.front());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QCPRange& s = shown[i];
    const QCPRange& t = tight[i];
    if (!(s.lower <= t.lower && t.upper <= s.upper && s.size() <= slack * t.size())) return false;
    if (std::fabs(ZeroHeight(s) - zero) > 1e-9) return false;
  }
  return true;
}
