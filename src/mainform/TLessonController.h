// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "TLesson.h"
#include "TLessonDocument.h"

class QAction;
class QEvent;
class QMenu;
class QWidget;
class TLessonDescriptionForm;
class TLessonHost;

// The lessons of the main window: the commands Otwórz lekcję, Zapisz
// lekcję, Zapisz lekcję jako and Opis lekcji, the recent lessons' menu,
// opening a lesson file dropped on the window, the questions before a
// lesson's changes are left or a file changed elsewhere is written over,
// the window's title with the lesson's name and its [*] mark, and the
// description window. It holds the open lesson (TLessonDocument) and works
// the window through TLessonHost.
class TLessonController : public QObject {
  Q_OBJECT

 public:
  // The menu's commands and the recent lessons' submenu, from the window.
  struct TCommands {
    QAction* Open;
    QAction* Save;
    QAction* SaveAs;
    QAction* Description;
    QMenu* Recent;
  };

  // Asks for the name of a lesson file to open (`save` false) or to write
  // (`save` true): parent, caption, the proposed path (a folder, or a file
  // in it) and the filter, as TFileDialog's OpenFileName and SaveFileName
  // (the dialogs in the window's language). An empty result cancels.
  using TFileAsker = std::function<QString(QWidget* parent, bool save, const QString& caption,
                                           const QString& proposed, const QString& filter)>;

  // Serves `window` (its title, its drops, the parent of the dialogs and of
  // the description window), which is also this object's parent.
  TLessonController(QWidget& window, TLessonHost& host, const TCommands& commands);

  // Replaces the file dialogs (for tests); a null asker restores them.
  void SetFileAsker(TFileAsker asker);

  // Opens the lesson file at `path` (a shipped lesson's resource path too),
  // first asking whether to save the open lesson's changes. The whole file
  // is checked before anything changes; a bad file is reported in the error
  // box and leaves the window as it was. Opening resets the motion, writes
  // the eight fields as typed texts, opens (or closes) the windows the
  // lesson names and shows its description. Returns whether it was opened.
  bool OpenLesson(const QString& path);

  // The open lesson's file (a resource path for a shipped one), or empty.
  QString LessonPath() const;

  // The lesson as the window holds it now: the open one's title and keys,
  // the fields' values as their shortest texts, the descriptions and the
  // graphs and resonance windows.
  TLesson CurrentLesson() const;

  // The description window, or null until it is first needed.
  TLessonDescriptionForm* DescriptionForm() const { return FDescriptionForm; }

  // Whether the open lesson may be left: no changes, or they were saved or
  // given up.
  bool MayLeave();

  // The panel's parameters changed.
  void ParametersChanged();

  // The window's language changed: the lesson's title and description in it;
  // the description's edit in the language left is kept.
  void ShowLanguage();

  // Closes the description window with the main one.
  void CloseWindows();

 protected:
  // Lesson files dragged onto the window and dropped there.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildRecentMenu();
  void ApplyLesson(const TLesson& lesson);
  bool Save();
  bool SaveAs();
  void Write(const QString& path, TLesson lesson);
  bool MayWriteOver(const QString& path);
  void UpdateTitle();
  void UpdateModified();
  // The lesson's title in the window's language.
  QString Title() const;
  // Makes the description window, empty.
  void MakeDescriptionForm();
  void ShowDescription();
  QString AskFile(bool save, const QString& caption, const QString& proposed) const;
  QWidget& FWindow;
  TLessonHost& FHost;
  TCommands FCommands;
  TLessonDocument FDocument;
  TLessonDescriptionForm* FDescriptionForm = nullptr;  // owned by the window through Qt
  TFileAsker FFileAsker;
};
