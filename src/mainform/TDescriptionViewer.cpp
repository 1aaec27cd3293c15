// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDescriptionViewer.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <utility>
#include <vector>

#include "Guarded.h"

namespace {

// Characters that end a word for Qt's line breaking whatever surrounds them
// (a no-break space does not).
bool EndsWord(QChar c) {
  switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\r':
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator (between blocks of a document)
    case 0xfdd0:  // beginning of a frame (a table)
    case 0xfdd1:  // end of a frame
      return true;
    default:
      return false;
  }
}

bool EndsLine(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

// `text` with each line longer than TDescriptionViewer::PlainLineLimit cut
// into pieces of at most that many characters: after the piece's last space
// or tab where it has one, else at the limit (never inside a surrogate pair).
QString PlainLines(const QString& text) {
  constexpr qsizetype limit = TDescriptionViewer::PlainLineLimit;
  QString lines;
  lines.reserve(text.size() + text.size() / limit + 1);
  qsizetype copied = 0;       // what of `text` is in `lines`
  qsizetype pieceStart = 0;   // where the piece of a line being measured starts
  qsizetype afterSpace = -1;  // just after the piece's last space
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (EndsLine(c)) {
      pieceStart = i + 1;
      afterSpace = -1;
      continue;
    }
    if (c == u' ' || c == u'\t') afterSpace = i + 1;
    if (i + 1 - pieceStart < limit || i + 1 == text.size() || EndsLine(text[i + 1])) continue;
    qsizetype end = afterSpace > pieceStart ? afterSpace : i + 1;
    if (end == i + 1 && c.isHighSurrogate()) end = i;
    lines.append(QStringView(text).sliced(copied, end - copied));
    lines.append(u'\n');
    copied = pieceStart = end;
    afterSpace = -1;
  }
  lines.append(QStringView(text).sliced(copied));
  return lines;
}

// Each image of `document` becomes its alternative text in the format
// around it (an image without one goes), so that nothing asks for a picture.
void ShowImagesAsText(QTextDocument& document) {
  struct TImage {
    int Position;
    int Length;
    QString Text;
    QTextCharFormat Format;
  };
  std::vector<TImage> images;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (!format.isImageFormat()) continue;
      QTextCharFormat text = format;
      for (const int property :
           {QTextFormat::ObjectType, QTextFormat::ImageName, QTextFormat::ImageTitle,
            QTextFormat::ImageAltText, QTextFormat::ImageWidth, QTextFormat::ImageHeight,
            QTextFormat::ImageQuality})
        text.clearProperty(property);
      // One object character per image; images side by side with the same
      // format share a fragment.
      images.push_back(
          {fragment.position(), fragment.length(),
           format.stringProperty(QTextFormat::ImageAltText).repeated(fragment.length()), text});
    }
  }
  QTextCursor cursor(&document);
  for (auto image = images.rbegin(); image != images.rend(); ++image) {
    cursor.setPosition(image->Position);
    cursor.setPosition(image->Position + image->Length, QTextCursor::KeepAnchor);
    cursor.insertText(image->Text, image->Format);
  }
}

}  // namespace

TDescriptionViewer::TDescriptionViewer(QWidget* parent)
    : QTextBrowser(parent), FBlank(new QTextDocument(this)) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { Guarded([this, &url] { OpenLink(url); }); });
}

void TDescriptionViewer::ShowMarkdown(const QString& markdown) {
  auto* document = new QTextDocument(this);
  document->setDefaultFont(font());
  document->setUndoRedoEnabled(false);
  FPlain = markdown.size() > FormattedLimit || ListItemMarks(markdown) > ListItemLimit;
  QTextCursor edit(document);
  edit.beginEditBlock();
  if (FPlain) {
    document->setPlainText(PlainLines(markdown));
  } else {
    document->setMarkdown(markdown,
                          QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                          QTextDocument::MarkdownNoHTML));
    ShowImagesAsText(*document);
  }
  edit.endEditBlock();
  // The first document belongs to Qt's text control, which deletes it when
  // it is replaced; the later ones are this viewer's.
  const QPointer<QTextDocument> previous = this->document();
  const QTextOption::WrapMode wrap = WrapModeFor(document->toRawText());
  if (wrap != wordWrapMode()) {
    // Changed on an empty document: neither the old text nor the new one is
    // laid out in the other's way (a long word wrapped at word boundaries
    // costs the square of its length).
    setDocument(FBlank);
    setWordWrapMode(wrap);
  }
  setDocument(document);
  if (previous != nullptr && previous->parent() == this && previous != FBlank) delete previous;
}

QTextOption::WrapMode TDescriptionViewer::WrapModeFor(QStringView text) {
  // The sum of the squares of the words' lengths, against what a word of
  // 5,000 characters costs (a few tens of milliseconds): ordinary text with
  // a long address here and there stays far below it.
  constexpr qint64 budget = 25'000'000;
  qint64 cost = 0;
  qint64 word = 0;
  for (const QChar c : text) {
    if (!EndsWord(c)) {
      ++word;
      continue;
    }
    cost += word * word;
    word = 0;
    if (cost > budget) return QTextOption::WrapAnywhere;
  }
  cost += word * word;
  return cost > budget ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

qsizetype TDescriptionViewer::ListItemMarks(QStringView markdown) {
  // A list item opens only at a line's start, after the marks of the block
  // quotes and list items it is in (">", a bullet or a number, spaces):
  // every such mark counts, as one line may open items in items.
  const qsizetype size = markdown.size();
  const auto blank = [&](qsizetype at) {
    return at >= size || markdown[at] == u' ' || markdown[at] == u'\t' || markdown[at] == u'\n' ||
           markdown[at] == u'\r';
  };
  qsizetype marks = 0;
  qsizetype i = 0;
  while (i < size) {
    for (;;) {
      while (i < size && (markdown[i] == u' ' || markdown[i] == u'\t' || markdown[i] == u'>')) ++i;
      if (i < size && (markdown[i] == u'-' || markdown[i] == u'+' || markdown[i] == u'*') &&
          blank(i + 1)) {
        ++marks;
        ++i;
        continue;
      }
      qsizetype digits = 0;
      while (i + digits < size && digits <= 9 && markdown[i + digits] >= u'0' &&
             markdown[i + digits] <= u'9')
        ++digits;
      if (digits >= 1 && digits <= 9 && i + digits < size &&
          (markdown[i + digits] == u'.' || markdown[i + digits] == u')') && blank(i + digits + 1)) {
        ++marks;
        i += digits + 1;
        continue;
      }
      break;
    }
    while (i < size && markdown[i] != u'\n' && markdown[i] != u'\r') ++i;
    ++i;
  }
  return marks;
}

TDescriptionViewer::TLinkOpener& TDescriptionViewer::LinkOpener() {
  static TLinkOpener opener;
  return opener;
}

TDescriptionViewer::TLinkOpener TDescriptionViewer::SetLinkOpener(TLinkOpener opener) {
  return std::exchange(LinkOpener(), std::move(opener));
}

void TDescriptionViewer::OpenLink(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                   !url.host().isEmpty();
  const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
  if (!web && !mail) return;
  if (LinkOpener())
    LinkOpener()(url);
  else
    QDesktopServices::openUrl(url);
}

QVariant TDescriptionViewer::loadResource(int, const QUrl&) {
  // Not a null value: with a null one QTextDocument would read a local
  // file itself.
  return QVariant(QByteArray());
}
