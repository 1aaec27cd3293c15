// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>
#include <QUrl>

// The help window. It shows the program's help, which is compiled into the
// program (":/help/index.html"), opened at the section of a help context.
//
// The window is a top-level window owned by the main window through Qt's
// parent ownership, so it goes away with it. It is not modal and is reused:
// every request for help shows the same window. Links between the sections
// work, and Alt+Left / Alt+Right go back and forward through the sections
// visited.
class THelpViewer : public QTextBrowser {
  Q_OBJECT

 public:
  // The help contexts that have a section of their own: 101 Exit, 104 Start,
  // 105 Suspend, 106 Reset, 107 help index, 108 About, 109 the parameter
  // fields, 110 the graphs window, 111 the resonance explorer, 112 to 118 the
  // ready-made experiments, 120 keyboard, screen readers, command line and
  // licence. Context 0 is the contents at the top of the help.
  static constexpr int kSectionContexts[] = {101, 104, 105, 106, 107, 108, 109, 110, 111,
                                             112, 113, 114, 115, 116, 117, 118, 120};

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
  static QUrl UrlForContext(int context);
};
