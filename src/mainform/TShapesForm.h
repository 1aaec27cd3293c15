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
#include "TPeakListener.h"
#include "TScene.h"
#include "TTempo.h"
#include "TUDBtnType.h"

class QAction;
class QLabel;
class QActionGroup;
class QMenu;
class QMouseEvent;
class QTimer;
class TCanvas;
class TGraphsForm;
class TLessonDescriptionForm;
class THelpViewer;
class TMenuBinder;
class TMotionEvents;
class TNumIO;
class TUpDown;

namespace Ui {
class TShapesForm;
}
class TResonanceForm;

// The main window: the drawing area with the oscillator's scene, the
// parameter panel, the readouts, the menu, the tool bar and the animation
// timer. It owns the model and the scene; its controls come from the designed
// form (TShapesForm.ui) and are reached from outside by their object names.
class TShapesForm : public QMainWindow, private TPeakListener, private TLessonHost {
  Q_OBJECT

 public:
  explicit TShapesForm(QWidget* parent = nullptr);
  ~TShapesForm() override;

  const TOscillatorModel& Model() const { return FModel; }
  const TScene& Scene() const { return FScene; }

  // The help viewer, or null until help is first asked for.
  THelpViewer* HelpViewer() const { return FHelpViewer; }

  // What the other windows hear of the motion.
  TMotionEvents& Events() const { return *FEvents; }

  // The graphs window, or null until it is first opened.
  TGraphsForm* GraphsForm() const { return FGraphsForm; }

  // The resonance explorer, or null until it is first opened.
  TResonanceForm* ResonanceForm() const { return FResonanceForm; }

  // The eight parameters as the panel's fields hold them.
  TOscillatorParameters PanelParameters() const override;

  // The tempo of the running motion (1/divisor of the wall clock); the
  // window starts at the full tempo.
  const TTempo& Tempo() const { return FTempo; }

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
  void Timer1Timer();
  void PaintBox1Paint(TCanvas& canvas);
  void NumIOChange(TNumIO* sender);
  void UpDownClick(TUpDown* sender, TUDBtnType button);
  void ActionStartExecute();
  void ActionStopExecute();
  void ActionResetExecute();
  void Exit1Click();
  void ActionHelpExecute();
  void About1Click();
  void ActionResonanceExecute();
  void ActionChartsExecute();
  // One tick of the motion (kTickIntervalMs of simulated time) while it is
  // suspended or before it starts.
  void ActionStepExecute();

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // One row of the parameter panel: field, spinner, parameter, the
  // field's range, the spinner's limits, and the lower bound the form gives
  // the field before start-up sets its range.
  struct TPanelRow {
    TNumIO* Field;
    TUpDown* Spinner;
    Extended TOscillatorParameters::*Parameter;
    double RangeLow;
    double RangeHigh;
    int Min;
    int Max;
    double DesignedLow;
  };

  void PeakFound(int step, Extended xPrev1, Extended x) override;

  // The set-up from the designed form, in this order.
  void SetUpLook();
  void SetUpCommands();
  void SetUpMenus();
  void SetUpLanguageMenu();
  // The texts that the designed form does not hold, in the current language.
  void ShowTexts();
  // The menus' captions, with their access keys by the program's rule.
  void ShowMenuCaptions();
  void SetUpPanel();
  void SetUpTimer();

  void FormCreate();
  void FormDestroy();
  void ResetState();
  void UpdateScene();
  void RefreshReadout();
  void ShowHelp(int context) override;
  void SetRunning(bool running);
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
  void ShowTeachingTexts();
  // The tempo's label: "tempo 1/4×", shown while the tempo is not the full
  // one.
  void ShowTempo();
  // Runs `steps` steps as a tick, then shows the new state and tells the
  // other windows; a fault stops the motion and goes to the error box.
  void AdvanceTick(std::int32_t steps);
  // Dragging the block in the drawing area to set x0.
  bool CanDragBlock() const;
  bool OverBlock(const QPoint& point) const;
  bool DragEvent(QEvent* event);
  void DragBlockTo(int pixelX);
  void RestoreToolBarLayout();
  template <class TWindow>
  void ShowWindow(TWindow*& window, bool activate = true);
  std::array<TPanelRow, 8> PanelRows() const;

  std::unique_ptr<Ui::TShapesForm> FUi;
  QTimer* Timer1 = nullptr;  // owned by this window through Qt

  // The six 16 x 16 pictures of the commands (Start 0, Stop 2, Reset 4).
  std::array<QIcon, kActionImageCount> ImageList1;

  // The drawing area's distances from the client area's edges, as designed;
  // it is anchored to all four sides.
  QMargins FPaintBoxMargins;

  TOscillatorModel FModel;
  TTempo FTempo;                        // not remembered: full at start-up
  QActionGroup* FTempoItems = nullptr;  // owned by this window through Qt
  QLabel* FTempoLabel = nullptr;        // owned by this window through Qt
  // The drag of the block: where it started (pixel x) and x0 then, m.
  bool FDragging = false;
  int FDragStartPixel = 0;
  Extended FDragStartX0 = 0;
  TMotionRecord FMotionRecord;  // kept by FModel from the first reset on
  TScene FScene;
  TMotionEvents* FEvents = nullptr;          // owned by this window through Qt
  THelpViewer* FHelpViewer = nullptr;        // owned by this window through Qt
  TGraphsForm* FGraphsForm = nullptr;        // owned by this window through Qt
  TResonanceForm* FResonanceForm = nullptr;  // owned by this window through Qt
  TLessonController* FLessons = nullptr;     // owned by this window through Qt
  QMenu* FLanguageMenu = nullptr;            // Program, Język; owned through Qt
  TMenuBinder* FMenus = nullptr;             // owned by this window through Qt
};
