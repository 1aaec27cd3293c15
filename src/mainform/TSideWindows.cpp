// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSideWindows.h"

#include <QTabWidget>

#include <qcustomplot.h>

#include "Guarded.h"
#include "TGraphsForm.h"
#include "THelpViewer.h"
#include "TResonanceForm.h"
#include "TSimulationAdapter.h"
#include "TWindowPlaces.h"

namespace {

// The graphs window's tab in view as a lesson names it: "x(t)", "phase" or
// "energy"; empty for another tab.
QString GraphsTabKey(const TGraphsForm& form) {
  const QWidget* tab = form.Tabs->currentWidget();
  // The plots are compared by address as the tab widget's own pages, so a tab gets its key
  // whatever caption or position it has.
  if (tab == form.PlotMotion) return QStringLiteral("x(t)");
  if (tab == form.PlotPhase) return QStringLiteral("phase");
  if (tab == form.PlotEnergy) return QStringLiteral("energy");
  return {};
}

// A key that matches none of the three, such as an empty one, leaves the tab in view unchanged.
void ShowGraphsTab(TGraphsForm& form, const QString& key) {
  if (key == QLatin1String("x(t)")) form.Tabs->setCurrentWidget(form.PlotMotion);
  if (key == QLatin1String("phase")) form.Tabs->setCurrentWidget(form.PlotPhase);
  if (key == QLatin1String("energy")) form.Tabs->setCurrentWidget(form.PlotEnergy);
}

// A window not made yet and a hidden one both count as Closed.
TLesson::TWindowState StateOf(const QWidget* window) {
  return window != nullptr && window->isVisible() ? TLesson::TWindowState::Open
                                                  : TLesson::TWindowState::Closed;
}

}  // namespace

TSideWindows::TSideWindows(QWidget& main, TSimulationAdapter& adapter)
    : QObject(&main), FMain(main), FAdapter(adapter) {}

// Takes the member pointer by reference, so the window made on the first call is kept there and
// later calls reuse it.
template <class TWindow>
void TSideWindows::Show(TWindow*& window, bool activate) {
  if (window == nullptr) {
    window = new TWindow(FAdapter, &FMain);
    // Connected only on creation; connecting at each showing would open help several times for one
    // request.
    connect(window, &TWindow::HelpRequested, this,
            [this](int context) { Guarded([this, context] { ShowHelp(context); }); });
  }
  // A window already on screen stays where the user has moved it.
  if (!window->isVisible()) TWindowPlaces::Place(window, &FMain);
  window->show();
  window->raise();
  if (activate) window->activateWindow();
}

void TSideWindows::ShowGraphs(bool activate) { Show(FGraphsForm, activate); }

void TSideWindows::ShowResonance(bool activate) { Show(FResonanceForm, activate); }

void TSideWindows::ShowHelp(int context) {
  if (FHelpViewer == nullptr) FHelpViewer = new THelpViewer(&FMain);
  // Closed help opens beside the main window again, as the other windows do.
  if (!FHelpViewer->isVisible()) TWindowPlaces::Place(FHelpViewer, &FMain);
  FHelpViewer->ShowContext(context);
}

void TSideWindows::ShowForLesson(const TLesson& lesson) {
  // ShowGraphs must run first, as it makes the window that the next line dereferences. A state
  // that is neither Open nor Closed leaves the window as it is.
  if (lesson.Graphs == TLesson::TWindowState::Open) {
    ShowGraphs(false);
    ShowGraphsTab(*FGraphsForm, QString::fromStdString(lesson.GraphsTab));
  } else if (lesson.Graphs == TLesson::TWindowState::Closed && FGraphsForm != nullptr) {
    FGraphsForm->hide();
  }
  if (lesson.Resonance == TLesson::TWindowState::Open)
    ShowResonance(false);
  else if (lesson.Resonance == TLesson::TWindowState::Closed && FResonanceForm != nullptr)
    FResonanceForm->hide();
}

void TSideWindows::PutIntoLesson(TLesson& lesson) const {
  lesson.Graphs = StateOf(FGraphsForm);
  // A hidden graphs window still gives its tab; if none was made, the lesson keeps the tab it came
  // with.
  if (FGraphsForm != nullptr) lesson.GraphsTab = GraphsTabKey(*FGraphsForm).toStdString();
  lesson.Resonance = StateOf(FResonanceForm);
}

// The main window calls this on closing, after stopping the clock's timer. Windows never opened
// are still null and are passed over.
void TSideWindows::CloseAll() {
  if (FHelpViewer != nullptr) FHelpViewer->close();
  if (FResonanceForm != nullptr) FResonanceForm->close();
  if (FGraphsForm != nullptr) FGraphsForm->close();
}
