// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's description: a small Markdown (headings, paragraphs, lists,
// block quotes, code, emphasis, strong, links) built as DOM nodes whose text
// is always text: no HTML of the file is ever parsed, nothing is loaded (an
// image is shown as its alternative text) and nothing runs. Links go only to
// http(s) and mailto addresses, in a new tab without access to the page.

const SafeLink = /^(https?:\/\/|mailto:)/i;

export function safeHref(url) {
  const trimmed = url.trim();
  return SafeLink.test(trimmed) ? trimmed : null;
}

// The inline text of a block as nodes appended to `parent`.
function inline(parent, text) {
  let plain = '';
  const flush = () => {
    if (plain) parent.append(document.createTextNode(plain));
    plain = '';
  };
  let i = 0;
  while (i < text.length) {
    const c = text[i];
    const rest = text.slice(i);
    let m;
    if (c === '\\' && i + 1 < text.length && /[\\`*_[\]()#+\-.!<>]/.test(text[i + 1])) {
      plain += text[i + 1];
      i += 2;
    } else if (c === '`' && (m = /^(`+)([\s\S]*?[^`])\1(?!`)/.exec(rest))) {
      flush();
      const code = document.createElement('code');
      code.textContent = m[2].trim();
      parent.append(code);
      i += m[0].length;
    } else if ((c === '*' || c === '_') && (m = /^(\*\*|__)(?=\S)([\s\S]*?\S)\1/.exec(rest))) {
      flush();
      const strong = document.createElement('strong');
      inline(strong, m[2]);
      parent.append(strong);
      i += m[0].length;
    } else if ((c === '*' || c === '_') && (m = /^([*_])(?=\S)([\s\S]*?\S)\1/.exec(rest))) {
      flush();
      const em = document.createElement('em');
      inline(em, m[2]);
      parent.append(em);
      i += m[0].length;
    } else if (c === '!' && (m = /^!\[([^\]]*)\]\(([^)\s]*)(?:\s+"[^"]*")?\)/.exec(rest))) {
      plain += m[1];  // no image is loaded: its alternative text
      i += m[0].length;
    } else if (c === '[' && (m = /^\[([^\]]+)\]\(([^)\s]*)(?:\s+"[^"]*")?\)/.exec(rest))) {
      flush();
      const href = safeHref(m[2]);
      if (href) {
        const a = document.createElement('a');
        a.href = href;
        a.target = '_blank';
        a.rel = 'noopener noreferrer';
        inline(a, m[1]);
        parent.append(a);
      } else {
        inline(parent, m[1]);
      }
      i += m[0].length;
    } else if (c === '<' && (m = /^<((?:https?:\/\/|mailto:)[^\s>]+)>/i.exec(rest))) {
      flush();
      const a = document.createElement('a');
      a.href = m[1];
      a.target = '_blank';
      a.rel = 'noopener noreferrer';
      a.textContent = m[1].replace(/^mailto:/i, '');
      parent.append(a);
      i += m[0].length;
    } else {
      plain += c;
      i += 1;
    }
  }
  flush();
}

// The blocks of `markdown` as a fragment of DOM nodes.
export function renderMarkdown(markdown) {
  const fragment = document.createDocumentFragment();
  const lines = markdown.replace(/\r\n?/g, '\n').split('\n');
  let i = 0;
  const element = (tag) => document.createElement(tag);
  while (i < lines.length) {
    const line = lines[i];
    let m;
    if (/^\s*$/.test(line)) {
      i += 1;
    } else if ((m = /^ {0,3}(#{1,6})\s+(.*?)\s*#*\s*$/.exec(line))) {
      // A lesson's headings sit under the description's own title.
      const h = element(`h${Math.min(m[1].length + 2, 6)}`);
      inline(h, m[2]);
      fragment.append(h);
      i += 1;
    } else if (/^ {0,3}(```|~~~)/.test(line)) {
      const fence = line.trim().slice(0, 3);
      const body = [];
      i += 1;
      while (i < lines.length && !lines[i].trim().startsWith(fence)) body.push(lines[i++]);
      i += 1;
      const pre = element('pre');
      const code = element('code');
      code.textContent = body.join('\n');
      pre.append(code);
      fragment.append(pre);
    } else if (/^ {0,3}([-*_])(\s*\1){2,}\s*$/.test(line)) {
      fragment.append(element('hr'));
      i += 1;
    } else if (/^ {0,3}>/.test(line)) {
      const body = [];
      while (i < lines.length && /^ {0,3}>/.test(lines[i])) body.push(lines[i++].replace(/^ {0,3}> ?/, ''));
      const quote = element('blockquote');
      quote.append(renderMarkdown(body.join('\n')));
      fragment.append(quote);
    } else if ((m = /^ {0,3}([-*+]|\d{1,9}[.)])\s+/.exec(line))) {
      const ordered = /\d/.test(m[1]);
      const list = element(ordered ? 'ol' : 'ul');
      const itemPattern = ordered ? /^ {0,3}\d{1,9}[.)]\s+/ : /^ {0,3}[-*+]\s+/;
      while (i < lines.length && itemPattern.test(lines[i])) {
        const item = [lines[i].replace(itemPattern, '')];
        i += 1;
        while (i < lines.length && /^\s{2,}\S/.test(lines[i]) && !itemPattern.test(lines[i])) item.push(lines[i++].trim());
        const li = element('li');
        inline(li, item.join(' '));
        list.append(li);
      }
      fragment.append(list);
    } else {
      const body = [];
      while (i < lines.length && !/^\s*$/.test(lines[i]) && !/^ {0,3}(#{1,6}\s|```|~~~|>|[-*+]\s|\d{1,9}[.)]\s)/.test(lines[i])) {
        body.push(lines[i++].trim());
      }
      if (body.length === 0) body.push(lines[i++].trim());
      const p = element('p');
      inline(p, body.join(' '));
      fragment.append(p);
    }
  }
  return fragment;
}
