// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's description is text, not a door: the viewer loads no image and
// no file (an image shows its alternative text), shows raw HTML as text
// without losing what follows, never moves to another document, and hands
// only links to web pages and e-mail addresses to the system. Descriptions
// too large to be formatted quickly show as plain text.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TDescriptionViewer.h"
#include "TLessonDescriptionForm.h"
#include "TWatchedFifo.h"

namespace {

// The image names a document still holds (none, once shown).
QStringList ImageNames(const QTextDocument& document) {
  QStringList names;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        names.append(it.fragment().charFormat().toImageFormat().name());
  return names;
}

// Whether `value` holds anything an image could be made of.
bool HoldsData(const QVariant& value) {
  if (value.canConvert<QByteArray>() && !value.toByteArray().isEmpty()) return true;
  if (value.canConvert<QImage>() && !value.value<QImage>().isNull()) return true;
  if (value.canConvert<QPixmap>() && !value.value<QPixmap>().isNull()) return true;
  return false;
}

struct THostile {
  const char* Name;
  QString Markdown;      // "%1" stands for the watched pipe's path
  QString Source;        // the address the description points at ("%1" likewise)
  QStringList Shown;     // texts that must show
  QStringList NotShown;  // texts that must not
};

void PrintTo(const THostile& hostile, std::ostream* out) { *out << hostile.Name; }

std::vector<THostile> Hostiles() {
  return {
      {"FileUrlImage",
       "Przed ![hasła](file:///etc/passwd) po",
       "file:///etc/passwd",
       {"Przed hasła po"},
       {}},
      {"AbsolutePathImage", "![cień](/etc/shadow)", "/etc/shadow", {"cień"}, {}},
      {"DevZeroImage", "![zera](/dev/zero) koniec", "/dev/zero", {"zera koniec"}, {}},
      {"HttpImage",
       "![zdjęcie](http://example.org/a.png)",
       "http://example.org/a.png",
       {"zdjęcie"},
       {}},
      {"RelativeImage", "![obok](obrazek.png)", "obrazek.png", {"obok"}, {}},
      {"FifoImage", "![potok](%1) dalej", "%1", {"potok dalej"}, {}},
      {"ImageWithoutAltText",
       "![](file:///etc/passwd)bez opisu",
       "file:///etc/passwd",
       {"bez opisu"},
       {}},
      {"ImageInLink",
       "[![obraz w odnośniku](/etc/passwd)](https://example.org)",
       "/etc/passwd",
       {"obraz w odnośniku"},
       {}},
      {"RawBreak", "Przed<br>po **tym**\n\nI dalej.", "", {"Przed<br>po tym", "I dalej."}, {}},
      {"RawImageTag",
       "<img src=\"file:///etc/passwd\"> i tekst za nim\n\nNastępny akapit.",
       "file:///etc/passwd",
       {"<img src=\"file:///etc/passwd\"> i tekst", "Następny akapit."},
       {}},
      {"RawHtmlBlock",
       "<div>\n\nw bloku\n\n</div>\n\nza blokiem",
       "",
       {"w bloku", "za blokiem"},
       {}},
      {"Script", "<script>alert(1)</script> tekst", "", {"<script>alert(1)</script> tekst"}, {}},
      {"StyleSheet",
       "<link rel=\"stylesheet\" href=\"file:///etc/passwd\">\n\nbez stylu",
       "file:///etc/passwd",
       {"bez stylu"},
       {}},
  };
}

class HostileDescriptionTest : public ::testing::TestWithParam<THostile> {};

TEST_P(HostileDescriptionTest, LoadsNothingAndShowsTheTextAfter) {
  TWatchedFifo fifo(QStringLiteral("obraz.png"));
  ASSERT_TRUE(fifo.Made());
  const THostile& hostile = GetParam();
  TDescriptionViewer viewer(nullptr);
  viewer.resize(420, 360);
  viewer.show();
  viewer.ShowMarkdown(QString(hostile.Markdown).replace(QLatin1String("%1"), fifo.Path()));
  (void)viewer.grab();  // laid out and painted
  const QString shown = viewer.toPlainText();
  for (const QString& text : hostile.Shown)
    EXPECT_TRUE(shown.contains(text))
        << shown.toStdString() << "\nshould show: " << text.toStdString();
  for (const QString& text : hostile.NotShown)
    EXPECT_FALSE(shown.contains(text)) << shown.toStdString();
  EXPECT_FALSE(viewer.Plain());
  EXPECT_TRUE(ImageNames(*viewer.document()).isEmpty());
  if (!hostile.Source.isEmpty()) {
    const QUrl source(QString(hostile.Source).replace(QLatin1String("%1"), fifo.Path()));
    EXPECT_FALSE(HoldsData(viewer.loadResource(QTextDocument::ImageResource, source)));
    EXPECT_FALSE(HoldsData(viewer.loadResource(QTextDocument::StyleSheetResource, source)));
    // What the document would fetch by itself if the viewer gave nothing.
    EXPECT_FALSE(HoldsData(viewer.document()->resource(QTextDocument::ImageResource, source)));
  }
  EXPECT_FALSE(fifo.Opened()) << "the pipe was opened";
  EXPECT_TRUE(viewer.source().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Description, HostileDescriptionTest, ::testing::ValuesIn(Hostiles()),
                         [](const ::testing::TestParamInfo<THostile>& info) {
                           return std::string(info.param.Name);
                         });

// An ordinary file next to the description, asked for in every way a
// document asks: nothing of it comes back.
TEST(DescriptionViewerTest, LocalFileNextToItGivesNoData) {
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tajne.txt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write("tajne"), 5);
  file.close();
  TDescriptionViewer viewer(nullptr);
  viewer.ShowMarkdown(QStringLiteral("![t](%1)").arg(path));
  for (const QUrl& url : {QUrl::fromLocalFile(path), QUrl(path)}) {
    EXPECT_FALSE(HoldsData(viewer.loadResource(QTextDocument::ImageResource, url)));
    EXPECT_FALSE(HoldsData(viewer.document()->resource(QTextDocument::ImageResource, url)));
    EXPECT_FALSE(HoldsData(viewer.document()->resource(QTextDocument::HtmlResource, url)));
  }
}

struct TLink {
  const char* Name;
  const char* Url;
  bool Opened;  // whether it reaches the opener
};

void PrintTo(const TLink& link, std::ostream* out) { *out << link.Name; }

class DescriptionLinkTest : public ::testing::TestWithParam<TLink> {
 protected:
  void SetUp() override {
    FPrevious = TDescriptionViewer::SetLinkOpener([this](const QUrl& url) { Opened.append(url); });
  }
  void TearDown() override { TDescriptionViewer::SetLinkOpener(FPrevious); }

  QList<QUrl> Opened;

 private:
  TDescriptionViewer::TLinkOpener FPrevious;
};

// A real click on the link: web pages and e-mail addresses reach the
// opener; anything else does nothing; the viewer never moves.
TEST_P(DescriptionLinkTest, ClickOpensOnlyWebPagesAndMail) {
  TLessonDescriptionForm form(nullptr);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QString before = QStringLiteral("Zobacz: ");
  form.SetMarkdown(before + QStringLiteral("[odnośnik](%1) i tyle.").arg(GetParam().Url));
  TDescriptionViewer* viewer = form.Viewer;
  const QString shown = viewer->toPlainText();
  ASSERT_TRUE(shown.startsWith(before + QStringLiteral("odnośnik"))) << shown.toStdString();
  QTextCursor cursor(viewer->document());
  cursor.setPosition(static_cast<int>(before.size()) + 3);
  const QPoint at = viewer->cursorRect(cursor).center();
  QTest::mouseClick(viewer->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  if (GetParam().Opened) {
    ASSERT_EQ(Opened.size(), 1);
    EXPECT_EQ(Opened[0], QUrl(QString::fromUtf8(GetParam().Url)));
  } else {
    EXPECT_TRUE(Opened.isEmpty());
  }
  EXPECT_TRUE(viewer->source().isEmpty());
  EXPECT_EQ(viewer->toPlainText(), shown);
  EXPECT_FALSE(form.Editing());
}

INSTANTIATE_TEST_SUITE_P(Description, DescriptionLinkTest,
                         ::testing::Values(TLink{"Http", "http://example.org/lekcja", true},
                                           TLink{"Https", "https://example.org/a?b=c", true},
                                           TLink{"HttpsInCapitals", "HTTPS://EXAMPLE.ORG/", true},
                                           TLink{"Mailto", "mailto:nauczyciel@example.org", true},
                                           TLink{"FileUrl", "file:///etc/passwd", false},
                                           TLink{"AbsolutePath", "/etc/passwd", false},
                                           TLink{"Relative", "druga.wavorin", false},
                                           TLink{"Anchor", "#dalej", false},
                                           TLink{"Javascript", "javascript:alert(1)", false},
                                           TLink{"HttpWithoutHost", "http:/etc/passwd", false},
                                           TLink{"Data", "data:text/plain,x", false}),
                         [](const ::testing::TestParamInfo<TLink>& info) {
                           return std::string(info.param.Name);
                         });

// `unit` again and again, "#" standing for its number, `times` times.
QString Repeated(const char* unit, int times) {
  QString text;
  for (int i = 0; i < times; ++i)
    text += QString::fromUtf8(unit).replace(QLatin1Char('#'), QString::number(i));
  return text;
}

// Up to the limits a description is formatted; beyond them (too long, too
// many list items) it shows as plain text, whole, with the window's note,
// and the edit mode still edits its Markdown.
TEST(DescriptionViewerTest, LargeDescriptionsShowAsPlainText) {
  struct TSize {
    const char* Name;
    QString Markdown;
    QString Raw;  // Markdown that shows as it is only in plain text
    bool Plain;
  };
  const QString limit =
      QStringLiteral("**a**\n") + QString(TDescriptionViewer::FormattedLimit - 6, QLatin1Char('b'));
  const int items = static_cast<int>(TDescriptionViewer::ListItemLimit);
  const TSize sizes[] = {
      {"at the length limit", limit, "**a**", false},
      {"over the length limit", limit + QLatin1Char('c'), "**a**", true},
      {"list items at the limit", Repeated("- punkt #\n", items), "- punkt 7\n", false},
      {"list items over the limit", Repeated("- punkt #\n", items + 1), "- punkt 7\n", true},
  };
  TLessonDescriptionForm form(nullptr);
  form.show();
  for (const TSize& size : sizes) {
    form.SetMarkdown(size.Markdown);
    EXPECT_EQ(form.Viewer->Plain(), size.Plain) << size.Name;
    EXPECT_EQ(form.PlainNote->isVisible(), size.Plain) << size.Name;
    EXPECT_EQ(form.Viewer->toPlainText().contains(size.Raw), size.Plain) << size.Name;
    form.SetEditing(true);
    EXPECT_FALSE(form.PlainNote->isVisible()) << size.Name;
    EXPECT_EQ(form.Editor->toPlainText(), size.Markdown) << size.Name;
    form.SetEditing(false);
    EXPECT_EQ(form.Markdown(), size.Markdown) << size.Name;
  }
}

// In plain text, a very long line shows in pieces, broken after a space
// where the piece has one, else at the limit; nothing is lost.
TEST(DescriptionViewerTest, LongLinesShowInPieces) {
  const qsizetype limit = TDescriptionViewer::PlainLineLimit;
  const int words = static_cast<int>(TDescriptionViewer::FormattedLimit / 6 + 1000);
  const struct {
    QString Markdown;
    bool AtSpaces;
    QTextOption::WrapMode Wrap;
  } lines[] = {
      {QString(TDescriptionViewer::FormattedLimit + 1, QLatin1Char('a')), false,
       QTextOption::WrapAnywhere},
      {Repeated("słowo ", words), true, QTextOption::WrapAtWordBoundaryOrAnywhere},
  };
  for (const auto& line : lines) {
    TDescriptionViewer viewer(nullptr);
    viewer.ShowMarkdown(line.Markdown);
    ASSERT_TRUE(viewer.Plain());
    QString joined;
    for (QTextBlock block = viewer.document()->begin(); block.isValid(); block = block.next()) {
      EXPECT_LE(block.text().size(), limit);
      if (line.AtSpaces && block.next().isValid()) {
        EXPECT_TRUE(block.text().endsWith(QLatin1Char(' ')));
      }
      joined += block.text();
    }
    EXPECT_GT(viewer.document()->blockCount(), 1);
    EXPECT_EQ(joined, line.Markdown);
    EXPECT_EQ(viewer.wordWrapMode(), line.Wrap);
  }
}

// Words too long to be wrapped at their ends quickly make the text wrap
// anywhere; ordinary text with a long address keeps its words whole.
TEST(DescriptionViewerTest, VeryLongWordsWrapAnywhere) {
  const QString address = QStringLiteral("https://example.org/") + QString(300, QLatin1Char('x'));
  EXPECT_EQ(TDescriptionViewer::WrapModeFor(Repeated("Zdanie o sprężynie. ", 3000) + address),
            QTextOption::WrapAtWordBoundaryOrAnywhere);
  EXPECT_EQ(TDescriptionViewer::WrapModeFor(QString(6000, QLatin1Char('a'))),
            QTextOption::WrapAnywhere);
  // A no-break space does not end a word for the line breaking.
  EXPECT_EQ(TDescriptionViewer::WrapModeFor(Repeated("a\u00a0", 3000)), QTextOption::WrapAnywhere);
  EXPECT_EQ(TDescriptionViewer::WrapModeFor(Repeated("a ", 3000)),
            QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// The count of list items never falls below the items Qt's Markdown reader
// makes of the same text.
TEST(DescriptionViewerTest, ListItemMarksNeverUndercount) {
  const char* const samples[] = {
      "- a\n- b\n- c",
      "* a\n+ b\n- c",
      "1. a\n2. b\n3) c",
      "123456789. a\n1234567890. b",
      "- - a\n  - b",
      "1. - a\n   2) b",
      "> - a\n> - b\n>> 1. c",
      "   - trzy spacje\n\t- tab",
      "- [ ] zadanie\n- [x] zrobione",
      "-\n- a\n-",
      "-a\n1.a\n* a",
      "a\n- b\n\n  - c\n    - d",
      "```\n- w kodzie\n```\n- poza",
      "- a\r- b\r\n- c",
  };
  for (const char* sample : samples) {
    const QString markdown = QString::fromUtf8(sample);
    QTextDocument document;
    document.setMarkdown(markdown);
    int items = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      if (block.textList() != nullptr) ++items;
    EXPECT_GE(TDescriptionViewer::ListItemMarks(markdown), items) << sample;
  }
  EXPECT_EQ(TDescriptionViewer::ListItemMarks(u"- a\n- b\n1. c\n> * d\nzwykły - tekst"), 4);
}

}  // namespace
