// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPlotWindow.h"

#include <qcustomplot.h>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "AccessKeys.h"
#include "TErrorBox.h"
#include "TFileDialog.h"
#include "TPlotFile.h"
#include "TWindowPlaces.h"

namespace {

QAction* AddItem(QMenu* menu, const QString& text, const char* name, const QKeySequence& keys) {
  QAction* item = menu->addAction(text);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcut(keys);
  return item;
}

}  // namespace

// SaveAs splits this text at ";;" and FilterExtension reads the part in brackets, so a translation
// has to keep both as they are.
QString TPlotWindow::Filters(TSaveKind kind) {
  return kind == TSaveKind::Data ? tr("Dane CSV (*.csv)")
                                 : tr("Obraz PNG (*.png);;Dokument PDF (*.pdf)");
}

// The menu's captions in the current language, with their access keys.
void TPlotWindow::ShowMenuTexts() {
  FileMenu->setTitle(tr("&Plik"));
  ActionSaveData->setText(tr("Zapisz &dane (CSV)…"));
  ActionSaveImage->setText(tr("Zapisz &obraz (PNG, PDF)…"));
  ActionClose->setText(tr("Za&mknij"));
  // Works on the finished captions, so it comes after the texts are set, and again after each
  // change of language.
  AssignAccessKeys(*menuBar());
}

void TPlotWindow::FitLegend(QCustomPlot& plot) {
  QCPLegend* legend = plot.legend;
  const int available = plot.width() - 10;
  // Tries the widest arrangement first and stops at the first that fits. With 410 pixels to fill,
  // and rows of 5, 4 and 3 entries needing 530, 425 and 320, it stays at 3. A single column is
  // kept even if it is too wide, and an empty legend still gets one pass.
  for (int columns = std::max(1, legend->itemCount()); columns >= 1; --columns) {
    legend->setWrap(columns);
    // The true lays the present entries out again; setWrap alone leaves them where they are, and
    // the width measured next would be that of the old arrangement.
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
    if (legend->minimumOuterSizeHint().width() <= available) break;
  }
}

void TPlotWindow::KeepLegendFitted(QCustomPlot* plot) {
  // The list is what eventFilter compares the sender with; installing the filter alone would not
  // fit the legend.
  FFittedPlots.append(plot);
  plot->installEventFilter(this);
}

bool TPlotWindow::eventFilter(QObject* watched, QEvent* event) {
  // A filter runs before the plot's own handler, when the widget already has its new width. The
  // event is passed on, so the plot then lays itself out with the fitted legend.
  if (event->type() == QEvent::Resize)
    for (QCustomPlot* plot : FFittedPlots)
      if (watched == plot) Guarded([plot] { FitLegend(*plot); });
  return QMainWindow::eventFilter(watched, event);
}

void TPlotWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Guarded([this] { ShowMenuTexts(); });
  QMainWindow::changeEvent(event);
}

QString TPlotWindow::FilterExtension(const QString& filter) {
  // Takes one extension alone in its brackets: "(*.pdf)" gives ".pdf", while "(*)" or "(*.png
  // *.jpg)" does not match and gives an empty string.
  static const QRegularExpression pattern(QStringLiteral(R"(\(\*(\.[^\s;()*]+)\))"));
  return pattern.match(filter).captured(1);
}

// Qt::Window keeps this a window of its own although it has a parent.
TPlotWindow::TPlotWindow(int helpContext, QWidget* owner)
    : QMainWindow(owner, Qt::Window), FHelpContext(helpContext) {
  FileMenu = menuBar()->addMenu(QString());
  FileMenu->setObjectName(QStringLiteral("PlotFile1"));
  ActionSaveData =
      AddItem(FileMenu, QString(), "ActionSaveData", QKeySequence(Qt::CTRL | Qt::Key_S));
  ActionSaveImage = AddItem(FileMenu, QString(), "ActionSaveImage",
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  FileMenu->addSeparator();
  ActionClose = AddItem(FileMenu, QString(), "ActionClose", QKeySequence(Qt::CTRL | Qt::Key_W));
  // Sets captions on the menu and the three actions, so they must exist by now.
  ShowMenuTexts();

  connect(ActionSaveData, &QAction::triggered, this,
          [this] { Guarded([this] { SaveAs(TSaveKind::Data); }); });
  connect(ActionSaveImage, &QAction::triggered, this,
          [this] { Guarded([this] { SaveAs(TSaveKind::Image); }); });
  connect(ActionClose, &QAction::triggered, this, [this] { Guarded([this] { close(); }); });
}

void TPlotWindow::SetFileNameAsker(TFileNameAsker asker) { FAsker = std::move(asker); }

QString TPlotWindow::PictureTitle() const { return windowTitle(); }

QString TPlotWindow::PictureTitleLine() const { return {}; }

void TPlotWindow::keyPressEvent(QKeyEvent* event) {
  // Requires no modifier, so Shift+F1, for one, goes on to QMainWindow.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    event->accept();
    Guarded([this] { emit HelpRequested(HelpContextInView()); });
    return;
  }
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    Guarded([this] { close(); });
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// The dialog starts on the filter of the proposed name's extension.
void TPlotWindow::SaveAs(TSaveKind kind) {
  const QString caption = kind == TSaveKind::Data ? tr("Zapisz dane (CSV)") : tr("Zapisz obraz");
  const QString proposed = ProposedFileName(kind);
  const QString filters = Filters(kind);
  const QStringList each = filters.split(QStringLiteral(";;"));
  // The first filter stands when none has the proposed name's extension.
  QString chosen = each.front();
  for (const QString& filter : each)
    if (FilterExtension(filter).compare(QLatin1Char('.') + QFileInfo(proposed).suffix(),
                                        Qt::CaseInsensitive) == 0)
      chosen = filter;
  // The dialog opens in the folder of the last file saved.
  const QString start = QDir(TWindowPlaces::LastFolder()).filePath(proposed);
  // The chosen filter goes in as the starting one and comes back as the user's, which the
  // extension below depends on.
  QString path = FAsker ? FAsker(this, caption, start, filters, &chosen)
                        : TFileDialog::SaveFileName(this, caption, start, filters, &chosen);
  if (path.isEmpty()) return;
  // "wykres" with the PDF filter becomes "wykres.pdf", and that ending is what makes TPlotFile
  // write a PDF.
  if (QFileInfo(path).suffix().isEmpty()) path += FilterExtension(chosen);
  const bool saved = kind == TSaveKind::Data ? SaveData(path) : SaveImage(path);
  // After a failed save the remembered folder stays the earlier one.
  if (saved) TWindowPlaces::SetLastFolder(QFileInfo(path).absolutePath());
}

bool TPlotWindow::SaveData(const QString& path) {
  const QString failure = TPlotFile::WriteBytes(path, DataBytes());
  if (!failure.isEmpty()) ReportFailure(path, failure);
  return failure.isEmpty();
}

bool TPlotWindow::SaveImage(const QString& path) {
  QCustomPlot& plot = PlotInView();
  const QString failure = TPlotFile::WritePicture(plot, path, PictureTitle(), PictureTitleLine());
  if (!failure.isEmpty()) ReportFailure(path, failure);
  return failure.isEmpty();
}

// A box that does not stop the window or the motion: not modal, shown
// without a nested event loop, gone when closed.
void TPlotWindow::ReportFailure(const QString& path, const QString& reason) {
  auto* box = new QMessageBox(
      QMessageBox::Warning, windowTitle(),
      tr("Nie udało się zapisać pliku „%1”.\n\nPrzyczyna: %2\n\nWcześniejszy plik o tej "
         "nazwie, jeśli był, pozostał bez zmian.")
          .arg(QDir::toNativeSeparators(path), reason),
      QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("SaveFailureBox"));
  // Without this a closed box would live on until the plot window is destroyed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}
