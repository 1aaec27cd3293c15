// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <functional>

#include "Guarded.h"

class QAction;
class QCustomPlot;
class QKeyEvent;
class QMenu;

// A top-level window that shows plots and saves them: what the graphs and
// the resonance windows have in common.
//
// Its menu "Plik" saves the window's data as comma-separated values
// (Ctrl+S), the plot in view as a PNG or PDF picture (Ctrl+Shift+S), and
// closes the window (Ctrl+W; Esc closes it too). The save commands ask for a
// file name, proposed by the window, and add the extension of the chosen
// filter to a name that has none. A file is replaced only when all of it has
// been written (TPlotFile); a failure is reported in a box that does not
// block, naming the file and the reason. F1 asks for the window's help
// (HelpRequested). Every handler of the window runs under one guard: an
// error that leaves it goes to the program's error box.
//
// A window built on it gives its data (DataBytes), the plot in view
// (PlotInView), the picture's title (PictureTitle), the line naming the
// parameters drawn above the plot in a picture (PictureTitleLine) and the
// names it proposes (ProposedFileName).
class TPlotWindow : public QMainWindow {
  Q_OBJECT

 public:
  // What a save command writes.
  enum class TSaveKind { Data, Image };

  // Asks for the name of a file to write: parent, caption, proposed name,
  // filters (";;" between them) and the chosen filter, which comes in as the
  // one to start with and goes out as the user's choice, as in
  // TFileDialog::SaveFileName (the dialog in the window's language). An
  // empty result cancels.
  using TFileNameAsker =
      std::function<QString(QWidget* parent, const QString& caption, const QString& name,
                            const QString& filters, QString* chosenFilter)>;

  // The filters of the save dialog: "Dane CSV (*.csv)" for data, "Obraz PNG
  // (*.png);;Dokument PDF (*.pdf)" for pictures.
  static QString Filters(TSaveKind kind);

  // The extension a filter names, with its dot (".pdf" for "Dokument PDF
  // (*.pdf)"), or empty when it names none.
  static QString FilterExtension(const QString& filter);

  // A window of its own, owned by `owner` through Qt (none: by the caller),
  // whose F1 asks for the help at `helpContext`.
  TPlotWindow(int helpContext, QWidget* owner);

  // The help context that F1 asks for.
  int WindowHelpContext() const { return FHelpContext; }

  // The help context that F1 asks for now: the window's own unless a window
  // has sections for some of its parts.
  virtual int HelpContextInView() const { return FHelpContext; }

  // Write the data (DataBytes) or the plot in view as a picture (PDF for a
  // name ending in ".pdf", any case; PNG otherwise) to `path`. A failure
  // leaves any earlier file as it was and is reported in the failure box.
  // Return whether the file was written.
  bool SaveData(const QString& path);
  bool SaveImage(const QString& path);

  // Replaces the save dialog (for tests); a null asker restores it.
  void SetFileNameAsker(TFileNameAsker asker);

  QMenu* FileMenu = nullptr;           // "Plik"
  QAction* ActionSaveData = nullptr;   // "Zapisz dane (CSV)…", Ctrl+S
  QAction* ActionSaveImage = nullptr;  // "Zapisz obraz (PNG, PDF)…", Ctrl+Shift+S
  QAction* ActionClose = nullptr;      // "Zamknij", Ctrl+W

 signals:
  // F1 in the window: the help at `context`.
  void HelpRequested(int context);

 protected:
  // As many of `plot`'s legend entries side by side as its width holds, the
  // rest in further rows.
  static void FitLegend(QCustomPlot& plot);
  // Fits `plot`'s legend again whenever the plot changes its size, so that
  // a narrow window keeps the whole legend in view.
  void KeepLegendFitted(QCustomPlot* plot);

  // The data the window saves, as the bytes of the file.
  virtual QByteArray DataBytes() const = 0;
  // The plot in view, up to date, for its picture.
  virtual QCustomPlot& PlotInView() = 0;
  // The title of a PDF picture; the window's title unless a window says more.
  virtual QString PictureTitle() const;
  // The line above the plot in a picture, naming the parameters the plot
  // belongs to; none unless a window gives one.
  virtual QString PictureTitleLine() const;
  // The name the save dialog proposes.
  virtual QString ProposedFileName(TSaveKind kind) const = 0;

  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Another language: the menu's captions again (a window built on this one
  // shows its own texts again too, after this).
  void changeEvent(QEvent* event) override;

 private:
  void ShowMenuTexts();
  // Asks for a name and writes the file, both through the menu.
  void SaveAs(TSaveKind kind);
  void ReportFailure(const QString& path, const QString& reason);

  const int FHelpContext;
  TFileNameAsker FAsker;
  QList<QCustomPlot*> FFittedPlots;  // whose legends follow their width
};
