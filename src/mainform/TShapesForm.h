// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QMargins>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "ResourcePaths.h"
#include "TLesson.h"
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
class TShapesForm : public QMainWindow, private TPeakListener {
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
  TOscillatorParameters PanelParameters() const;

  // The tempo of the running motion (1/divisor of the wall clock); the
  // window starts at the full tempo.
  const TTempo& Tempo() const { return FTempo; }

  // Asks for the name of a lesson file to open (`save` false) or to write
  // (`save` true): parent, caption, the proposed path (a folder, or a file
  // in it) and the filter, as TFileDialog's OpenFileName and SaveFileName
  // (the dialogs in the window's language). An empty result cancels.
  using TLessonFileAsker = std::function<QString(QWidget* parent, bool save, const QString& caption,
                                                 const QString& proposed, const QString& filter)>;

  // Replaces the file dialogs of the lesson commands (for tests); a null
  // asker restores them.
  void SetLessonFileAsker(TLessonFileAsker asker);

  // Opens the lesson file at `path` (a shipped lesson's resource path too),
  // first asking whether to save the open lesson's changes. The whole file
  // is checked before anything changes; a bad file is reported in the error
  // box and leaves the window as it was. Opening resets the motion, writes
  // the eight fields as typed texts, opens (or closes) the windows the
  // lesson names and shows its description. Returns whether it was opened.
  bool OpenLesson(const QString& path);

  // The open lesson's file (a resource path for a shipped one), or empty
  // while no lesson is open.
  const QString& LessonPath() const { return FLessonPath; }

  // The lesson as the window holds it now: the open one's title and keys,
  // the fields' values as their shortest texts, the description and the
  // graphs and resonance windows.
  TLesson CurrentLesson() const;

  // The description window, or null until it is first needed.
  TLessonDescriptionForm* DescriptionForm() const { return FDescriptionForm; }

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
  void ActionOpenLessonExecute();
  void ActionSaveLessonExecute();
  void ActionSaveLessonAsExecute();
  void ActionDescriptionExecute();
  // One tick of the motion (kTickIntervalMs of simulated time) while it is
  // suspended or before it starts.
  void ActionStepExecute();

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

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
  void ShowHelp(int context);
  void SetRunning(bool running);
  // The Eksperymenty menu from the shipped lessons; it is cleared first, so
  // that it can be built again (in another language).
  void BuildExperimentsMenu();
  // The lessons: the menus, opening and saving, the title and its marker.
  void SetUpLessons();
  void BuildRecentLessonsMenu();
  void ApplyLesson(const TLesson& lesson);
  bool SaveLesson();
  bool SaveLessonAs();
  void WriteLesson(const QString& path, TLesson lesson);
  bool MayWriteOver(const QString& path);
  bool MaybeSaveLesson();
  void UpdateLessonTitle();
  void UpdateLessonModified();
  // The lesson's title and description in the window's language, after a
  // switch; the description's edit in the language left is kept.
  void ShowLessonLanguage();
  // The lesson's title in the window's language.
  QString LessonTitle() const;
  // Makes the description window, empty.
  void MakeDescriptionForm();
  void ShowDescription();
  QString AskLessonFile(bool save, const QString& caption, const QString& proposed) const;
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
  TMotionEvents* FEvents = nullptr;                    // owned by this window through Qt
  THelpViewer* FHelpViewer = nullptr;                  // owned by this window through Qt
  TGraphsForm* FGraphsForm = nullptr;                  // owned by this window through Qt
  TResonanceForm* FResonanceForm = nullptr;            // owned by this window through Qt
  TLessonDescriptionForm* FDescriptionForm = nullptr;  // owned by this window through Qt
  QMenu* FLanguageMenu = nullptr;                      // Program, Język; owned through Qt
  TMenuBinder* FMenus = nullptr;                       // owned by this window through Qt

  // The open lesson: its file, whether it is a shipped one (read-only), and
  // the lesson as last opened or saved, against which changes are told.
  QString FLessonPath;
  bool FLessonShipped = false;
  TLesson FSavedLesson;
  // Which of the lesson's descriptions (TLesson::DescriptionKey) the
  // description window holds, and the edits of the others, by their keys,
  // made before the window switched language and not yet saved.
  QString FDescriptionKey;
  std::map<QString, QString> FDescriptionEdits;
  // SHA-256 of the open lesson's file as opened or last saved here (empty
  // for a shipped lesson or none), against which a change on disk is told.
  QByteArray FLessonDigest;
  TLessonFileAsker FLessonFileAsker;
};
