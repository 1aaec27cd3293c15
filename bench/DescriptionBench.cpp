// SPDX-License-Identifier: GPL-3.0-or-later
// The time a lesson's description takes to show in the window "Opis lekcji"
// (420 x 360): the description set and the window's first screen painted
// ("shown"); with "whole=1" also the rest of the document laid out, which the
// window otherwise does in steps while it waits for the user. The
// descriptions are the largest a lesson file holds (TLessonFile::MaxSize)
// and the largest still formatted (TDescriptionViewer::FormattedLimit), of
// short lines (one paragraph), short paragraphs, one word, emphasis, links
// and list items. "Edit" times entering the edit mode with the largest ones.
// Runs on Qt's offscreen platform unless another one is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <cstdlib>
#include <vector>

#include "TDescriptionViewer.h"
#include "TLessonDescriptionForm.h"
#include "TLessonFile.h"

namespace {

// `unit` again and again, "#" standing for its number, to `size` characters.
QString Repeated(const char* unit, qsizetype size) {
  QString text;
  text.reserve(size + 64);
  for (int i = 0; text.size() < size; ++i)
    text += QString::fromUtf8(unit).replace(QLatin1Char('#'), QString::number(i));
  text.truncate(size);
  return text;
}

struct TCase {
  const char* Name;
  QString Text;
};

const std::vector<TCase>& Cases() {
  static const std::vector<TCase> cases = [] {
    const qsizetype file = TLessonFile::MaxSize;
    const qsizetype formatted = TDescriptionViewer::FormattedLimit;
    return std::vector<TCase>{
        {"1MB short lines", Repeated("zdanie #\n", file)},
        {"1MB word", QString(file, QLatin1Char('a'))},
        {"1MB short paragraphs", Repeated("zdanie #\n\n", file)},
        {"64KB short lines", Repeated("zdanie #\n", formatted)},
        {"64KB word", QString(formatted, QLatin1Char('a'))},
        {"64KB emphasis", Repeated("*a* ", formatted)},
        {"64KB links", Repeated("[a](https://example.org/#) ", formatted)},
        {"2000 list items", Repeated("- punkt #\n", 2000 * 10)},
        {"2000 short lines", Repeated("zdanie #\n", 2000 * 10)},
    };
  }();
  return cases;
}

void Show(benchmark::State& state) {
  const TCase& shown = Cases()[static_cast<std::size_t>(state.range(0))];
  const bool whole = state.range(1) != 0;
  state.SetLabel(shown.Name);
  TLessonDescriptionForm form(nullptr);
  form.show();
  QApplication::processEvents();
  for (auto _ : state) {
    form.SetMarkdown(shown.Text);
    form.Viewer->viewport()->repaint();
    if (whole) benchmark::DoNotOptimize(form.Viewer->document()->size());
    // The old document goes and the window settles (not timed).
    state.PauseTiming();
    form.SetMarkdown(QString());
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// Entering the edit mode after the description was shown: the editor gets
// the Markdown then and shows its first screen.
void Edit(benchmark::State& state) {
  const TCase& shown = Cases()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(shown.Name);
  TLessonDescriptionForm form(nullptr);
  form.show();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    form.SetMarkdown(shown.Text);
    QApplication::processEvents();
    state.ResumeTiming();
    form.SetEditing(true);
    form.Editor->viewport()->repaint();
    state.PauseTiming();
    form.SetMarkdown(QString());
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(Show)
    ->ArgNames({"case", "whole"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Edit)->ArgNames({"case"})->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
