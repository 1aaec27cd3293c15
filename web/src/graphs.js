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
  }

  clear() {
    this.start = 0;
    this.size = 0;
  }

  add(values) {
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

// Draws the tab `tab` ("x(t)", "phase", "energy") of `ring` on `canvas`
// (its CSS size times `ratio`); `texts` gives the axes' captions.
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
  const end = Math.max(Span + TimeStep, Math.ceil(last / TimeStep) * TimeStep);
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
    return { low, high, extents: extents.map(([l, h]) => padded(l, h)), count };
  };
  const series = (data, k, yLow, yHigh, color) => {
    context.strokeStyle = color;
    context.beginPath();
    let started = false;
    const y = (v) => top + plotH - ((v - yLow) / (yHigh - yLow)) * plotH;
    for (let c = 0; c < plotW; c += 1) {
      const low = data.low[c * data.count + k];
      if (low === Infinity) continue;
      const px = left + c + 0.5;
      if (!started) context.moveTo(px, y(low));
      else context.lineTo(px, y(low));
      context.lineTo(px, y(data.high[c * data.count + k]));
      started = true;
    }
    context.stroke();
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
  } else if (tab === 'energy') {
    const data = columns(3, (v, at, out) => {
      out[0] = v[at + 4];
      out[1] = v[at + 5];
      out[2] = v[at + 4] + v[at + 5];
    });
    const low = Math.min(...data.extents.map((e) => e[0]));
    const high = Math.max(...data.extents.map((e) => e[1]));
    const yLow = Math.min(low, 0);
    frame(tLow, end, yLow, high, texts.time, texts.energy);
    series(data, 0, yLow, high, Colors.kinetic);
    series(data, 1, yLow, high, Colors.potential);
    series(data, 2, yLow, high, Colors.total);
  } else {
    const data = columns(3, (v, at, out) => {
      out[0] = v[at + 1];
      out[1] = v[at + 2];
      out[2] = v[at + 3];
    });
    const [[xLow, xHigh], [vLow, vHigh], [fLow, fHigh]] = data.extents;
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
    series(data, 2, fLow, fHigh, Colors.drive);
    series(data, 1, vLow, vHigh, Colors.v);
    series(data, 0, xLow, xHigh, Colors.x);
  }
  context.restore();
}
