// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelMath.h"

#include <cmath>
#include <cstdint>

#include "BitCast.h"

// Everything here is written with the extended type's + - * /, comparisons,
// unary minus and conversions to and from doubles and integers; bits are
// looked at only through doubles. One operation at a time, in the order
// written (the build forbids contracting into fused multiply-adds).

namespace modelmath {
namespace {

#include "ModelMathTable.inc"

// An unevaluated sum High + Low, |Low| at most about half an ulp of High.
struct TPair {
  Extended High;
  Extended Low;
};

// a + b exactly, as the rounded sum and its error (any a, b).
[[gnu::always_inline]] inline TPair TwoSum(Extended a, Extended b) {
  const Extended s = a + b;
  const Extended bb = s - a;
  const Extended err = (a - (s - bb)) + (b - bb);
  return {s, err};
}

// a split into two halves of 32 bits each, a = High + Low.
[[gnu::always_inline]] inline TPair Split(Extended a) {
  const Extended t = a * EXTENDED_LITERAL(0x1.00000001p+32);
  const Extended high = t - (t - a);
  return {high, a - high};
}

// a*b exactly, as the rounded product and its error (no overflow or
// underflow: |a| and |b| well inside the range).
[[gnu::always_inline]] inline TPair TwoProduct(Extended a, Extended b) {
  const Extended p = a * b;
  const TPair x = Split(a);
  const TPair y = Split(b);
  const Extended err = (((x.High * y.High - p) + x.High * y.Low) + x.Low * y.High) + x.Low * y.Low;
  return {p, err};
}

// |x|, and +0 for -0.
Extended Abs(Extended x) {
  if (x == 0) return 0;
  return x < 0 ? -x : x;
}

bool IsNaN(Extended x) { return x != x; }

// Neither an infinity nor NaN.
bool IsFinite(Extended x) { return x - x == 0; }

// 2^e for |e| <= 1000, exactly.
// 2^e for |e| <= 1000 as a double, from its bits.
[[gnu::always_inline]] inline double DoublePowerOfTwo(int e) {
  return BitCast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// 2^e for |e| <= 1000, exactly.
[[gnu::always_inline]] inline Extended PowerOfTwo(int e) {
  return static_cast<Extended>(DoublePowerOfTwo(e));
}

// x*2^e, one rounding at most (only where the result is subnormal).
Extended Scale(Extended x, int e) {
  while (e > 1000) {
    x = x * PowerOfTwo(1000);
    e -= 1000;
  }
  while (e < -1000) {
    x = x * PowerOfTwo(-1000);
    e += 1000;
  }
  return x * PowerOfTwo(e);
}

// The e with 2^(e-1) <= |x| < 2^e, for a finite x other than 0.
int ExponentOf(Extended x) {
  Extended a = Abs(x);
  int shift = 0;
  while (a >= PowerOfTwo(1000)) {
    a = a * PowerOfTwo(-1000);
    shift += 1000;
  }
  while (a < PowerOfTwo(-1000)) {
    a = a * PowerOfTwo(1000);
    shift -= 1000;
  }
  int e = 0;
  (void)std::frexp(static_cast<double>(a), &e);
  // Rounding to a double may have carried a up to the next power of two.
  if (PowerOfTwo(e - 1) > a) --e;
  return e + shift;
}

// ---------------------------------------------------------------------------
// Sine and cosine near 0, of x + y with |x| <= pi/4 and |y| below half an ulp
// of x (the tail of a reduced argument).

constexpr Extended TableStart = EXTENDED_LITERAL(0x1.3p-3);  // 0.1484375 = 19/128

// The whole part of 0 <= x < 2^52, through a double (quicker than the
// extended type's own conversion, which changes the rounding mode on x87).
[[gnu::always_inline]] inline long WholePart(Extended x) {
  auto n = static_cast<long>(static_cast<double>(x));
  if (static_cast<Extended>(n) > x) --n;  // the double was rounded up to n
  return n;
}

// The nearest multiple of 1/128 to a (ties upwards), as k of k/128.
[[gnu::always_inline]] inline int NearestEighth(Extended a) {
  const Extended scaled = a * 128;
  auto k = static_cast<int>(WholePart(scaled));
  if (scaled - static_cast<Extended>(k) >= EXTENDED_LITERAL(0.5)) ++k;
  return k;
}

// cos l - 1 and sin l for |l| <= 1/256.
[[gnu::always_inline]] inline TPair NearCosineMinusOneAndSine(Extended l) {
  const Extended z = l * l;
  const Extended* c = CosNear;
  const Extended* s = SinNear;
  const Extended sine = l * (1 + z * (s[0] + z * (s[1] + z * (s[2] + z * (s[3] + z * s[4])))));
  const Extended cosineLess1 = z * (c[0] + z * (c[1] + z * (c[2] + z * (c[3] + z * c[4]))));
  return {cosineLess1, sine};
}

// cos(x + y). Below 0.1484375 the tail is too small to matter beside the
// polynomial; above it, x + y = h + l with h a multiple of 1/128 whose cosine
// and sine are in the table, and cos(h + l) = cos h*cos l - sin h*sin l.
Extended CosKernel(Extended x, Extended y) {
  const bool negative = x < 0;
  const Extended a = negative ? -x : x;
  if (a < TableStart) {
    if (a < EXTENDED_LITERAL(0x1p-57)) return 1;
    const Extended z = x * x;
    const Extended* c = CosSmall;
    return 1 +
           (z * (c[0] +
                 z * (c[1] +
                      z * (c[2] + z * (c[3] + z * (c[4] + z * (c[5] + z * (c[6] + z * c[7]))))))));
  }
  const int k = NearestEighth(a);
  const Extended h = static_cast<Extended>(k) * EXTENDED_LITERAL(0x1p-7);
  const Extended l = (negative ? -y : y) - (h - a);
  const TPair near = NearCosineMinusOneAndSine(l);
  const Extended* t = SineCosineTable[k - 19];
  return t[0] + (t[1] - (t[2] * near.Low - t[0] * near.High));
}

// sin(x + y); withTail false ignores y (x is the whole argument).
Extended SinKernel(Extended x, Extended y, bool withTail) {
  const bool negative = x < 0;
  const Extended a = negative ? -x : x;
  if (a < TableStart) {
    if (a < EXTENDED_LITERAL(0x1p-57)) return x;
    const Extended z = x * x;
    const Extended* s = SinSmall;
    return x +
           (x * (z * (s[0] +
                      z * (s[1] +
                           z * (s[2] +
                                z * (s[3] + z * (s[4] + z * (s[5] + z * (s[6] + z * s[7])))))))));
  }
  const int k = NearestEighth(a);
  const Extended h = static_cast<Extended>(k) * EXTENDED_LITERAL(0x1p-7);
  const Extended l = withTail ? (negative ? -y : y) - (h - a) : a - h;
  const TPair near = NearCosineMinusOneAndSine(l);
  const Extended* t = SineCosineTable[k - 19];
  const Extended r = t[2] + ((t[3] + t[2] * near.High) + t[0] * near.Low);
  return negative ? -r : r;
}

// ---------------------------------------------------------------------------
// Argument reduction: a = n*pi/2 + y0 + y1 with |y0 + y1| <= pi/4 (as near
// as the reduction's 100 bits or so go), y1 below half an ulp of y0.

struct TReduced {
  int Quadrant;  // n mod 4
  Extended Y0;
  Extended Y1;
};

// The reduction that cosl makes, step for step, so that its y0 and y1 are
// the same to the bit even where they are not the nearest to the true
// remainder: the argument's 64-bit significand in three pieces of 24 bits,
// multiplied by 2/pi in pieces of 24 bits (the first five after the whole
// multiples of 4, more where the remainder comes out 0), all in doubles, and
// the remainder times pi/2 summed into two doubles, then into y0 and y1.

// Bits 24i+1 to 24i+24 of 2/pi after the point (0 beyond the table, which
// reaches past what the largest argument needs).
double TwoOverPiChunk(int i) {
  constexpr int chunks = sizeof(TwoOverPiChunks) / sizeof(TwoOverPiChunks[0]);
  return i < chunks ? static_cast<double>(TwoOverPiChunks[i]) : 0.0;
}

// x = x[0]*2^e0 + x[1]*2^(e0-24) + x[2]*2^(e0-48), x[i] whole numbers below
// 2^24; the remainder y[0] + y[1] of x by pi/2, and n mod 8 of x = n*pi/2 + y.
int ReduceInChunks(const double x[3], int e0, double y[2]) {
  constexpr int terms = 4;  // pieces of the product beyond the first
  constexpr int last = 2;   // the last piece of x
  constexpr double two24 = 0x1p24;
  constexpr double twoMinus24 = 0x1p-24;
  constexpr int size = 24;
  double f[size];
  double q[size];
  double fq[size] = {};
  int iq[size];

  const int jv = e0 - 3 > 0 ? (e0 - 3) / 24 : 0;
  int q0 = e0 - 24 * (jv + 1);
  for (int i = 0, j = jv - last; i <= last + terms; ++i, ++j)
    f[i] = j < 0 ? 0.0 : TwoOverPiChunk(j);
  for (int i = 0; i <= terms; ++i) {
    double fw = 0.0;
    for (int j = 0; j <= last; ++j) fw += x[j] * f[last + i - j];
    q[i] = fw;
  }
  int jz = terms;
  int n = 0;
  int ih = 0;
  double z = 0;
  for (;;) {
    // q into pieces of 24 bits, the lowest first, the whole part left in z.
    z = q[jz];
    for (int i = 0, j = jz; j > 0; ++i, --j) {
      const double fw = static_cast<double>(static_cast<std::int32_t>(twoMinus24 * z));
      iq[i] = static_cast<std::int32_t>(z - two24 * fw);
      z = q[j - 1] + fw;
    }
    z = z * DoublePowerOfTwo(q0);
    // Whole multiples of 8 go (z >= 0 and below 2^27, so the whole part is
    // the truncation).
    z -= 8.0 * static_cast<double>(static_cast<std::int64_t>(z * 0.125));
    n = static_cast<std::int32_t>(z);
    z -= static_cast<double>(n);
    ih = 0;
    if (q0 > 0) {  // the lowest bits of n are in iq[jz - 1]
      const int i = iq[jz - 1] >> (24 - q0);
      n += i;
      iq[jz - 1] -= i << (24 - q0);
      ih = iq[jz - 1] >> (23 - q0);
    } else if (q0 == 0) {
      ih = iq[jz - 1] >> 23;
    } else if (z >= 0.5) {
      ih = 2;
    }
    if (ih > 0) {  // the fraction is above 1/2: n + 1 and 1 - fraction
      ++n;
      int carry = 0;
      for (int i = 0; i < jz; ++i) {
        const int j = iq[i];
        if (carry == 0) {
          if (j != 0) {
            carry = 1;
            iq[i] = 0x1000000 - j;
          }
        } else {
          iq[i] = 0xffffff - j;
        }
      }
      if (q0 == 1) iq[jz - 1] &= 0x7fffff;
      if (q0 == 2) iq[jz - 1] &= 0x3fffff;
      if (ih == 2) {
        z = 1.0 - z;
        if (carry != 0) z -= DoublePowerOfTwo(q0);
      }
    }
    if (z != 0.0) break;
    int any = 0;
    for (int i = jz - 1; i >= terms; --i) any |= iq[i];
    if (any != 0) break;
    // The remainder cancelled to nothing so far: more pieces of 2/pi.
    int k = 1;
    while (iq[terms - k] == 0) ++k;
    for (int i = jz + 1; i <= jz + k; ++i) {
      f[last + i] = TwoOverPiChunk(jv + i);
      double fw = 0.0;
      for (int j = 0; j <= last; ++j) fw += x[j] * f[last + i - j];
      q[i] = fw;
    }
    jz += k;
  }
  if (z == 0.0) {  // drop the pieces that are 0
    jz -= 1;
    q0 -= 24;
    while (iq[jz] == 0) {
      --jz;
      q0 -= 24;
    }
  } else {
    z = z * DoublePowerOfTwo(-q0);
    if (z >= two24) {
      const double fw = static_cast<double>(static_cast<std::int32_t>(twoMinus24 * z));
      iq[jz] = static_cast<std::int32_t>(z - two24 * fw);
      jz += 1;
      q0 += 24;
      iq[jz] = static_cast<std::int32_t>(fw);
    } else {
      iq[jz] = static_cast<std::int32_t>(z);
    }
  }
  double fw = DoublePowerOfTwo(q0);
  for (int i = jz; i >= 0; --i) {
    q[i] = fw * static_cast<double>(iq[i]);
    fw *= twoMinus24;
  }
  // Times pi/2, a piece at a time, and the sums into y.
  for (int i = jz; i >= 0; --i) {
    double sum = 0.0;
    for (int k = 0; k <= terms && k <= jz - i; ++k) sum += HalfPiChunks[k] * q[i + k];
    fq[jz - i] = sum;
  }
  double sum = 0.0;
  for (int i = jz; i >= 0; --i) sum += fq[i];
  y[0] = ih == 0 ? sum : -sum;
  sum = fq[0] - sum;
  for (int i = 1; i <= jz; ++i) sum += fq[i];
  y[1] = ih == 0 ? sum : -sum;
  return n & 7;
}

// The reduction of a >= pi/4 as cosl makes it.
TReduced ReduceAsTheLibrary(Extended a) {
  int j0 = 0;           // 2^j0 <= a < 2^(j0+1)
  std::uint64_t m = 0;  // the significand, a*2^(63-j0)
  if (a < PowerOfTwo(1000)) {
    // a = high + low, both doubles, exactly; their bits give j0 and m.
    const auto high = static_cast<double>(a);
    const auto low = static_cast<double>(a - static_cast<Extended>(high));
    const auto bits = BitCast<std::uint64_t>(high);
    j0 = static_cast<int>(bits >> 52) - 1023;
    if ((bits & 0xfffffffffffffU) == 0 && low < 0) --j0;  // high was rounded up to 2^(j0+1)
    m = (static_cast<std::uint64_t>(high * DoublePowerOfTwo(52 - j0)) << 11) +
        static_cast<std::uint64_t>(static_cast<std::int64_t>(low * DoublePowerOfTwo(63 - j0)));
  } else {
    j0 = ExponentOf(a) - 1;
    m = static_cast<std::uint64_t>(Scale(a, 63 - j0));
  }
  const double x[3] = {static_cast<double>(m >> 40), static_cast<double>((m >> 16) & 0xffffff),
                       static_cast<double>((m & 0xffff) << 8)};
  double y[2];
  const int n = ReduceInChunks(x, j0 - 23, y);
  const Extended y0 = static_cast<Extended>(y[0]) + static_cast<Extended>(y[1]);
  const Extended y1 = static_cast<Extended>(y[1]) - (y0 - static_cast<Extended>(y[0]));
  return {n & 3, y0, y1};
}

// The largest argument the kernels take unreduced: below 0xc90fdaa3*2^-32,
// just above pi/4.
constexpr Extended KernelLimit = EXTENDED_LITERAL(0x1.921fb546p-1);

// ---------------------------------------------------------------------------
// Exponential and logarithm.

// x = n*ln 2 + r + rLow with |r| <= ln(2)/2 (a little more after rounding),
// rLow the tail of the remainder; |x| below 2^15 or so.
struct TExpReduced {
  int N;
  Extended R;
  Extended RLow;
};

TExpReduced ReduceByLn2(Extended x) {
  const Extended q = x * InverseLn2;
  const auto n = static_cast<int>(q < 0 ? q - EXTENDED_LITERAL(0.5) : q + EXTENDED_LITERAL(0.5));
  const auto ne = static_cast<Extended>(n);
  const Extended a = x - ne * Ln2High;  // exact
  const TPair r = TwoSum(a, -(ne * Ln2Low));
  // n*Ln2Low's rounding error, which n*Ln2Rest outweighs by far, is left out.
  return {n, r.High, r.Low - ne * Ln2Rest};
}

// e^r - 1 for |r| <= 0.35 as High + Low: r + r^2/2 rounded once and the
// rest, with r^2 exact.
TPair ExpMinusOne(Extended r) {
  const Extended* e = ExpTaylor;
  Extended p = e[16];
  for (int i = 15; i >= 1; --i) p = e[i] + r * p;  // 1/3! + r/4! + ...
  const TPair square = TwoProduct(r, r);
  const Extended half = square.High * EXTENDED_LITERAL(0.5);
  const TPair sum = TwoSum(r, half);
  const Extended cube = (square.High * r) * p;
  return {sum.High, (sum.Low + square.Low * EXTENDED_LITERAL(0.5)) + cube};
}

// ln(1 + f) for f in [sqrt(1/2) - 1, sqrt(2) - 1], plus k*ln 2 and a small
// correction c (of ln(1 + f + c) - ln(1 + f), to first order).
Extended LogCore(int k, Extended f, Extended c) {
  // ln(1 + f) = f - f^2/2 + s*(f^2/2 + R) with s = f/(2 + f) and
  // R = 2*atanh(s)/s - 2 = L1*s^2 + L2*s^4 + ...
  const Extended s = f / (2 + f);
  const Extended z = s * s;
  const Extended* l = LogSeries;
  Extended p = l[12];
  for (int i = 11; i >= 0; --i) p = l[i] + z * p;
  const TPair square = TwoProduct(f, f);
  const Extended halfSquare = square.High * EXTENDED_LITERAL(0.5);
  const Extended halfSquareLow = square.Low * EXTENDED_LITERAL(0.5);
  const Extended r = z * p;
  const Extended t = s * ((halfSquare + halfSquareLow) + r);
  const TPair u = TwoSum(f, -halfSquare);
  Extended tail = (u.Low - halfSquareLow) + t + c;
  if (k == 0) return u.High + tail;
  const auto ke = static_cast<Extended>(k);
  const TPair v = TwoSum(ke * Ln2High, u.High);  // k*Ln2High is exact
  tail = (tail + v.Low) + ke * Ln2Low;
  return v.High + tail;
}

// x = 2^k*m with m in [sqrt(1/2), sqrt(2)), x finite and positive.
int SplitLog(Extended x, Extended& m) {
  int k = ExponentOf(x);
  m = Scale(x, -k);
  if (m < HalfSquareRootOfTwo) {
    m = m * 2;
    --k;
  }
  return k;
}

// ---------------------------------------------------------------------------
// Arc tangent.

// atan t for t in [0, 1] given as High + Low, itself as High + Low: the
// nearest k/32 from the table and atan u, u = (t - k/32)/(1 + t*k/32).
TPair AtanOfRatio(TPair t) {
  const int k = static_cast<int>(t.High * 32 + EXTENDED_LITERAL(0.5));
  Extended uHigh = t.High;
  Extended uLow = t.Low;
  if (k > 0) {
    const Extended c = static_cast<Extended>(k) * EXTENDED_LITERAL(0x1p-5);
    const Extended numerator = t.High - c;  // exact
    const TPair product = TwoProduct(t.High, c);
    const TPair denominator = TwoSum(1, product.High);
    const Extended denominatorLow = (denominator.Low + product.Low) + t.Low * c;
    uHigh = numerator / denominator.High;
    const TPair back = TwoProduct(uHigh, denominator.High);
    uLow = ((((numerator - back.High) - back.Low) + t.Low) - uHigh * denominatorLow) /
           denominator.High;
  }
  const Extended z = uHigh * uHigh;
  const Extended* a = AtanSeries;
  Extended p = a[7];
  for (int i = 6; i >= 0; --i) p = a[i] + z * p;
  const Extended uTail = uLow + uHigh * (z * p);
  const TPair sum = TwoSum(AtanTable[k][0], uHigh);
  return {sum.High, (sum.Low + AtanTable[k][1]) + uTail};
}

// (high + low) + sign*(t.High + t.Low), rounded once at the end.
Extended AddAngle(Extended high, Extended low, Extended sign, TPair t) {
  const TPair s = TwoSum(high, sign * t.High);
  return s.High + ((s.Low + low) + sign * t.Low);
}

bool SignBit(Extended x) { return std::signbit(static_cast<double>(x)); }

}  // namespace

Extended Cos(Extended x) {
  const Extended a = Abs(x);
  if (!IsFinite(a)) return x - x;
  if (a < KernelLimit) return CosKernel(a, 0);
  const TReduced r = ReduceAsTheLibrary(a);
  switch (r.Quadrant) {
    case 0:
      return CosKernel(r.Y0, r.Y1);
    case 1:
      return -SinKernel(r.Y0, r.Y1, true);
    case 2:
      return -CosKernel(r.Y0, r.Y1);
    default:
      return SinKernel(r.Y0, r.Y1, true);
  }
}

Extended Sin(Extended x) {
  const Extended a = Abs(x);
  if (!IsFinite(a)) return x - x;
  if (a < KernelLimit) return SinKernel(x, 0, false);
  const TReduced r = ReduceAsTheLibrary(a);
  Extended s = 0;
  switch (r.Quadrant) {
    case 0:
      s = SinKernel(r.Y0, r.Y1, true);
      break;
    case 1:
      s = CosKernel(r.Y0, r.Y1);
      break;
    case 2:
      s = -SinKernel(r.Y0, r.Y1, true);
      break;
    default:
      s = -CosKernel(r.Y0, r.Y1);
      break;
  }
  return x < 0 ? -s : s;
}

}  // namespace modelmath

namespace modelmath {

// Beyond these e^x overflows or is below half the smallest subnormal.
constexpr Extended ExpOverflow = EXTENDED_LITERAL(11357.0);
constexpr Extended ExpUnderflow = EXTENDED_LITERAL(-11400.0);

Extended Exp(Extended x) {
  if (IsNaN(x)) return x + x;
  if (x > ExpOverflow) return Scale(EXTENDED_LITERAL(2.0), 16384);  // infinity
  if (x < ExpUnderflow) return 0;
  const TExpReduced r = ReduceByLn2(x);
  const TPair m = ExpMinusOne(r.R);
  // e^(r + rLow) = 1 + (e^r - 1) + rLow*e^r.
  const TPair one = TwoSum(1, m.High);
  const Extended low = one.Low + (m.Low + (r.RLow + r.RLow * m.High));
  return Scale(one.High + low, r.N);
}

Extended Expm1(Extended x) {
  if (IsNaN(x)) return x + x;
  if (x > ExpOverflow) return Scale(EXTENDED_LITERAL(2.0), 16384);
  if (x < EXTENDED_LITERAL(-46.0)) return -1;  // e^x below half an ulp of 1
  if (Abs(x) <= EXTENDED_LITERAL(0x1.62e42fefa39ef358p-2)) {
    const TPair m = ExpMinusOne(x);
    return m.High + m.Low;
  }
  const TExpReduced r = ReduceByLn2(x);
  const TPair m = ExpMinusOne(r.R);
  const Extended rest = m.Low + (r.RLow + r.RLow * m.High);  // e^(r + rLow) - 1 - m.High
  if (r.N <= -64) return Scale((1 + m.High) + rest, r.N) - 1;
  // 2^n*(e^r - 1 + 1 - 2^-n), with 1 - 2^-n exact up to n = 64.
  Extended oneLess = 1 - PowerOfTwo(-r.N);
  Extended oneLessLow = 0;
  if (r.N > 64) {
    oneLess = 1;
    oneLessLow = -PowerOfTwo(-r.N < -1000 ? -1000 : -r.N);
  }
  const TPair s = TwoSum(oneLess, m.High);
  return Scale(s.High + ((s.Low + oneLessLow) + rest), r.N);
}

Extended Log(Extended x) {
  if (IsNaN(x)) return x + x;
  if (x < 0) return (x - x) / (x - x);  // NaN
  if (x == 0) return -1 / x;            // -infinity
  if (!IsFinite(x)) return x;
  Extended m = 0;
  const int k = SplitLog(x, m);
  return LogCore(k, m - 1, 0);
}

Extended Log1p(Extended x) {
  if (IsNaN(x)) return x + x;
  if (x < -1) return (x - x) / (x - x);
  if (x == -1) return -1 / (x + 1);
  if (!IsFinite(x)) return x;
  if (x >= HalfSquareRootOfTwo - 1 && x < SquareRootOfTwo - 1) return LogCore(0, x, 0);
  // 1 + x = u + c exactly; ln(1 + x) = ln u + c/u to first order.
  const TPair u = TwoSum(1, x);
  Extended m = 0;
  const int k = SplitLog(u.High, m);
  return LogCore(k, m - 1, u.Low / u.High);
}

Extended Atan2(Extended y, Extended x) {
  if (IsNaN(x) || IsNaN(y)) return x + y;
  const Extended sign = SignBit(y) ? -1 : 1;
  const bool left = SignBit(x);  // x < 0 or x = -0
  if (y == 0) return left ? sign * (PiHigh + PiLow) : y;
  if (x == 0) return sign * (HalfPiHigh + HalfPiLow);
  const Extended a = Abs(y);
  const Extended b = Abs(x);
  if (!IsFinite(a) || !IsFinite(b)) {
    if (IsFinite(a)) return left ? sign * (PiHigh + PiLow) : sign * 0;
    if (IsFinite(b)) return sign * (HalfPiHigh + HalfPiLow);
    return sign * (left ? 3 * (HalfPiHigh / 2) : HalfPiHigh / 2);
  }
  const bool steep = a > b;
  Extended numerator = steep ? b : a;
  Extended denominator = steep ? a : b;
  TPair t{numerator / denominator, 0};
  if (t.High >= EXTENDED_LITERAL(0x1p-40)) {
    // The quotient's remainder, from the operands scaled near 1.
    const int e = ExponentOf(denominator);
    numerator = Scale(numerator, -e);
    denominator = Scale(denominator, -e);
    const TPair back = TwoProduct(t.High, denominator);
    t.Low = ((numerator - back.High) - back.Low) / denominator;
    t = AtanOfRatio(t);
  }
  // The angle from the x axis: t, pi/2 - t, pi - t or pi/2 + t.
  Extended angle = 0;
  if (!steep && !left) angle = t.High + t.Low;
  if (steep && !left) angle = AddAngle(HalfPiHigh, HalfPiLow, -1, t);
  if (!steep && left) angle = AddAngle(PiHigh, PiLow, -1, t);
  if (steep && left) angle = AddAngle(HalfPiHigh, HalfPiLow, 1, t);
  return sign * angle;
}

Extended Hypot(Extended x, Extended y) {
  Extended a = Abs(x);
  Extended b = Abs(y);
  if (!IsFinite(a) && !IsNaN(a)) return a;  // an infinity wins over NaN
  if (!IsFinite(b) && !IsNaN(b)) return b;
  if (IsNaN(a) || IsNaN(b)) return a + b;
  if (b > a) {
    const Extended t = a;
    a = b;
    b = t;
  }
  if (b == 0) return a;
  if (a > b * EXTENDED_LITERAL(0x1p+34)) return a;  // b^2/(2a) is below ulp(a)/32
  // Near 1, the squares are exact as pairs and their sum to 128 bits; the
  // root of the high part is then corrected by the rest.
  const int e = ExponentOf(a);
  a = Scale(a, -e);
  b = Scale(b, -e);
  const TPair a2 = TwoProduct(a, a);
  const TPair b2 = TwoProduct(b, b);
  const TPair sum = TwoSum(a2.High, b2.High);
  const Extended sumLow = (sum.Low + a2.Low) + b2.Low;
  const Extended root = SquareRoot(sum.High);
  const TPair root2 = TwoProduct(root, root);
  const Extended rest = ((sum.High - root2.High) - root2.Low) + sumLow;
  return Scale(root + rest / (2 * root), e);
}

}  // namespace modelmath
