// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QMargins>
#include <array>
#include <memory>

#include "ResourcePaths.h"
#include "TLesson.h"
#include "TLessonController.h"
#include "TLessonHost.h"
#include "TOscillatorModel.h"
#include "TOscillatorParameters.h"
#include "TParameterPanel.h"
#include "TScene.h"
#include "TSideWindows.h"
#include "TSimulation.h"

class QAction;
class QMenu;
class TBlockDrag;
class TCanvas;
class TGraphsForm;
class TLessonDescriptionForm;
class THelpViewer;
class TMenuBinder;
class TSimulationAdapter;
class TSimulationClock;
class TTempoMenu;

namespace Ui {
class TShapesForm;
}
class TResonanceForm;

// The main window: a view of the simulation (TSimulation) that it owns, with
// the drawing area and the oscillator's scene, the parameter panel
// (TParameterPanel), the readouts, the menu, the tool bar and the clock
// (TSimulationClock, whose timer is "Timer1"). The motion commands call the
// simulation; the window shows what its adapter tells. Its controls come
// from the designed form (TShapesForm.ui) and are reached from outside by
// their object names.
class TShapesForm : public QMainWindow, private TLessonHost {
  Q_OBJECT

 public:
  explicit TShapesForm(QWidget* parent = nullptr);
  ~TShapesForm() override;

  const TOscillatorModel& Model() const { return FSimulation.Model(); }
  const TScene& Scene() const { return FScene; }

  // The running oscillator the window shows.
  TSimulation& Simulation() { return FSimulation; }
  const TSimulation& Simulation() const { return FSimulation; }

  // The help viewer, or null until help is first asked for.
  THelpViewer* HelpViewer() const { return FWindows->HelpViewer(); }

  // What the other windows hear of the motion.
  TSimulationAdapter& Adapter() const { return *FAdapter; }

  // The graphs window, or null until it is first opened.
  TGraphsForm* GraphsForm() const { return FWindows->GraphsForm(); }

  // The resonance explorer, or null until it is first opened.
  TResonanceForm* ResonanceForm() const { return FWindows->ResonanceForm(); }

  // The eight parameters as the panel's fields hold them.
  TOscillatorParameters PanelParameters() const override { return FPanel->Parameters(); }

  // The lessons (TLessonController): the file dialogs replaced for tests
  // (a null asker restores them), opening a lesson file, the open one's
  // file (empty while none is open), the lesson as the window holds it now,
  // and the description window (null until it is first needed).
  using TLessonFileAsker = TLessonController::TFileAsker;
  void SetLessonFileAsker(TLessonFileAsker asker);
  bool OpenLesson(const QString& path);
  QString LessonPath() const;
  TLesson CurrentLesson() const;
  TLessonDescriptionForm* DescriptionForm() const;

 public slots:
  void PaintBox1Paint(TCanvas& canvas);
  void ActionStartExecute();
  void ActionStopExecute();
  void ActionResetExecute();
  void Exit1Click();
  void ActionHelpExecute();
  void About1Click();
  void ActionResonanceExecute();
  void ActionChartsExecute();

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  using TPanelRow = TParameterPanel::TRow;

  // The set-up from the designed form, in this order.
  void SetUpLook();
  void SetUpCommands();
  void SetUpMenus();
  void SetUpLanguageMenu();
  // The texts that the designed form does not hold, in the current language.
  void ShowTexts();
  // The menus' captions, with their access keys by the program's rule.
  void ShowMenuCaptions();
  // The simulation's parts: the panel, the clock, the drag of the block,
  // the drawing area's paint handler.
  void SetUpMotion();
  // The window shows what the adapter tells from now on.
  void ListenToSimulation();

  void FormCreate();
  void FormDestroy();
  void UpdateScene();
  void RefreshReadout();
  void ShowHelp(int context) override;
  // What the adapter tells: a tick, a reset, a start or stop, a fault.
  void ShowTick();
  void ShowReset();
  void ShowRunning(bool running);
  void ShowFault(const QString& message);
  // The newest peak of the last tick in its readout, if the tick found one.
  void ShowPeak();
  // The Eksperymenty menu from the shipped lessons; it is cleared first, so
  // that it can be built again (in another language).
  void BuildExperimentsMenu();
  // The lessons' commands and menu (TLessonController), and what they need
  // of the window (TLessonHost).
  void SetUpLessons();
  void ShowParameterTexts(const std::array<QString, 8>& texts) override;
  void ResetMotion() override;
  void ShowLessonWindows(const TLesson& lesson) override;
  void PutLessonWindows(TLesson& lesson) const override;
  // "Ruch": "Krok" and the "Tempo" submenu, after the designed items.
  void BuildTeachingItems();
  void RestoreToolBarLayout();
  const TParameterPanel::TRows& PanelRows() const { return FPanel->Rows(); }

  std::unique_ptr<Ui::TShapesForm> FUi;

  // The six 16 x 16 pictures of the commands (Start 0, Stop 2, Reset 4).
  std::array<QIcon, kActionImageCount> ImageList1;

  // The drawing area's distances from the client area's edges, as designed;
  // it is anchored to all four sides.
  QMargins FPaintBoxMargins;

  // The motion; its tempo is not remembered: full at start-up.
  TSimulation FSimulation;
  TScene FScene;
  TSimulationAdapter* FAdapter = nullptr;  // owned by this window through Qt
  TSimulationClock* FClock = nullptr;      // owned by this window through Qt
  TParameterPanel* FPanel = nullptr;       // owned by this window through Qt
  TBlockDrag* FBlockDrag = nullptr;        // owned by this window through Qt
  TTempoMenu* FTempoMenu = nullptr;        // owned by this window through Qt
  TSideWindows* FWindows = nullptr;        // owned by this window through Qt
  TLessonController* FLessons = nullptr;   // owned by this window through Qt
  QMenu* FLanguageMenu = nullptr;          // Program, Język; owned through Qt
  TMenuBinder* FMenus = nullptr;           // owned by this window through Qt
};
