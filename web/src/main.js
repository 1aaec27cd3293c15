// SPDX-License-Identifier: GPL-3.0-or-later
// The page's front end: the main window's controls at their designed places
// (TShapesForm.ui), wired to the oscillator of the core (TWebOscillator in
// WebAssembly) as the desktop window wires them, with its clock, its texts in
// Polish or English and its error box; the lessons (TWebLesson), the live
// graphs with the record's CSV, the help and the service worker.
import { loadCore } from './coreLoader.js';
import { English, Layout, QtPolish, ShippedLessons } from 'wavorin-generated';
import { Capacity, Colors, GraphPlot, SampleRing } from './graphs.js';
import { problemMessage } from './lessonMessages.js';
import { renderMarkdown } from './markdown.js';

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

// A menu's caption without its access key's mark.
const caption = (text) => text.replace(/&(.)/g, '$1');

// Qt's own texts (English their source) in the page's language.
const qtTr = (english) => (language === 'pl' ? QtPolish[english] ?? english : english);

// The graphs' tabs: their keys in a lesson file and their captions.
const GraphTabs = [['x(t)', 'x(t)'], ['phase', 'Portret fazowy'], ['energy', 'Energia']];
const LessonSizeLimit = 1024 * 1024;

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
  // The core compiles while the window's controls are laid out and painted.
  const coreLoaded = loadCore();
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

  // The menu bar: "Program" with the lesson's commands, "Eksperymenty" with
  // the shipped lessons, "Ruch" with the motion's commands, Krok and the
  // tempo, "Pomoc"; the graphs' switch and the language switch.
  const menubar = document.getElementById('menubar');
  const menus = [];
  let motionItems;
  const makeMenu = (id, source) => {
    const items = el('div', { className: 'menu-items', role: 'menu' });
    const button = el('button', { type: 'button', id });
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    translated.push([button, 'textContent', 'TShapesForm', source]);
    const menu = el('div', { className: 'menu' }, button, items);
    menus.push(menu);
    motionItems = items;
    return menu;
  };
  const item = (id, source, shortcut = '') => {
    const text = el('span');
    translate(text, 'textContent', source);
    const button = el('button', { type: 'button', id }, text, el('span', { textContent: shortcut }));
    button.setAttribute('role', 'menuitem');
    motionItems.append(button);
    ui[id] = button;
    return button;
  };
  const programMenu = makeMenu('Program1', '&Program');
  item('LessonOpen', 'Otwórz lekcję…');
  item('LessonSave', 'Zapisz lekcję');
  item('LessonDescription', 'Opis lekcji');
  const experimentsMenu = makeMenu('Experiments1', 'Eksperymenty');
  const lessonTitles = {};
  for (const [key] of ShippedLessons) ui[`Experiment${key}`] = item(`Experiment${key}`, key);
  const menu = makeMenu('Motion1', 'Ruch');
  const motionButton = menu.firstChild;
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
  const helpMenu = makeMenu('Help1', '&Pomoc');
  const helpIndex = el('a', { id: 'HelpIndex', href: 'help.html', target: '_blank', rel: 'noopener' });
  helpIndex.setAttribute('role', 'menuitem');
  translate(helpIndex, 'textContent', 'Indeks');
  motionItems.append(helpIndex);
  const graphsButton = el('button', { type: 'button', id: 'GraphsToggle', className: 'menubar-button' });
  graphsButton.setAttribute('aria-pressed', 'false');
  graphsButton.setAttribute('aria-controls', 'graphs');
  translate(graphsButton, 'textContent', 'Wykresy');
  const languageLabel = el('label', { htmlFor: 'Language1' });
  translate(languageLabel, 'textContent', 'Język');
  const languageSelect = el('select', { id: 'Language1' },
    ...Languages.map(([code, name]) => el('option', { value: code, textContent: name })));
  menubar.append(programMenu, experimentsMenu, menu, helpMenu, graphsButton,
    el('div', { className: 'language' }, languageLabel, languageSelect));

  // The window's texts shown at once; the values come with the core.
  const showFormTexts = () => {
    document.documentElement.lang = language;
    for (const [node, property, context, source] of translated) {
      node[property] = context === 'TShapesForm' ? caption(tr(context, source)) : tr(context, source);
    }
  };
  showFormTexts();
  const core = await coreLoaded;
  const oscillator = new core.Oscillator();

  const fields = FieldNames.map((name) => ui[name]);
  const canvas = ui.PaintBox1;
  const context2d = canvas.getContext('2d');
  const errorBox = document.getElementById('errorbox');
  const lesson = new core.Lesson();
  const feed = new core.RecordFeed();
  const ring = new SampleRing();
  const plot = new GraphPlot();
  for (const [key, text] of ShippedLessons) {
    // The menu's captions: each shipped lesson's title in both languages.
    const title = /"title":\s*"([^"]*)"/.exec(text)?.[1] ?? key;
    const english = /"en":\s*\{\s*"title":\s*"([^"]*)"/.exec(text)?.[1] ?? title;
    lessonTitles[key] = { pl: title, en: english };
  }

  // The lesson's title and description beside the window.
  const lessonPanel = document.getElementById('lesson');
  const lessonHeading = document.getElementById('lesson-title');
  const lessonText = document.getElementById('lesson-text');
  const lessonCaption = document.getElementById('lesson-caption');
  let lessonShown = '';
  const showLesson = () => {
    lessonCaption.textContent = tr('TLessonDescriptionForm', 'Opis lekcji');
    if (!lesson.isOpen()) {
      document.title = 'Falora';
      return;
    }
    const title = lesson.title(language) || lesson.name().replace(/\.wavorin$/i, '');
    document.title = tr('TShapesForm', 'Falora – %1[*]').replace('%1', title)
      .replace('[*]', lesson.modified() ? '*' : '');
    lessonHeading.textContent = title;
    const description = lesson.description(language);
    if (description !== lessonShown) {
      lessonText.replaceChildren(renderMarkdown(description));
      lessonShown = description;
    }
    lessonPanel.hidden = false;
  };

  // The graphs under the window, live while they are shown.
  const graphsPanel = document.getElementById('graphs');
  const graphCanvas = document.getElementById('graph-canvas');
  const graphLegend = document.getElementById('graph-legend');
  const csvButton = document.getElementById('graph-csv');
  const tabButtons = GraphTabs.map(([key], i) => {
    const tab = el('button', { type: 'button', id: `GraphTab${i}`, tabIndex: i === 0 ? 0 : -1 });
    tab.setAttribute('role', 'tab');
    tab.setAttribute('aria-controls', 'graph-canvas');
    tab.dataset.key = key;
    return tab;
  });
  document.getElementById('graph-tabs').append(...tabButtons);
  let graphTab = 'x(t)';
  const graphTexts = {};
  const showGraphTexts = () => {
    plot.invalidate();
    const t = (source) => tr('TGraphsForm', source);
    GraphTabs.forEach(([, source], i) => { tabButtons[i].textContent = t(source); });
    Object.assign(graphTexts, {
      time: t('czas t [s]'), position: t('położenie x [m]'), velocity: t('prędkość v [m/s]'),
      energy: t('energia E [J]'),
    });
    csvButton.textContent = tr('TPlotWindow', 'Zapisz dane (CSV)');
    const legend = {
      'x(t)': [[Colors.x, t('położenie x')], [Colors.v, t('prędkość v')], [Colors.drive, t('siła wymuszająca F')]],
      phase: [[Colors.x, t('v(x), ostatnie 20 s')]],
      energy: [[Colors.kinetic, t('kinetyczna ½·m·v²')], [Colors.potential, t('potencjalna ½·k·x²')],
        [Colors.total, t('suma')]],
    }[graphTab];
    graphLegend.replaceChildren(...legend.map(([color, name]) => {
      const swatch = el('span', { className: 'swatch' });
      swatch.style.background = color;
      return el('li', {}, swatch, name);
    }));
    const tabName = tabButtons.find((b) => b.dataset.key === graphTab).textContent;
    graphCanvas.ariaLabel = tr('TGraphsForm', 'wykres: %1').replace('%1', tabName);
    graphsPanel.ariaLabel = tr('TGraphsForm', 'Wykresy');
  };
  const graphsShown = () => !graphsPanel.hidden;
  // The canvas's CSS size, kept as it changes (asking the layout for it at
  // each draw would make the browser lay the page out again).
  let graphBox = null;
  new ResizeObserver(([entry]) => {
    graphBox = { width: entry.contentRect.width, height: entry.contentRect.height };
    scheduleGraphs();
  }).observe(graphCanvas);
  // The new samples taken and the graphs drawn: the kept plot with what
  // came since, or afresh.
  const drawGraphs = () => {
    if (!graphsShown()) return;
    const taken = feed.take(oscillator, Capacity);
    if (taken.restart) ring.clear();
    ring.add(taken.values);
    const ratio = Math.min(Math.max(window.devicePixelRatio || 1, 1), 4);
    if (!graphBox) {
      const box = graphCanvas.getBoundingClientRect();
      graphBox = { width: box.width, height: box.height };
    }
    const w = Math.max(1, Math.round(graphBox.width * ratio));
    const h = Math.max(1, Math.round(graphBox.height * ratio));
    if (graphCanvas.width !== w || graphCanvas.height !== h) {
      graphCanvas.width = w;
      graphCanvas.height = h;
    }
    plot.draw(graphCanvas, ring, graphTab, graphTexts, ratio);
    graphCanvas.dataset.samples = String(ring.size);
    graphCanvas.dataset.last = String(ring.lastTime());
  };
  // While the motion runs, the graphs are drawn once an animation frame.
  let graphsFrame = 0;
  function scheduleGraphs() {
    if (graphsFrame || !graphsShown()) return;
    graphsFrame = requestAnimationFrame(() => {
      graphsFrame = 0;
      drawGraphs();
    });
  }
  const selectTab = (key) => {
    graphTab = GraphTabs.some(([k]) => k === key) ? key : 'x(t)';
    for (const tab of tabButtons) {
      const selected = tab.dataset.key === graphTab;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
    }
    showGraphTexts();
    drawGraphs();
  };
  const showGraphs = (shown) => {
    graphsPanel.hidden = !shown;
    graphsButton.setAttribute('aria-pressed', String(shown));
    drawGraphs();
  };
  let drawnVersion = -1;
  let drawnRatio = 0;
  let running = null;

  const showTexts = () => {
    showFormTexts();
    languageSelect.value = language;
    for (const [key] of ShippedLessons) {
      ui[`Experiment${key}`].firstChild.textContent = lessonTitles[key]?.[language] ?? key;
    }
    helpIndex.href = language === 'pl' ? 'help.html' : 'help_en.html';
    showTempo();
    showGraphTexts();
    showLesson();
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
    // A view of the module's memory, not a copy.
    const bytes = new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length);
    context2d.putImageData(new ImageData(bytes, deviceWidth, deviceHeight), 0, 0);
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

  // What the desktop window shows after each change; after the clock's
  // tick the graphs wait for the next animation frame.
  const show = (ticked = false) => {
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
    if (ticked) scheduleGraphs();
    else drawGraphs();
    if (lesson.isOpen()) {
      const modified = lesson.modified();
      if (lesson.parametersChanged(oscillator) !== modified) showLesson();
    }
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
    show(true);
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
    for (const m of menus) {
      delete m.dataset.open;
      m.firstChild.setAttribute('aria-expanded', 'false');
    }
  };
  for (const m of menus) {
    m.firstChild.addEventListener('click', () => {
      const wasOpen = m.dataset.open !== undefined;
      closeMenu();
      if (!wasOpen) {
        m.dataset.open = '';
        m.firstChild.setAttribute('aria-expanded', 'true');
      }
    });
    // Up and Down move among an open menu's items.
    m.addEventListener('keydown', (event) => {
      if (m.dataset.open === undefined || !['ArrowDown', 'ArrowUp'].includes(event.key)) return;
      event.preventDefault();
      const items = [...m.querySelectorAll('[role^="menuitem"]')].filter((i) => !i.disabled);
      const at = items.indexOf(document.activeElement);
      const next = event.key === 'ArrowDown' ? (at + 1) % items.length : (at <= 0 ? items.length : at) - 1;
      items[next]?.focus();
    });
  }
  document.addEventListener('pointerdown', (event) => {
    if (!menus.some((m) => m.contains(event.target))) closeMenu();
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
    } else if (event.key === 'Escape') {
      const open = menus.find((m) => m.dataset.open !== undefined);
      closeMenu();
      open?.firstChild.focus();
    }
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

  // The arrows of a row by keyboard: Up and Down in its field.
  fields.forEach((field, row) => {
    field.addEventListener('keydown', (event) => {
      if (!['ArrowUp', 'ArrowDown'].includes(event.key) || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      ui[`${SpinnerNames[row]}${event.key === 'ArrowUp' ? 'Up' : 'Down'}`].click();
    });
  });

  // Lessons: opened from the menu of experiments, a file chosen or dropped;
  // saved as a download.
  const downloads = [];
  const download = (name, text, type) => {
    downloads.push({ name, text });
    const url = URL.createObjectURL(new Blob([text], { type }));
    const a = el('a', { href: url, download: name });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  };
  const reportError = (text) => {
    document.getElementById('errortext').textContent = text;
    if (!errorBox.open) errorBox.show();
  };
  const openLesson = (bytes, name, shipped) => {
    const problem = lesson.open(oscillator, bytes, name, shipped, language);
    if (problem) {
      reportError(problemMessage(problem, name, tr, qtTr));
      return false;
    }
    lessonShown = null;
    const graphs = lesson.graphs();
    if (graphs === 'open') {
      showGraphs(true);
      selectTab(lesson.graphsTab());
    } else if (graphs === 'closed') {
      showGraphs(false);
    }
    show();
    showLesson();
    return true;
  };
  const openFile = async (file) => {
    const bytes = new Uint8Array(await file.slice(0, LessonSizeLimit + 1).arrayBuffer());
    return openLesson(bytes, file.name, false);
  };
  for (const [key, text] of ShippedLessons) {
    ui[`Experiment${key}`].addEventListener('click', () => {
      closeMenu();
      openLesson(new TextEncoder().encode(text), key, true);
    });
  }
  const filePicker = el('input', { type: 'file', accept: '.wavorin', hidden: true, id: 'LessonFile' });
  document.body.append(filePicker);
  filePicker.addEventListener('change', () => {
    const [file] = filePicker.files;
    filePicker.value = '';
    if (file) openFile(file).catch((error) => reportError(String(error)));
  });
  ui.LessonOpen.addEventListener('click', () => {
    closeMenu();
    filePicker.click();
  });
  const saveLesson = () => {
    const fallback = tr('TShapesForm', 'lekcja');
    const title = (lesson.isOpen() && lesson.title(language)) || fallback;
    const bytes = lesson.bytes(oscillator, graphsShown(), graphTab, fallback);
    download(`${title.replace(/[/\\:*?"<>|]/g, '-')}.wavorin`, bytes, 'application/json');
  };
  ui.LessonSave.addEventListener('click', () => {
    closeMenu();
    saveLesson();
  });
  ui.LessonDescription.addEventListener('click', () => {
    closeMenu();
    if (!lesson.isOpen()) return;
    lessonPanel.hidden = false;
    lessonPanel.focus();
  });
  // One lesson file dropped anywhere on the page, as on the desktop's window.
  const lessonFileIn = (event) => {
    const items = [...(event.dataTransfer?.items ?? [])];
    return items.length === 1 && items[0].kind === 'file';
  };
  document.addEventListener('dragover', (event) => {
    if (!lessonFileIn(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    const files = [...(event.dataTransfer?.files ?? [])];
    if (files.length !== 1 || !/\.wavorin$/i.test(files[0].name)) return;
    openFile(files[0]).catch((error) => reportError(String(error)));
  });

  // The graphs' switch, tabs (arrows move among them) and the CSV.
  graphsButton.addEventListener('click', () => showGraphs(graphsPanel.hidden));
  tabButtons.forEach((tab, i) => {
    tab.addEventListener('click', () => selectTab(tab.dataset.key));
    tab.addEventListener('keydown', (event) => {
      if (!['ArrowLeft', 'ArrowRight'].includes(event.key)) return;
      const next = tabButtons[(i + (event.key === 'ArrowRight' ? 1 : tabButtons.length - 1)) % tabButtons.length];
      next.focus();
      selectTab(next.dataset.key);
    });
  });
  const fileTag = () => {
    const parts = [];
    for (const [row, key] of [[0, 'm'], [1, 'k'], [2, 'f'], [3, 'u'], [6, 'F']]) {
      const t = oscillator.fieldText(row);
      if (key === 'u' && Number(t) === 0) continue;
      parts.push(`${key}${Number(t) || 0}`);
    }
    return parts.join('_');
  };
  csvButton.addEventListener('click', () => {
    download(tr('TGraphsForm', 'ruch_%1.csv').replace('%1', fileTag()), core.recordCsv(oscillator), 'text/csv');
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

  selectTab('x(t)');
  showTexts();
  show();
  // The first field takes the keys with its whole text selected.
  fields[0].focus();
  fields[0].select();

  // For the page's own tests and benchmark.
  window.wavorin = {
    oscillator,
    lesson,
    downloads,
    openLesson: (text, name) => openLesson(new TextEncoder().encode(text), name, false),
    drawGraphs,
    redrawGraphs: () => {
      plot.invalidate();
      drawGraphs();
    },
    trace: (parameters, ticks, digestSeconds = 0) => core.trace(parameters, ticks, digestSeconds),
    firstPaint: performance.now(),
  };
  document.body.dataset.ready = '';

  // Working offline: the service worker keeps the page's files (over http
  // and https only; a page opened from the disk needs none).
  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

main().catch((error) => {
  document.body.textContent = String(error);
});
