// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <QTextBrowser>
#include <QTextOption>
#include <functional>

class QTextDocument;
class QUrl;

// A lesson's description shown: its Markdown formatted by Qt, raw HTML shown
// as the text it is. A description comes with a file anyone may have made,
// so the viewer is text and never a door: it loads nothing (no image, no
// file, nothing from the network; an image shows its alternative text) and
// never moves to another document. A click on a link to a web page (http,
// https) or an e-mail address (mailto) hands the link to the system's
// browser or mail program; any other link does nothing.
//
// Showing stays quick for any description a lesson file can hold: the text
// is read in one edit of the document (Qt's reader inserts it piece by
// piece, and each piece outside an edit would lay out the growing paragraph
// again), a description too large or with too many list items to be
// formatted quickly is shown as plain text (Plain()), and text with very
// long words is wrapped anywhere (see WrapModeFor).
class TDescriptionViewer : public QTextBrowser {
  Q_OBJECT

 public:
  using TLinkOpener = std::function<void(const QUrl& url)>;

  // The longest description formatted, in characters; a longer one is shown
  // as plain text.
  static constexpr qsizetype FormattedLimit = 64 * 1024;
  // The most list items formatted (Qt's lists take time growing with the
  // square of their items); a description with more is shown as plain text.
  static constexpr qsizetype ListItemLimit = 2000;
  // In plain text, a line is shown in pieces of at most this many characters
  // (broken at a space where there is one), so that no paragraph is too long
  // to be laid out at once.
  static constexpr qsizetype PlainLineLimit = 4096;

  explicit TDescriptionViewer(QWidget* parent);

  // Shows `markdown`, from its top.
  void ShowMarkdown(const QString& markdown);

  // Whether the description shown is shown as plain text.
  bool Plain() const { return FPlain; }

  // How `text` is wrapped: at word boundaries (a word too long for a line
  // broken anywhere), but anywhere at all when its long words would cost
  // too much: Qt looks for the end of a word again for every line the word
  // fills, which takes time growing with the square of the word's length.
  static QTextOption::WrapMode WrapModeFor(QStringView text);

  // How many list items `markdown` may open at most: counted generously,
  // never fewer than Qt's Markdown reader makes.
  static qsizetype ListItemMarks(QStringView markdown);

  // Replaces what opens links to web pages and e-mail addresses (for tests;
  // QDesktopServices::openUrl by default, again after an empty opener).
  // Returns the previous opener.
  static TLinkOpener SetLinkOpener(TLinkOpener opener);

  // Nothing is ever loaded: an empty value for every resource, which also
  // keeps the document from reading a file by itself.
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  void OpenLink(const QUrl& url);
  static TLinkOpener& LinkOpener();

  QTextDocument* FBlank;  // empty, shown while the wrapping changes
  bool FPlain = false;
};
