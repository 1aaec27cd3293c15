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
#include "TParameterPanel.h"
#include "TScene.h"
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
class TShapesForm : public QMainWindow {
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
  THelpViewer* HelpViewer() const { return FHelpViewer; }

  // What the other windows hear of the motion.
  TSimulationAdapter& Adapter() const { return *FAdapter; }

  // The graphs window, or null until it is first opened.
  TGraphsForm* GraphsForm() const { return FGraphsForm; }

  // The resonance explorer, or null until it is first opened.
  TResonanceForm* ResonanceForm() const { return FResonanceForm; }

  // The eight parameters as the panel's fields hold them.
  TOscillatorParameters PanelParameters() const { return FPanel->Parameters(); }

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
  void PaintBox1Paint(TCanvas& canvas);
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

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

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
  void ShowHelp(int context);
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
  void RestoreToolBarLayout();
  template <class TWindow>
  void ShowWindow(TWindow*& window, bool activate = true);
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
  TSimulationAdapter* FAdapter = nullptr;              // owned by this window through Qt
  TSimulationClock* FClock = nullptr;                  // owned by this window through Qt
  TParameterPanel* FPanel = nullptr;                   // owned by this window through Qt
  TBlockDrag* FBlockDrag = nullptr;                    // owned by this window through Qt
  TTempoMenu* FTempoMenu = nullptr;                    // owned by this window through Qt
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
