// SPDX-License-Identifier: GPL-3.0-or-later
// The page's front end: the main window's controls at their designed places
// (TShapesForm.ui), wired to the oscillator of the core (TWebOscillator in
// WebAssembly) as the desktop window wires them, with its clock, its texts in
// Polish or English and its error box.
import createWavorin from 'wavorin-core';
import { English, Layout } from 'wavorin-generated';

const TickIntervalMs = 75;
const TempoDivisors = [1, 2, 4, 10];
const TempoCaptions = ['1×', '1/2×', '1/4×', '1/10×'];
// The parameter fields and their spin arrows in the table's order.
const FieldNames = ['NumIO1', 'NumIO2', 'NumIO3', 'NumIO4', 'NumIO5', 'NumIO6', 'NumIO7', 'NumIO8'];
const SpinnerNames = ['UpDown1', 'UpDown2', 'UpDown3', 'UpDown4', 'UpDown5', 'UpDown6', 'UpDown7', 'UpDown8'];
// The time display: its value field and the widest text it shows.
const ClockLeftSpace = 38;
const ClockLabelWidth = 80;
const ClockTextMargin = 6;
const ClockOverflow = '*********';
// The tempo's label left of the time display: its width and the gap.
const TempoLabelWidth = 110;
const TempoLabelGap = 8;
const LanguageKey = 'wavorin.language';
const Languages = [['pl', 'Polski'], ['en', 'English']];

// The desktop's rule: the first of the browser's languages that has a
// catalogue; else English when it names some other language; else Polish.
export function languageFor(preferred) {
  let someLanguage = false;
  for (const language of preferred) {
    const code = language.split(/[-_]/)[0].toLowerCase();
    if (Languages.some(([known]) => known === code)) return code;
    if (code && code !== 'c' && code !== 'posix') someLanguage = true;
  }
  return someLanguage ? 'en' : 'pl';
}

function rememberedLanguage() {
  try {
    const code = localStorage.getItem(LanguageKey);
    return Languages.some(([known]) => known === code) ? code : null;
  } catch {
    return null;
  }
}

let language = rememberedLanguage() ?? languageFor(navigator.languages ?? [navigator.language]);

function tr(context, source) {
  if (language === 'pl') return source;
  return English[context]?.[source] ?? source;
}

// The browser's decimal separator, as the desktop takes its system's.
const DecimalPoint =
  new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '.';

function withDecimalSeparator(text) {
  return text.replace('.', DecimalPoint);
}

const el = (tag, props = {}, ...children) => {
  const node = document.createElement(tag);
  Object.assign(node, props);
  node.append(...children);
  return node;
};

function place(node, w) {
  node.style.left = `${w.x}px`;
  node.style.top = `${w.y}px`;
  node.style.width = `${w.width}px`;
  node.style.height = `${w.height}px`;
  return node;
}

async function main() {
  const core = await createWavorin();
  const oscillator = new core.Oscillator();
  const client = document.getElementById('client');
  const ui = {};
  const translated = []; // [node, property, context, source]
  const translate = (node, property, source, context = 'TShapesForm') => {
    if (source === undefined) return;
    translated.push([node, property, context, source]);
  };

  for (const w of Layout) {
    if (['ToolBar1', 'ToolButton1', 'ToolButton2', 'ToolButton3', 'centralwidget'].includes(w.name)) continue;
    let node;
    switch (w.cls) {
      case 'QLabel':
        node = el('label', { className: w.name === 'Label20' ? 'label omega' : 'label' });
        if (w.buddy) node.htmlFor = w.buddy;
        translate(node, 'textContent', w.text);
        break;
      case 'TNumIO':
      case 'QLineEdit':
        node = el('input', { className: 'field', type: 'text', id: w.name, spellcheck: false, autocomplete: 'off' });
        if (w.cls === 'QLineEdit') node.readOnly = true;
        else node.inputMode = 'decimal';
        break;
      case 'TUpDown': {
        const up = el('button', { type: 'button', tabIndex: -1, textContent: '▲' });
        const down = el('button', { type: 'button', tabIndex: -1, textContent: '▼' });
        node = el('div', { className: 'spinner', id: w.name }, up, down);
        node.dataset.row = SpinnerNames.indexOf(w.name);
        ui[`${w.name}Up`] = up;
        ui[`${w.name}Down`] = down;
        break;
      }
      case 'TPaintBox':
        node = el('canvas', { className: 'scene', id: w.name });
        node.setAttribute('role', 'img');
        break;
      case 'TNumLab': {
        const caption = el('span', { className: 'clock-caption' });
        const value = el('span', { className: 'clock-value', id: 'NumLab1Value' });
        node = el('div', { className: 'clock', id: w.name }, caption, value);
        translate(caption, 'textContent', 'czas');
        ui.clockValue = value;
        break;
      }
      case 'TControlBar': {
        node = el('div', { className: 'toolbar', id: w.name });
        for (const [name, image, tip] of [['ActionStart', 0, 'Start motion'], ['ActionStop', 2, 'Suspend motion'],
          ['ActionReset', 4, 'Reset and stop system']]) {
          const img = el('img', { src: `icons/action-${image}.png`, srcset: `icons/action-${image}@2x.png 2x`, alt: '' });
          const button = el('button', { type: 'button', id: `Tool${name}`, tabIndex: -1 }, img);
          translate(button, 'title', tip);
          translate(button, 'ariaLabel', tip);
          node.append(button);
          ui[`Tool${name}`] = button;
        }
        break;
      }
      default:
        continue;
    }
    if (w.accessibleName) translate(node, 'ariaLabel', w.accessibleName);
    if (w.accessibleDescription) translate(node, 'title', w.accessibleDescription);
    ui[w.name] = place(node, w);
    client.append(node);
  }
  // The tempo's label, left of the time display.
  const clock = Layout.find((w) => w.name === 'NumLab1');
  ui.tempo = place(el('div', { className: 'tempo', id: 'TempoLabel', hidden: true }), {
    x: clock.x - TempoLabelGap - TempoLabelWidth, y: clock.y, width: TempoLabelWidth, height: clock.height,
  });
  client.append(ui.tempo);

  // The menu bar: "Ruch" with the motion's commands, Krok and the tempo; the
  // language switch.
  const menubar = document.getElementById('menubar');
  const motionItems = el('div', { className: 'menu-items', role: 'menu' });
  const motionButton = el('button', { type: 'button', id: 'Motion1' });
  motionButton.setAttribute('aria-haspopup', 'menu');
  motionButton.setAttribute('aria-expanded', 'false');
  translate(motionButton, 'textContent', 'Ruch');
  const menu = el('div', { className: 'menu' }, motionButton, motionItems);
  const item = (id, source, shortcut = '') => {
    const caption = el('span');
    translate(caption, 'textContent', source);
    const button = el('button', { type: 'button', id }, caption, el('span', { textContent: shortcut }));
    button.setAttribute('role', 'menuitem');
    motionItems.append(button);
    ui[id] = button;
    return button;
  };
  item('Start1', 'Start');
  item('Suspend1', 'Zatrzymaj');
  item('Reset1', 'Resetuj');
  translate(item('ActionStep', 'Krok', 'F6'), 'title', 'Jeden takt ruchu (75 ms)');
  motionItems.append(el('hr'));
  const tempoTitle = el('div', { className: 'label' });
  tempoTitle.style.padding = '2px 12px';
  translate(tempoTitle, 'textContent', 'Tempo');
  motionItems.append(tempoTitle);
  TempoDivisors.forEach((divisor, i) => {
    const button = item(`Tempo${divisor}`, TempoCaptions[i]);
    translated[translated.length - 1][2] = 'TTempo';
    button.setAttribute('role', 'menuitemradio');
  });
  const languageLabel = el('label', { htmlFor: 'Language1' });
  translate(languageLabel, 'textContent', 'Język');
  const languageSelect = el('select', { id: 'Language1' },
    ...Languages.map(([code, name]) => el('option', { value: code, textContent: name })));
  menubar.append(menu, el('div', { className: 'language' }, languageLabel, languageSelect));

  const fields = FieldNames.map((name) => ui[name]);
  const canvas = ui.PaintBox1;
  const context2d = canvas.getContext('2d');
  const errorBox = document.getElementById('errorbox');
  let drawnVersion = -1;
  let drawnRatio = 0;
  let running = null;

  const showTexts = () => {
    document.documentElement.lang = language;
    for (const [node, property, context, source] of translated) node[property] = tr(context, source);
    languageSelect.value = language;
    showTempo();
  };

  const showTempo = () => {
    const divisor = oscillator.tempoDivisor();
    ui.tempo.textContent = tr('TShapesForm', 'tempo %1').replace('%1', tr('TTempo', oscillator.tempoCaption()));
    ui.tempo.hidden = divisor === 1;
    for (const d of TempoDivisors) ui[`Tempo${d}`].setAttribute('aria-checked', String(d === divisor));
  };

  const clockMeasure = document.createElement('canvas').getContext('2d');
  const showTime = () => {
    const text = oscillator.timeText();
    clockMeasure.font = getComputedStyle(ui.clockValue).font;
    const shown = clockMeasure.measureText(text).width > ClockLabelWidth - ClockTextMargin ? ClockOverflow : text;
    if (ui.clockValue.textContent !== shown) ui.clockValue.textContent = shown;
  };

  const draw = () => {
    const ratio = Math.min(Math.max(window.devicePixelRatio || 1, 1), 8);
    const version = oscillator.sceneVersion();
    if (version === drawnVersion && ratio === drawnRatio) return;
    const w = Layout.find((x) => x.name === 'PaintBox1');
    const deviceWidth = Math.round(w.width * ratio);
    const deviceHeight = Math.round(w.height * ratio);
    if (canvas.width !== deviceWidth || canvas.height !== deviceHeight) {
      canvas.width = deviceWidth;
      canvas.height = deviceHeight;
    }
    const pixels = oscillator.render(ratio);
    context2d.putImageData(new ImageData(new Uint8ClampedArray(pixels), deviceWidth, deviceHeight), 0, 0);
    drawnVersion = version;
    drawnRatio = ratio;
  };

  const showError = () => {
    const error = oscillator.takeError();
    if (!error.text) return;
    document.getElementById('errortext').textContent = error.context ? tr(error.context, error.text) : error.text;
    // Not modal: where the user was typing keeps the keyboard.
    if (!errorBox.open) errorBox.show();
  };

  // What the desktop window shows after each change.
  const show = () => {
    const isRunning = oscillator.running();
    ui.ToolActionStart.disabled = ui.Start1.disabled = isRunning;
    ui.ToolActionStop.disabled = ui.Suspend1.disabled = !isRunning;
    ui.ActionStep.disabled = isRunning;
    fields.forEach((field, row) => {
      const text = oscillator.fieldText(row);
      if (field.value !== text) field.value = text;
    });
    // ω with a point: the separator the locale gives, and its first comma a point.
    ui.Edit1.value = withDecimalSeparator(oscillator.frequencyText()).replace(',', '.');
    ui.Edit2.value = withDecimalSeparator(oscillator.peakText());
    showTime();
    showTempo();
    draw();
    showError();
    if (isRunning !== running) {
      running = isRunning;
      if (running) clockStart();
      else clockStop();
    }
  };

  // The clock: a tick every 75 ms while the motion runs, on the wall clock's
  // schedule; when the page was away (hidden, or the browser held it back
  // more than a few ticks), the motion goes on from where it stood.
  let timer = 0;
  let due = 0;
  const clockStop = () => {
    clearTimeout(timer);
    timer = 0;
  };
  const clockStart = () => {
    clockStop();
    if (document.hidden) return;
    due = performance.now() + TickIntervalMs;
    timer = setTimeout(onTimer, TickIntervalMs);
  };
  const onTimer = () => {
    timer = 0;
    if (!oscillator.running() || document.hidden) return;
    oscillator.tick();
    show();
    if (!oscillator.running()) return;
    const now = performance.now();
    due += TickIntervalMs;
    if (due < now - 4 * TickIntervalMs) due = now + TickIntervalMs;  // no catching up
    timer = setTimeout(onTimer, Math.max(0, due - now));
  };
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) clockStop();
    else if (oscillator.running()) clockStart();
  });

  const command = (work) => () => {
    work();
    show();
  };
  const start = command(() => oscillator.start());
  const stop = command(() => oscillator.suspend());
  const reset = command(() => oscillator.reset());
  const step = command(() => oscillator.step());
  ui.ToolActionStart.addEventListener('click', start);
  ui.ToolActionStop.addEventListener('click', stop);
  ui.ToolActionReset.addEventListener('click', reset);
  const closeMenu = () => {
    delete menu.dataset.open;
    motionButton.setAttribute('aria-expanded', 'false');
  };
  motionButton.addEventListener('click', () => {
    if (menu.dataset.open !== undefined) closeMenu();
    else {
      menu.dataset.open = '';
      motionButton.setAttribute('aria-expanded', 'true');
    }
  });
  document.addEventListener('pointerdown', (event) => {
    if (!menu.contains(event.target)) closeMenu();
  });
  for (const [id, work] of [['Start1', start], ['Suspend1', stop], ['Reset1', reset], ['ActionStep', step]]) {
    ui[id].addEventListener('click', () => {
      closeMenu();
      work();
    });
  }
  for (const divisor of TempoDivisors) {
    ui[`Tempo${divisor}`].addEventListener('click', () => {
      closeMenu();
      oscillator.setTempo(divisor);
      show();
    });
  }
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F6' && !event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey) {
      event.preventDefault();
      if (!ui.ActionStep.disabled) step();
    } else if (event.key === 'Escape') closeMenu();
  });

  // The fields: a refused text gives way to the last accepted one, the caret
  // one place back from where it stood; a value the program writes is shown
  // from its first character.
  fields.forEach((field, row) => {
    field.addEventListener('input', () => {
      const caret = field.selectionStart ?? 0;
      const refused = oscillator.edit(row, field.value);
      if (refused) {
        field.value = oscillator.fieldText(row);
        const back = Math.max(caret - 1, 0);
        field.setSelectionRange(back, back);
      }
      show();
    });
  });
  SpinnerNames.forEach((name, row) => {
    for (const up of [true, false]) {
      const button = ui[`${name}${up ? 'Up' : 'Down'}`];
      button.addEventListener('pointerdown', (event) => event.preventDefault());  // the focus stays
      button.addEventListener('click', () => {
        const before = oscillator.fieldText(row);
        oscillator.spin(row, up);
        show();
        if (oscillator.fieldText(row) !== before) fields[row].setSelectionRange(0, 0);
      });
    }
  });

  // The block dragged in the drawing area.
  const at = (event) => {
    const box = canvas.getBoundingClientRect();
    return [Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top)];
  };
  const showCursor = (x, y) => {
    canvas.classList.toggle('grabbing', oscillator.dragging());
    canvas.classList.toggle('grab', !oscillator.dragging() && oscillator.canDrag() && oscillator.overBlock(x, y));
  };
  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    const [x, y] = at(event);
    if (oscillator.press(x, y)) canvas.setPointerCapture(event.pointerId);
    showCursor(x, y);
  });
  canvas.addEventListener('pointermove', (event) => {
    const [x, y] = at(event);
    if (oscillator.dragging()) {
      oscillator.dragTo(x);
      show();
    }
    showCursor(x, y);
  });
  canvas.addEventListener('pointerup', (event) => {
    if (event.button !== 0 || !oscillator.dragging()) return;
    const [x, y] = at(event);
    oscillator.release(x);
    show();
    showCursor(x, y);
  });

  document.getElementById('errorok').addEventListener('click', () => errorBox.close());
  languageSelect.addEventListener('change', () => {
    language = languageSelect.value;
    try {
      localStorage.setItem(LanguageKey, language);
    } catch {
      // Kept for this visit only.
    }
    showTexts();
    show();
  });
  window.matchMedia?.('(resolution: 1dppx)');
  window.addEventListener('resize', draw);

  showTexts();
  show();
  // The first field takes the keys with its whole text selected.
  fields[0].focus();
  fields[0].select();

  // For the page's own tests and benchmark.
  window.wavorin = {
    oscillator,
    trace: (parameters, ticks, digestSeconds = 0) => core.trace(parameters, ticks, digestSeconds),
    firstPaint: performance.now(),
  };
  document.body.dataset.ready = '';
}

main().catch((error) => {
  document.body.textContent = String(error);
});
