// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>
#include <QUrl>

// The help window. It shows the program's help, which is compiled into the
// program (":/help/index.html", in English ":/help/index_en.html"), opened
// at the section of a help context; another language shows the same section
// in that language.
//
// The window is a top-level window owned by the main window through Qt's
// parent ownership, so it goes away with it. It is not modal and is reused:
// every request for help shows the same window. Links between the sections
// work, and Alt+Left / Alt+Right go back and forward through the sections
// visited.
class THelpViewer : public QTextBrowser {
  Q_OBJECT

 public:
  explicit THelpViewer(QWidget* owner);

  // Shows the window, raised and activated, at the section of the context:
  // 0 opens the contents, and so does a context without a section.
  void ShowContext(int context);

  // The context of the section last opened by ShowContext, a link or the
  // history; 0 for the contents.
  int CurrentContext() const;

  // The help's address for the context: "qrc:/help/index.html" for 0 and for
  // a context without a section, "qrc:/help/index.html#ctx-<context>" for a
  // context with one.
  // In English the page is "qrc:/help/index_en.html".
  static QUrl UrlForContext(int context);

 protected:
  void changeEvent(QEvent* event) override;
};
