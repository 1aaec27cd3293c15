// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTempoMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

#include "Guarded.h"
#include "HelpContexts.h"
#include "TSimulation.h"
#include "TTempo.h"

namespace {

// The tempo's label left of the time display: its width and the gap
// between them, pixels.
constexpr int TempoLabelWidth = 110;
constexpr int TempoLabelGap = 8;

// The items' texts belong to the main window's menu, and its catalogue
// holds them.
QString WindowText(const char* source) {
  return QCoreApplication::translate("TShapesForm", source);
}

}  // namespace

// Items and label are built without texts; ShowTexts fills them at the end. It calls ShowTempo,
// which needs FTempoLabel, so it has to stay the last step.
TTempoMenu::TTempoMenu(QMenu* motion, QWidget* area, const QWidget* clock, TSimulation& simulation,
                       QObject* parent)
    : QObject(parent), FSimulation(simulation), FStep(new QAction(parent)) {
  setObjectName(QStringLiteral("TempoMenu"));
  FStep->setObjectName(QStringLiteral("ActionStep"));
  FStep->setProperty("helpContext", help::Teaching);
  FStep->setShortcut(QKeySequence(Qt::Key_F6));
  connect(FStep, &QAction::triggered, this, [this] { Guarded([this] { FSimulation.Step(); }); });
  motion->addAction(FStep);

  FTempoMenu = motion->addMenu(QString());
  FTempoMenu->setObjectName(QStringLiteral("Tempo1"));
  FTempoMenu->setProperty("helpContext", help::Teaching);
  FTempoItems = new QActionGroup(this);
  FTempoItems->setExclusive(true);
  // The items join the menu in the order of TTempo::Divisors, and ShowTexts pairs them with
  // TTempo::Captions by position, so the two lists must keep the same order. A divisor of 4 gives
  // the item named "Tempo4".
  for (const int divisor : TTempo::Divisors) {
    QAction* item = FTempoMenu->addAction(QString());
    item->setObjectName(QStringLiteral("Tempo%1").arg(divisor));
    item->setCheckable(true);
    item->setChecked(divisor == 1);
    item->setProperty("helpContext", help::Teaching);
    FTempoItems->addAction(item);
    // QAction::triggered follows the user's choice and not setChecked, so marking the item above
    // does not reach the simulation. The divisor is captured by value because the loop's variable
    // ends with its pass.
    connect(item, &QAction::triggered, this, [this, divisor] {
      Guarded([this, divisor] {
        FSimulation.SetTempo(divisor);
        ShowTempo();
      });
    });
  }
  FTempoLabel = new QLabel(area);
  FTempoLabel->setObjectName(QStringLiteral("TempoLabel"));
  // The geometry is read once, so the clock must be in its place by now. With the clock's left
  // edge at 300 the label starts at 300 - 8 - 110 = 182.
  const QRect display = clock->geometry();
  FTempoLabel->setGeometry(display.left() - TempoLabelGap - TempoLabelWidth, display.top(),
                           TempoLabelWidth, display.height());
  FTempoLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  FTempoLabel->hide();
  ShowTexts();
}

void TTempoMenu::ShowTempo() {
  const TTempo& tempo = FSimulation.Tempo();
  // WindowText gets its text through a variable, so the macro marks the literal for Qt's catalogue
  // tools.
  FTempoLabel->setText(WindowText(QT_TRANSLATE_NOOP("TShapesForm", "tempo %1"))
                           .arg(QCoreApplication::translate("TTempo", tempo.Caption())));
  FTempoLabel->setVisible(tempo.Divisor() != 1);
}

void TTempoMenu::ShowTexts() {
  FStep->setText(WindowText(QT_TRANSLATE_NOOP("TShapesForm", "Krok")));
  FStep->setToolTip(WindowText(QT_TRANSLATE_NOOP("TShapesForm", "Jeden takt ruchu (75 ms)")));
  FTempoMenu->setTitle(WindowText(QT_TRANSLATE_NOOP("TShapesForm", "Tempo")));
  // Captions without marks: the menu's rule gives them the keys 1, 2, 4, 0.
  const QList<QAction*> items = FTempoMenu->actions();
  // Stops at the shorter of the two lists, so neither index can pass its end.
  for (std::size_t i = 0; i < TTempo::Captions.size() && i < static_cast<std::size_t>(items.size());
       ++i)
    items[static_cast<qsizetype>(i)]->setText(
        QCoreApplication::translate("TTempo", TTempo::Captions[i]));
  ShowTempo();
}
