// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of file the program saves (a lesson, the motion and resonance
// data, a PNG and a PDF picture), small and large, under a limit on a file's
// size smaller than the file: the save reports the failure with its reason,
// the earlier file keeps its bytes and no temporary file is left beside it.
// Without the limit the same save writes the whole file.
#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>

#include "MotionCsv.h"
#include "TFileSizeLimit.h"
#include "TGraphsForm.h"
#include "TLesson.h"
#include "TLessonError.h"
#include "TLessonFile.h"
#include "TResonanceForm.h"
#include "TSimulation.h"
#include "TSimulationAdapter.h"

namespace {

// One file as the program saves it.
struct TSaver {
  // Saves it to the path given; an empty text, or the failure as the user is
  // told it.
  std::function<QString(const QString& path)> Save;
  // What the file holds when saved: the bytes, or (for a picture, drawn
  // anew each time) how it starts.
  std::function<QByteArray()> Bytes;
  bool Whole = true;
};

const QString EfbigReason = QStringLiteral(
    "plik byłby większy, niż pozwala ograniczenie rozmiaru pliku (w systemie lub w systemie "
    "plików)");

// The text of the failure report a plot window shows, closed.
QString TakeFailureReport(QWidget& window) {
  QString text;
  for (auto* box : window.findChildren<QMessageBox*>(QStringLiteral("SaveFailureBox")))
    if (box->isVisible()) {
      text += box->text();
      box->close();
    }
  QApplication::processEvents();
  return text.isEmpty() ? QStringLiteral("a failure without a report") : text;
}

// A lesson whose description makes the file about `size` bytes long.
TSaver Lesson(int size) {
  TLesson lesson;
  lesson.Title = "Próba";
  lesson.Description = std::string(static_cast<std::size_t>(std::max(size - 260, 0)), 'z');
  return {[lesson](const QString& path) {
            try {
              TLessonFile::Write(path, lesson);
            } catch (const TLessonError& error) {
              return error.Message();
            }
            return QString();
          },
          [lesson] { return TLessonFile::Bytes(lesson); }};
}

// The window of the graphs over a moving oscillator, and what it watches.
struct TGraphs {
  TGraphs() { Form = std::make_unique<TGraphsForm>(Adapter, nullptr); }
  // Ticks at the full tempo: 75 samples each.
  void Run(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
      Simulation.Tick();
      EXPECT_FALSE(Simulation.LastTick().Result.Failed());
    }
  }
  // A start with many digits, so that every sample, the first too, is
  // about as long as those of the moving block.
  TSimulation Simulation{{.FViscousCoeff = 0.1,
                          .FX0 = EXTENDED_LITERAL(1.9876543210987654),
                          .FV0 = -EXTENDED_LITERAL(0.12345678901234567),
                          .FForceAmplitude = 2}};
  TSimulationAdapter Adapter{Simulation, nullptr};
  std::unique_ptr<TGraphsForm> Form;
};

// The motion's data as the graphs window saves it, with `samples` samples
// (about 150 bytes each after a header line): the start's, and one for each
// tick at 1/75 of the full tempo (ten steps).
TSaver MotionCsv(int samples) {
  auto graphs = std::make_shared<TGraphs>();
  graphs->Simulation.SetTempo(75);
  graphs->Run(samples - 1);
  EXPECT_EQ(graphs->Simulation.Record().Size(), static_cast<std::size_t>(samples));
  return {[graphs](const QString& path) {
            return graphs->Form->SaveData(path) ? QString() : TakeFailureReport(*graphs->Form);
          },
          [graphs] { return QByteArray::fromStdString(::MotionCsv(graphs->Simulation.Record())); }};
}

// The graphs window's x(t) plot as a picture (PNG or PDF by the name; its
// size is the picture's own, not the window's) after `ticks` ticks of the
// motion.
TSaver Picture(int ticks = 1) {
  auto graphs = std::make_shared<TGraphs>();
  graphs->Run(ticks);
  graphs->Form->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(graphs->Form.get()));
  return {[graphs](const QString& path) {
            return graphs->Form->SaveImage(path) ? QString() : TakeFailureReport(*graphs->Form);
          },
          [] { return QByteArray(); }, false};
}

// The resonance curve's data as its window saves it, measured at `points`
// frequencies (none: the header line alone).
TSaver ResonanceCsv(int points) {
  struct TResonance {
    TSimulation Simulation{{.FViscousCoeff = 10.0, .FForceAmplitude = 1.0}};
    TSimulationAdapter Adapter{Simulation, nullptr};
    std::unique_ptr<TResonanceForm> Form;
  };
  auto resonance = std::make_shared<TResonance>();
  resonance->Form = std::make_unique<TResonanceForm>(resonance->Adapter, nullptr);
  if (points > 0) {
    resonance->Form->FromBox()->setValue(20.0);
    resonance->Form->ToBox()->setValue(40.0);
    resonance->Form->PointsBox()->setValue(points);
    resonance->Form->StartButton()->click();
    resonance->Form->FinishSweep();
    EXPECT_EQ(resonance->Form->Points().size(), static_cast<std::size_t>(points));
  }
  return {[resonance](const QString& path) {
            return resonance->Form->SaveData(path) ? QString()
                                                   : TakeFailureReport(*resonance->Form);
          },
          [resonance] { return resonance->Form->CsvText().toUtf8(); }};
}

struct TCase {
  const char* Name;
  std::function<TSaver()> Make;
  const char* File;
  qint64 Smallest, Largest;  // the file's size without the limit
  rlim_t Limit;
};

void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

const TCase Cases[] = {
    {"LessonSmall", [] { return Lesson(0); }, "lekcja.wavorin", 200, 300, 100},
    {"Lesson3KB", [] { return Lesson(3000); }, "lekcja.wavorin", 2500, 3500, 1024},
    {"Lesson10KB", [] { return Lesson(10'000); }, "lekcja.wavorin", 9000, 11'000, 4096},
    {"Lesson1MB", [] { return Lesson(1'000'000); }, "lekcja.wavorin", 900'000, 1'100'000, 1024},
    {"MotionCsvSmall", [] { return MotionCsv(1); }, "ruch.csv", 100, 300, 64},
    {"MotionCsv3KB", [] { return MotionCsv(25); }, "ruch.csv", 2500, 3500, 1024},
    {"MotionCsv10KB", [] { return MotionCsv(85); }, "ruch.csv", 9000, 11'000, 4096},
    {"MotionCsv1MB", [] { return MotionCsv(8500); }, "ruch.csv", 900'000, 1'100'000, 1024},
    {"ResonanceCsvHeader", [] { return ResonanceCsv(0); }, "rezonans.csv", 50, 150, 64},
    {"ResonanceCsv3KB", [] { return ResonanceCsv(21); }, "rezonans.csv", 2500, 3500, 1024},
    {"ResonanceCsv10KB", [] { return ResonanceCsv(70); }, "rezonans.csv", 9000, 11'000, 4096},
    // A picture is as large whatever the window: the limit cuts it early or
    // late.
    {"PngOver100Bytes", [] { return Picture(); }, "wykres.png", 20'000, 200'000, 100},
    {"PngOver1KB", [] { return Picture(); }, "wykres.png", 20'000, 200'000, 1024},
    {"PngOver16KB", [] { return Picture(); }, "wykres.png", 20'000, 200'000, 16'384},
    {"Pdf13KB", [] { return Picture(); }, "wykres.pdf", 10'000, 16'000, 4096},
    {"PdfLarge", [] { return Picture(100); }, "wykres.pdf", 20'000, 2'000'000, 1024},
};

class SaveUnderSizeLimitTest : public ::testing::TestWithParam<TCase> {
 protected:
  QByteArray Read(const QString& path) const {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
  }
  // Every name in the folder, hidden ones too.
  QStringList Names() const {
    return QDir(Dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  QTemporaryDir Dir;
};

TEST_P(SaveUnderSizeLimitTest, FailsWholeAndLeavesTheEarlierFile) {
  const TCase& c = GetParam();
  const TSaver saver = c.Make();
  const QString path = Dir.filePath(QString::fromLatin1(c.File));

  // Without the limit: the whole file, of the size the case is named after.
  ASSERT_EQ(saver.Save(path), QString());
  const QByteArray written = Read(path);
  if (saver.Whole)
    EXPECT_EQ(written, saver.Bytes());
  else
    EXPECT_TRUE(written.startsWith(path.endsWith(".png") ? "\x89PNG\r\n" : "%PDF-"));
  const qint64 size = written.size();
  EXPECT_GE(size, c.Smallest);
  EXPECT_LE(size, c.Largest);
  ASSERT_GT(size, static_cast<qint64>(c.Limit));

  // Over an earlier file, and where there was none.
  const QByteArray earlier = QByteArray("earlier file\n").repeated(500);
  for (const bool existed : {true, false}) {
    SCOPED_TRACE(existed ? "over an earlier file" : "a new file");
    QFile::remove(path);
    if (existed) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(earlier), earlier.size());
    }
    QString failure;
    {
      const TFileSizeLimit limit(c.Limit);
      failure = saver.Save(path);
    }
    EXPECT_TRUE(failure.contains(EfbigReason)) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QFileInfo(path).fileName())) << failure.toStdString();
    if (existed) {
      EXPECT_EQ(Read(path), earlier);
      EXPECT_EQ(Names(), QStringList{QString::fromLatin1(c.File)});
    } else {
      EXPECT_TRUE(Names().isEmpty()) << Names().join(' ').toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SaveUnderSizeLimitTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
