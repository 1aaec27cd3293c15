#pragma once

#include <QIcon>
#include <QMainWindow>
#include <array>
#include <exception>

#include "ResourcePaths.h"
#include "TOscillatorModel.h"
#include "TPeakListener.h"
#include "TScene.h"
#include "TUDBtnType.h"
#include "ui_TShapesForm.h"

class QTimer;
class TGraphsForm;
class THelpViewer;

// The main window: the drawing area with the oscillator's scene, the
// parameter panel, the readouts, the menu, the tool bar and the animation
// timer. It owns the model and the scene.
class TShapesForm : public QMainWindow, public Ui::TShapesForm, private TPeakListener {
  Q_OBJECT

 public:
  explicit TShapesForm(QWidget* parent = nullptr);
  ~TShapesForm() override;

  // Interval of the animation timer, ms; it also fixes the integration step.
  static constexpr int TimerInterval = 75;

  // Size of the client area below the menu bar, as designed, in pixels.
  static constexpr QSize DesignedClientSize{695, 304};

  // The animation timer: active exactly while the motion runs.
  QTimer* Timer1 = nullptr;

  // The six 16 x 16 pictures of the commands (Start 0, Stop 2, Reset 4).
  std::array<QIcon, kActionImageCount> ImageList1;

  TOscillatorModel& Model() { return FModel; }
  const TScene& Scene() const { return FScene; }

  // The help viewer, or null until help is first asked for.
  THelpViewer* HelpViewer() const { return FHelpViewer; }

  // The recent history of the motion that the model keeps.
  const TMotionRecord& MotionRecord() const { return FMotionRecord; }

  // The graphs window, or null until it is first opened.
  TGraphsForm* GraphsForm() const { return FGraphsForm; }

  // The model back to its initial conditions, then the scene moved to it.
  void ResetState();

  // Places the spring's end, the block and the arrows from the model.
  void UpdateScene();

 public slots:
  void Timer1Timer();
  void PaintBox1Paint();
  void NumIOChange(TNumIO* sender);
  void UpDownClick(TUpDown* sender, TUDBtnType button);
  void ActionStartExecute();
  void ActionStopExecute();
  void ActionResetExecute();
  void Exit1Click();
  void ActionHelpExecute();
  void About1Click();
  void ActionChartsExecute();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // One row of the parameter panel: field, spinner, model parameter, the
  // field's range, the spinner's limits, and the lower bound the form gives
  // the field before start-up sets its range.
  struct TPanelRow {
    TNumIO* Field;
    TUpDown* Spinner;
    Extended TOscillatorModel::*Parameter;
    double RangeLow;
    double RangeHigh;
    int Min;
    int Max;
    double DesignedLow;
  };

  void PeakFound(int step, Extended xPrev1, Extended x) override;

  void LoadFormSettings();
  void FormCreate();
  void FormDestroy();
  void BindMenuItem(QAction* item, QAction* action);
  void RefreshReadout();
  void ShowHelp(int context);
  void SetRunning(bool running);
  std::array<TPanelRow, 8> PanelRows() const;

  // Runs a handler's body; an error that leaves it goes to the error box.
  template <class TBody>
  void Guarded(TBody&& body);

  TOscillatorModel FModel;
  TMotionRecord FMotionRecord;  // kept by FModel from the first reset on
  TScene FScene;
  THelpViewer* FHelpViewer = nullptr;  // owned by this window through Qt
  TGraphsForm* FGraphsForm = nullptr;  // owned by this window through Qt
};

// The program's one main window, set by the entry while the window exists.
extern TShapesForm* ShapesForm;
