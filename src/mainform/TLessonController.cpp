// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLessonController.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "Guarded.h"
#include "HelpContexts.h"
#include "LessonLanguage.h"
#include "ShippedLessons.h"
#include "TErrorBox.h"
#include "TFileDialog.h"
#include "TLessonDescriptionForm.h"
#include "TLessonError.h"
#include "TLessonFile.h"
#include "TLessonHost.h"
#include "TOverwriteQuestion.h"
#include "TRecentLessons.h"
#include "TSaveQuestion.h"
#include "TWindowPlaces.h"

// The texts are the main window's (context "TShapesForm"): the user meets
// them there.

namespace {

QString LessonFilter() {
  return QCoreApplication::translate("TShapesForm", "Lekcje Wavorin (*.wavorin)");
}

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

std::string Language() { return LessonLanguage().toStdString(); }

}  // namespace

TLessonController::TLessonController(QWidget& window, TLessonHost& host, const TCommands& commands)
    : QObject(&window), FWindow(window), FHost(host), FCommands(commands) {
  connect(commands.Open, &QAction::triggered, this, [this] {
    Guarded([this] {
      const QString folder = !FDocument.IsOpen() || FDocument.Shipped()
                                 ? TWindowPlaces::LastFolder()
                                 : QFileInfo(LessonPath()).absolutePath();
      const QString path =
          AskFile(false, QCoreApplication::translate("TShapesForm", "Otwórz lekcję"), folder);
      if (path.isEmpty()) return;
      TWindowPlaces::SetLastFolder(QFileInfo(path).absolutePath());
      OpenLesson(path);
    });
  });
  connect(commands.Save, &QAction::triggered, this, [this] { Guarded([this] { Save(); }); });
  connect(commands.SaveAs, &QAction::triggered, this, [this] { Guarded([this] { SaveAs(); }); });
  connect(commands.Description, &QAction::triggered, this, [this] {
    Guarded([this] {
      ShowDescription();
      FDescriptionForm->activateWindow();
    });
  });
  connect(commands.Recent, &QMenu::aboutToShow, this,
          [this] { Guarded([this] { BuildRecentMenu(); }); });
  BuildRecentMenu();
  FWindow.setAcceptDrops(true);
  FWindow.installEventFilter(this);
}

// One item per remembered lesson, newest first, with its number as its key
// (no file is looked at while the menu is built); a file that is gone is
// forgotten when chosen, with a message, and one that is there but is not an
// ordinary file is refused as opening refuses it.
void TLessonController::BuildRecentMenu() {
  QMenu* menu = FCommands.Recent;
  menu->clear();
  const QStringList paths = TRecentLessons::Paths();
  for (qsizetype i = 0; i < paths.size(); ++i) {
    const QString path = paths[i];
    QAction* item = menu->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace('&', "&&")));
    item->setObjectName(QStringLiteral("RecentLesson%1").arg(i + 1));
    item->setToolTip(path);
    item->setStatusTip(path);
    item->setProperty("helpContext", help::Lessons);
    connect(item, &QAction::triggered, this, [this, path] {
      Guarded([this, &path] {
        if (QFileInfo::exists(path)) {
          OpenLesson(path);
          return;
        }
        // The menu is built anew when it opens next (not here: this item
        // is still being triggered).
        TRecentLessons::Remove(path);
        TErrorBox::ShowInTurn(
            QCoreApplication::translate(
                "TShapesForm",
                "Nie ma już pliku lekcji „%1”; usunięto go z listy ostatnich lekcji.")
                .arg(path));
      });
    });
  }
  if (paths.isEmpty()) {
    QAction* none = menu->addAction(QCoreApplication::translate("TShapesForm", "(brak)"));
    none->setEnabled(false);
  }
}

void TLessonController::SetFileAsker(TFileAsker asker) { FFileAsker = std::move(asker); }

QString TLessonController::AskFile(bool save, const QString& caption,
                                   const QString& proposed) const {
  if (FFileAsker) return FFileAsker(&FWindow, save, caption, proposed, LessonFilter());
  return save ? TFileDialog::SaveFileName(&FWindow, caption, proposed, LessonFilter())
              : TFileDialog::OpenFileName(&FWindow, caption, proposed, LessonFilter());
}

QString TLessonController::LessonPath() const { return Utf8(FDocument.Path()); }

bool TLessonController::OpenLesson(const QString& path) {
  TLesson lesson;
  try {
    // The reader also refuses a value outside its field's range, as the
    // field refuses it when typed: the file is refused whole.
    lesson = TLessonFile::Read(path);
  } catch (const TLessonError& error) {
    // One box at a time: many bad files are reported one after another.
    TErrorBox::ShowInTurn(error.Message());
    return false;
  }
  if (!MayLeave()) return false;

  ApplyLesson(lesson);
  const bool shipped = IsShippedLesson(path);
  const QString opened = shipped ? path : QFileInfo(path).absoluteFilePath();
  // The lesson as the window now holds it: the values as their shortest
  // texts, the windows as they are.
  lesson.SetParameters(FHost.PanelParameters());
  FHost.PutLessonWindows(lesson);
  const QByteArray digest = shipped ? QByteArray() : TLessonFile::FileDigest(opened);
  FDocument.Open(lesson, opened.toStdString(), shipped, digest.toStdString(),
                 lesson.DescriptionKey(Language()));
  if (!shipped) TRecentLessons::Add(opened);
  UpdateTitle();
  UpdateModified();
  return true;
}

// The fields as typed texts, the motion reset, the windows the lesson names
// and its description.
void TLessonController::ApplyLesson(const TLesson& lesson) {
  std::array<QString, 8> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = Utf8(lesson.Texts[i]);
  FHost.ShowParameterTexts(texts);
  FHost.ResetMotion();
  FHost.ShowLessonWindows(lesson);
  // The description is formatted once; a window made for it starts empty.
  const QString description = Utf8(lesson.DescriptionIn(Language()));
  if (FDescriptionForm == nullptr && !description.isEmpty()) MakeDescriptionForm();
  if (FDescriptionForm != nullptr) FDescriptionForm->SetMarkdown(description);
  if (!description.isEmpty())
    ShowDescription();
  else if (FDescriptionForm != nullptr)
    FDescriptionForm->hide();
}

TLesson TLessonController::CurrentLesson() const {
  TLesson lesson = FDocument.Current();
  lesson.SetParameters(FHost.PanelParameters());
  if (FDescriptionForm != nullptr)
    lesson.SetDescriptionAt(FDocument.DescriptionKey(), FDescriptionForm->Markdown().toStdString());
  FHost.PutLessonWindows(lesson);
  return lesson;
}

// A shipped lesson is read-only: saving it saves a copy.
bool TLessonController::Save() {
  if (!FDocument.IsOpen() || FDocument.Shipped()) return SaveAs();
  const QString path = LessonPath();
  if (!MayWriteOver(path)) return false;
  try {
    Write(path, CurrentLesson());
  } catch (const TLessonError& error) {
    TErrorBox::ShowInTurn(error.Message());
    return false;
  }
  return true;
}

bool TLessonController::SaveAs() {
  QString name = Title().isEmpty() ? QCoreApplication::translate("TShapesForm", "lekcja") : Title();
  for (const QChar bad : QStringLiteral("/\\:*?\"<>|")) name.replace(bad, QLatin1Char('-'));
  QString path = AskFile(true, QCoreApplication::translate("TShapesForm", "Zapisz lekcję"),
                         TWindowPlaces::LastFolder() + QLatin1Char('/') + name +
                             QLatin1String(TLessonFile::Extension));
  if (path.isEmpty()) return false;
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1String(TLessonFile::Extension);
  TLesson lesson = CurrentLesson();
  if (!FDocument.IsOpen()) lesson.Title = QFileInfo(path).completeBaseName().toStdString();
  // The copy of a shipped lesson keeps its own texts and its translations,
  // each where it came from, whichever language the window speaks.
  try {
    Write(QFileInfo(path).absoluteFilePath(), lesson);
  } catch (const TLessonError& error) {
    TErrorBox::ShowInTurn(error.Message());
    return false;
  }
  TWindowPlaces::SetLastFolder(QFileInfo(path).absolutePath());
  TRecentLessons::Add(LessonPath());
  UpdateTitle();
  return true;
}

// What was written, read back as the file has it, is the saved lesson, with
// the edits of every language; the file is an ordinary one from now on.
void TLessonController::Write(const QString& path, TLesson lesson) {
  TLessonFile::Write(path, lesson);
  const QByteArray bytes = TLessonFile::Bytes(lesson);
  lesson.Json = TLessonFile::Parse(bytes, QFileInfo(path).fileName()).Json;
  FDocument.SaveAs(lesson, path.toStdString(), TLessonFile::Digest(bytes).toStdString());
  UpdateModified();
}

// A file that changed on disk since the lesson was opened or saved here
// (another window or program wrote it) is written over only when the user
// says so; a file that is gone is simply written again.
bool TLessonController::MayWriteOver(const QString& path) {
  if (!QFileInfo::exists(path) || TLessonFile::FileDigest(path).toStdString() == FDocument.Digest())
    return true;
  return TOverwriteQuestion::Ask(&FWindow, QFileInfo(path).fileName());
}

bool TLessonController::MayLeave() {
  if (!FDocument.IsOpen() || !FWindow.isWindowModified()) return true;
  const QString title = Title().isEmpty() ? QFileInfo(LessonPath()).fileName() : Title();
  switch (TSaveQuestion::Ask(&FWindow, title)) {
    case TSaveQuestion::TAnswer::Save:
      return Save();
    case TSaveQuestion::TAnswer::Discard:
      return true;
    case TSaveQuestion::TAnswer::Cancel:
      break;
  }
  return false;
}

QString TLessonController::Title() const { return Utf8(FDocument.Saved().TitleIn(Language())); }

void TLessonController::UpdateTitle() {
  if (FDescriptionForm != nullptr) FDescriptionForm->SetLessonTitle(Title());
  if (!FDocument.IsOpen()) {
    FWindow.setWindowTitle(QStringLiteral("Falora"));
    return;
  }
  QString title = Title().isEmpty() ? QFileInfo(LessonPath()).completeBaseName() : Title();
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  FWindow.setWindowTitle(QCoreApplication::translate("TShapesForm", "Falora – %1[*]").arg(title));
}

void TLessonController::UpdateModified() {
  if (!FDocument.IsOpen()) return;
  FWindow.setWindowModified(FDocument.Modified());
}

void TLessonController::ParametersChanged() {
  FDocument.SetParameters(FHost.PanelParameters());
  UpdateModified();
}

void TLessonController::ShowLanguage() {
  UpdateTitle();
  const std::string key = FDocument.Saved().DescriptionKey(Language());
  if (key == FDocument.DescriptionKey()) return;
  // The text of the language left stays as edited (the document has it);
  // the one shown is this language's, as last edited.
  const QString markdown = Utf8(FDocument.ShowDescriptionAt(key));
  if (FDescriptionForm != nullptr) {
    const bool editing = FDescriptionForm->Editing();
    FDescriptionForm->SetMarkdown(markdown);
    if (editing) FDescriptionForm->SetEditing(true);
  }
}

void TLessonController::CloseWindows() {
  if (FDescriptionForm != nullptr) FDescriptionForm->close();
}

void TLessonController::MakeDescriptionForm() {
  FDescriptionForm = new TLessonDescriptionForm(&FWindow);
  FDescriptionForm->SetLessonTitle(Title());
  connect(FDescriptionForm, &TLessonDescriptionForm::HelpRequested, this,
          [this](int context) { Guarded([this, context] { FHost.ShowHelp(context); }); });
  connect(FDescriptionForm, &TLessonDescriptionForm::Changed, this, [this] {
    Guarded([this] {
      FDocument.EditDescription(FDescriptionForm->Markdown().toStdString());
      UpdateModified();
    });
  });
}

void TLessonController::ShowDescription() {
  if (FDescriptionForm == nullptr) {
    MakeDescriptionForm();
    FDescriptionForm->SetMarkdown(
        Utf8(FDocument.Saved().DescriptionAt(FDocument.DescriptionKey())));
  }
  if (!FDescriptionForm->isVisible()) TWindowPlaces::Place(FDescriptionForm, &FWindow);
  FDescriptionForm->show();
  FDescriptionForm->raise();
}

bool TLessonController::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &FWindow) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::DragEnter) {
    auto* enter = static_cast<QDragEnterEvent*>(event);
    const QList<QUrl> urls = enter->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile() &&
        urls.first().toLocalFile().endsWith(QLatin1String(TLessonFile::Extension),
                                            Qt::CaseInsensitive))
      enter->acceptProposedAction();
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QList<QUrl> urls = drop->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) return true;
    drop->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    // Opening may ask a question: not inside the drop.
    QTimer::singleShot(0, this, [this, path] { Guarded([this, &path] { OpenLesson(path); }); });
    return true;
  }
  return QObject::eventFilter(watched, event);
}
