// SPDX-License-Identifier: GPL-3.0-or-later
// The page's graphs of the recorded motion, drawn on a canvas: x(t) with
// v(t) and the driving force, the phase portrait v(x) and the energies, over
// the last Span seconds, as the desktop's graphs window shows them. The
// samples come from the core (TWebRecordFeed), six numbers each: t, x, v, F,
// E_kin, E_pot.

export const Span = 20;
const TimeStep = 2;
const Width = 6;
// Samples kept: the time axis spans Span and one step more, one a millisecond.
export const Capacity = (Span + TimeStep) * 1000 + 1;

export const Colors = {
  x: '#2040c0', v: '#109030', drive: '#d02020', kinetic: '#d07000', potential: '#7030b0', total: '#202020',
};

// A ring of the last Capacity samples.
export class SampleRing {
  constructor() {
    this.values = new Float64Array(Capacity * Width);
    this.start = 0;
    this.size = 0;
    // Samples added since the last clear, and the clears so far: what a
    // plot drawn earlier has not seen yet.
    this.added = 0;
    this.generation = 0;
  }

  clear() {
    this.start = 0;
    this.size = 0;
    this.added = 0;
    this.generation += 1;
  }

  add(values) {
    this.added += values.length / Width;
    for (let i = 0; i < values.length; i += Width) {
      const slot = ((this.start + this.size) % Capacity) * Width;
      this.values.set(values.subarray(i, i + Width), slot);
      if (this.size < Capacity) this.size += 1;
      else this.start = (this.start + 1) % Capacity;
    }
  }

  // Value `column` of sample `index` (0 the oldest held).
  at(index, column) {
    return this.values[((this.start + index) % Capacity) * Width + column];
  }

  lastTime() {
    return this.size ? this.at(this.size - 1, 0) : 0;
  }
}

// Round steps for an axis from `low` to `high`.
function ticks(low, high, count) {
  const raw = (high - low) / count;
  const power = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 5, 10].map((f) => f * power).find((s) => s >= raw) ?? raw;
  const result = [];
  for (let v = Math.ceil(low / step) * step; v <= high + step * 1e-9; v += step) result.push(Math.abs(v) < step * 1e-9 ? 0 : v);
  return result;
}

function padded(low, high) {
  if (!Number.isFinite(low) || !Number.isFinite(high)) return [-1, 1];
  if (high - low < 1e-12) return [low - 1, high + 1];
  const pad = (high - low) * 0.05;
  return [low - pad, high + pad];
}

const label = (v) => String(Number(v.toPrecision(6)));

// The series against time of the tabs "x(t)" and "energy", from a sample's
// numbers at `at` of `v` into `out`.
const TimeSeries = {
  'x(t)': (v, at, out) => {
    out[0] = v[at + 1];
    out[1] = v[at + 2];
    out[2] = v[at + 3];
  },
  energy: (v, at, out) => {
    out[0] = v[at + 4];
    out[1] = v[at + 5];
    out[2] = v[at + 4] + v[at + 5];
  },
};
const SeriesColors = {
  'x(t)': [Colors.x, Colors.v, Colors.drive],
  energy: [Colors.kinetic, Colors.potential, Colors.total],
};
// The order the series are drawn in, the last on top.
const SeriesOrder = { 'x(t)': [2, 1, 0], energy: [0, 1, 2] };

// A tab of the graphs drawn on a canvas and kept: while the time axis and
// the value axes stay as they were drawn, the samples that came since are
// drawn onto it alone; otherwise the whole plot is drawn afresh. The phase
// portrait, whose oldest part goes with each tick, is always drawn afresh.
export class GraphPlot {
  constructor() {
    this.kept = null;
  }

  // The next draw draws everything (new texts, another tab).
  invalidate() {
    this.kept = null;
  }

  // Draws the tab `tab` ("x(t)", "phase", "energy") of `ring` on `canvas`
  // (its CSS size times `ratio`); `texts` gives the axes' captions.
  draw(canvas, ring, tab, texts, ratio) {
    const kept = this.kept;
    if (kept && kept.canvas === canvas && kept.tab === tab && kept.ratio === ratio &&
        kept.width === canvas.width && kept.height === canvas.height &&
        kept.generation === ring.generation && drawNew(canvas, ring, kept)) return;
    this.kept = drawGraph(canvas, ring, tab, texts, ratio);
    if (this.kept) Object.assign(this.kept, { canvas, tab, ratio, width: canvas.width, height: canvas.height });
  }
}

// The time axis's end for the samples held: the last Span seconds and a
// step more, moving on by whole steps.
const timeEnd = (ring) => Math.max(Span + TimeStep, Math.ceil(ring.lastTime() / TimeStep) * TimeStep);

// Draws the samples of `ring` added since `kept` was drawn onto it; false
// (nothing drawn) where the axes would change.
function drawNew(canvas, ring, kept) {
  const fresh = ring.added - kept.added;
  if (fresh === 0) return true;
  if (fresh > ring.size || timeEnd(ring) !== kept.end) return false;
  const { count, low, high, raw, plotW, value } = kept;
  const values = ring.values;
  const out = new Float64Array(count);
  // Within the extents drawn, the value axes stay; a millionth of their
  // span beyond them (the drift of a steady swing) moves no axis by a pixel.
  const slack = raw.map(([l, h]) => (h - l) * 1e-6);
  for (let i = ring.size - fresh, slot = ((ring.start + i) % Capacity) * Width; i < ring.size; i += 1) {
    value(values, slot, out);
    for (let k = 0; k < count; k += 1) {
      if (!(out[k] >= raw[k][0] - slack[k] && out[k] <= raw[k][1] + slack[k])) return false;
    }
    slot += Width;
    if (slot === Capacity * Width) slot = 0;
  }
  const scale = plotW / (kept.end - kept.tLow);
  let from = plotW;
  let to = -1;
  for (let i = ring.size - fresh, slot = ((ring.start + i) % Capacity) * Width; i < ring.size; i += 1) {
    const c = Math.min(plotW - 1, Math.max(0, Math.floor((values[slot] - kept.tLow) * scale)));
    value(values, slot, out);
    for (let k = 0; k < count; k += 1) {
      const at = c * count + k;
      if (out[k] < low[at]) low[at] = out[k];
      if (out[k] > high[at]) high[at] = out[k];
    }
    if (c < from) from = c;
    if (c > to) to = c;
    slot += Width;
    if (slot === Capacity * Width) slot = 0;
  }
  kept.added = ring.added;
  const context = canvas.getContext('2d');
  context.save();
  context.setTransform(kept.ratio, 0, 0, kept.ratio, 0, 0);
  context.beginPath();
  context.rect(kept.left, kept.top, plotW, kept.plotH);
  context.clip();
  context.lineWidth = 1;
  // From the last column drawn before them, through the columns they fall in.
  let start = from - 1;
  while (start >= 0 && low[start * count] === Infinity) start -= 1;
  for (const k of kept.order) strokeColumns(context, kept, k, Math.max(start, 0), to);
  context.restore();
  return true;
}

// The columns `from` to `to` of series `k` of a plot: per column a line
// from its lowest to its highest value, joined to the column before.
function strokeColumns(context, plot, k, from, to) {
  const { count, low, high, left, top, plotH } = plot;
  const [yLow, yHigh] = plot.ranges[k];
  const y = (v) => top + plotH - ((v - yLow) / (yHigh - yLow)) * plotH;
  context.strokeStyle = plot.colors[k];
  context.beginPath();
  let started = false;
  for (let c = from; c <= to; c += 1) {
    const l = low[c * count + k];
    if (l === Infinity) continue;
    const px = left + c + 0.5;
    if (!started) context.moveTo(px, y(l));
    else context.lineTo(px, y(l));
    context.lineTo(px, y(high[c * count + k]));
    started = true;
  }
  context.stroke();
}

// Draws the tab `tab` ("x(t)", "phase", "energy") of `ring` on `canvas`
// (its CSS size times `ratio`) afresh; `texts` gives the axes' captions.
// Returns what drawing the later samples onto it needs (the time tabs), or
// null.
export function drawGraph(canvas, ring, tab, texts, ratio) {
  const context = canvas.getContext('2d');
  const width = canvas.width / ratio;
  const height = canvas.height / ratio;
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.fillStyle = '#fff';
  context.fillRect(0, 0, width, height);
  const left = 58;
  const right = tab === 'x(t)' ? 58 : 14;
  const top = 10;
  const bottom = 34;
  const plotW = Math.max(1, Math.floor(width - left - right));
  const plotH = height - top - bottom;
  context.font = '11px "Liberation Sans", Arial, sans-serif';
  context.lineWidth = 1;

  // The time axis as the desktop's: the last Span seconds and a step more,
  // moving on by whole steps.
  const last = ring.lastTime();
  const end = timeEnd(ring);
  const tLow = end - Span - TimeStep;
  let first = 0;
  while (first < ring.size && ring.at(first, 0) < tLow) first += 1;

  const extent = (columns) => {
    let low = Infinity;
    let high = -Infinity;
    for (let i = first; i < ring.size; i += 1) {
      for (const c of columns) {
        const v = typeof c === 'function' ? c(i) : ring.at(i, c);
        if (v < low) low = v;
        if (v > high) high = v;
      }
    }
    return padded(low, high);
  };

  const frame = (xLow, xHigh, yLow, yHigh, xCaption, yCaption) => {
    context.strokeStyle = '#ddd';
    context.fillStyle = '#000';
    context.textAlign = 'center';
    context.textBaseline = 'top';
    for (const t of ticks(xLow, xHigh, 8)) {
      const px = left + ((t - xLow) / (xHigh - xLow)) * plotW;
      context.beginPath();
      context.moveTo(Math.round(px) + 0.5, top);
      context.lineTo(Math.round(px) + 0.5, top + plotH);
      context.stroke();
      context.fillText(label(t), px, top + plotH + 3);
    }
    context.textAlign = 'right';
    context.textBaseline = 'middle';
    for (const v of ticks(yLow, yHigh, 5)) {
      const py = top + plotH - ((v - yLow) / (yHigh - yLow)) * plotH;
      context.beginPath();
      context.moveTo(left, Math.round(py) + 0.5);
      context.lineTo(left + plotW, Math.round(py) + 0.5);
      context.stroke();
      context.fillText(label(v), left - 4, py);
    }
    context.strokeStyle = '#000';
    context.strokeRect(left + 0.5, top + 0.5, plotW, plotH);
    context.textAlign = 'center';
    context.textBaseline = 'bottom';
    context.fillText(xCaption, left + plotW / 2, height - 1);
    context.save();
    context.translate(11, top + plotH / 2);
    context.rotate(-Math.PI / 2);
    context.textBaseline = 'middle';
    context.fillText(yCaption, 0, 0);
    context.restore();
  };

  // Series against time in one pass over the samples: per pixel column
  // each series' lowest and highest value, and each series' extent.
  const columns = (count, value) => {
    const low = new Float64Array(plotW * count).fill(Infinity);
    const high = new Float64Array(plotW * count).fill(-Infinity);
    const extents = Array.from({ length: count }, () => [Infinity, -Infinity]);
    const values = ring.values;
    const scale = plotW / (end - tLow);
    const out = new Float64Array(count);
    for (let i = first, slot = ((ring.start + first) % Capacity) * Width; i < ring.size; i += 1) {
      const c = Math.min(plotW - 1, Math.max(0, Math.floor((values[slot] - tLow) * scale)));
      value(values, slot, out);
      for (let k = 0; k < count; k += 1) {
        const v = out[k];
        const at = c * count + k;
        if (v < low[at]) low[at] = v;
        if (v > high[at]) high[at] = v;
        if (v < extents[k][0]) extents[k][0] = v;
        if (v > extents[k][1]) extents[k][1] = v;
      }
      slot += Width;
      if (slot === Capacity * Width) slot = 0;
    }
    return { low, high, raw: extents, extents: extents.map(([l, h]) => padded(l, h)), count };
  };

  context.save();
  if (tab === 'phase') {
    const [xLow, xHigh] = extent([1]);
    const [vLow, vHigh] = extent([2]);
    frame(xLow, xHigh, vLow, vHigh, texts.position, texts.velocity);
    context.beginPath();
    context.rect(left, top, plotW, plotH);
    context.clip();
    context.strokeStyle = Colors.x;
    context.beginPath();
    let lastX = NaN;
    let lastY = NaN;
    let phaseFirst = first;
    while (phaseFirst < ring.size && ring.at(phaseFirst, 0) < last - Span) phaseFirst += 1;
    for (let i = phaseFirst; i < ring.size; i += 1) {
      const px = Math.round((left + ((ring.at(i, 1) - xLow) / (xHigh - xLow)) * plotW) * 2) / 2;
      const py = Math.round((top + plotH - ((ring.at(i, 2) - vLow) / (vHigh - vLow)) * plotH) * 2) / 2;
      if (px === lastX && py === lastY) continue;
      if (Number.isNaN(lastX)) context.moveTo(px, py);
      else context.lineTo(px, py);
      lastX = px;
      lastY = py;
    }
    context.stroke();
    context.restore();
    return null;
  }
  const value = TimeSeries[tab];
  const data = columns(3, value);
  let ranges;
  if (tab === 'energy') {
    const low = Math.min(...data.extents.map((e) => e[0]));
    const high = Math.max(...data.extents.map((e) => e[1]));
    ranges = [0, 1, 2].map(() => [Math.min(low, 0), high]);
    frame(tLow, end, ranges[0][0], high, texts.time, texts.energy);
  } else {
    ranges = data.extents;
    const [[xLow, xHigh], [vLow, vHigh]] = ranges;
    frame(tLow, end, xLow, xHigh, texts.time, texts.position);
    // The velocity's axis on the right.
    context.fillStyle = Colors.v;
    context.textAlign = 'left';
    context.textBaseline = 'middle';
    for (const v of ticks(vLow, vHigh, 5)) {
      context.fillText(label(v), left + plotW + 4, top + plotH - ((v - vLow) / (vHigh - vLow)) * plotH);
    }
    context.save();
    context.translate(width - 8, top + plotH / 2);
    context.rotate(Math.PI / 2);
    context.textAlign = 'center';
    context.fillText(texts.velocity, 0, 0);
    context.restore();
  }
  const plot = {
    ...data, ranges, value, left, top, plotW, plotH, tLow, end, colors: SeriesColors[tab],
    order: SeriesOrder[tab], added: ring.added, generation: ring.generation,
  };
  for (const k of plot.order) strokeColumns(context, plot, k, 0, plotW - 1);
  context.restore();
  return plot;
}
