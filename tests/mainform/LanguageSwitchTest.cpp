// SPDX-License-Identifier: GPL-3.0-or-later
// Program → Język: the texts of the main window and of the open windows
// change at once, the choice is remembered, and back in Polish every
// caption is the program's own again.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QSettings>
#include <QTabWidget>

#include "ShapesFormFixture.h"
#include "TLanguage.h"
#include "TResonanceForm.h"

namespace {

// Each test starts with the Polish texts, switches by way of Choose and compares whole lists of
// captions collected from the live widgets. The lists carry the texts as stored, with the &
// mnemonics, so a changed shortcut letter fails a test just as a changed word does.
class LanguageSwitchTest : public ShapesFormTest {
 protected:
  // The language in force and the stored choice both outlast a single test, so they are put back
  // here. TearDown also runs after a failed ASSERT, so a test that stops halfway in English does
  // not pass English on to the next one.
  void TearDown() override {
    TLanguage::Apply(QStringLiteral("pl"));
    // Removed rather than set to "pl", and only after Apply, so the next test finds no stored
    // choice at all.
    QSettings().remove(QStringLiteral("language"));
    ShapesFormTest::TearDown();
  }

  // Chooses a language in the menu, as the user does, and lets the windows
  // hear of it.
  void Choose(const char* item) {
    Find<QAction>(item)->trigger();
    // Events already queued are delivered first, then processEvents handles what is still pending,
    // including events queued by those handlers. Without this the checks right after a switch
    // could still read the old texts.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }

  QStringList MenuTitles() const {
    QStringList titles;
    for (QAction* entry : Form->menuBar()->actions()) titles.append(entry->text());
    return titles;
  }

  QStringList Items(const char* menu) const {
    QStringList items;
    // Submenus count as items under their own titles, such as "&Język" in File1. Separators are
    // left out, so a position in the result is not an index into the menu's actions.
    for (QAction* item : Find<QMenu>(menu)->actions())
      if (!item->isSeparator()) items.append(item->text());
    return items;
  }

  // The panel's captions, the time display's and the tool buttons' hints.
  QStringList PanelTexts() const {
    QStringList texts;
    // The order is part of the result: the lists compared with it name the same texts by position.
    // Label16, the fourth here, gives the fourth entry, "masa" or "mass". The 14 labels, the time
    // caption and three hints make 18 entries.
    for (const char* label :
         {"Label13", "Label11", "Label10", "Label16", "Label14", "Label15", "Label12", "Label18",
          "Label19", "Label17", "Label9", "Label21", "Label1", "Label20"})
      texts.append(Find<QLabel>(label)->text());
    texts.append(Find<TNumLab>("NumLab1")->LeftText());
    for (const char* action : {"ActionStart", "ActionStop", "ActionReset"})
      texts.append(Find<QAction>(action)->toolTip());
    return texts;
  }
};

const QStringList PolishMenus{"&Program", "&Ruch", "&Widok", "&Eksperymenty", "P&omoc"};
// Same order as PanelTexts. The last three entries, the tool buttons' hints, are English here too,
// and the English list below expects them unchanged.
const QStringList PolishPanel{"Parametry układu:",
                              "Warunki początkowe:",
                              "Siła wymuszająca:",
                              "masa",
                              "wsp. sprężyst.",
                              "wsp. siły lepk.",
                              "wsp. tarcia",
                              "położenie",
                              "prędkość",
                              "amplituda",
                              "częstość",
                              "max. x",
                              "m",
                              "ω",
                              "czas",
                              "Start motion",
                              "Suspend motion",
                              "Reset and stop system"};

// The Polish state is checked before the switch and again after the return against the same texts,
// so a caption that comes back slightly different fails even if it is still Polish.
TEST_F(LanguageSwitchTest, EnglishAtOnceAndPolishCaptionsBackUnchanged) {
  EXPECT_EQ(MenuTitles(), PolishMenus);
  EXPECT_EQ(PanelTexts(), PolishPanel);
  EXPECT_EQ(Items("File1"),
            (QStringList{"&Otwórz lekcję…", "&Zapisz lekcję", "Z&apisz lekcję jako…",
                         "O&statnie lekcje", "&Język", "&Koniec"}));
  EXPECT_EQ(Items("Motion1"), (QStringList{"&Start", "&Zatrzymaj", "&Resetuj", "&Krok", "&Tempo"}));
  EXPECT_EQ(Items("Help1"), (QStringList{"&Indeks", "&O..."}));
  // A value typed before the switch stays: only texts change.
  Find<TNumIO>("NumIO1")->setText(QStringLiteral("1.5"));

  Choose("Language_en");
  EXPECT_EQ(TLanguage::Current(), QStringLiteral("en"));
  EXPECT_EQ(MenuTitles(), (QStringList{"&Program", "&Motion", "&View", "&Experiments", "&Help"}));
  EXPECT_EQ(Items("File1"), (QStringList{"&Open lesson…", "&Save lesson", "S&ave lesson as…",
                                         "&Recent lessons", "&Language", "&Exit"}));
  EXPECT_EQ(Items("Motion1"), (QStringList{"&Start", "&Pause", "&Reset", "S&tep", "T&empo"}));
  EXPECT_EQ(Items("View1"), (QStringList{"&Graphs", "&Resonance", "&Lesson description"}));
  EXPECT_EQ(Items("Help1"), (QStringList{"&Index", "&About..."}));
  // Only the first entry is compared, as a sample of the menu; the return to Polish checks the
  // same entry.
  EXPECT_EQ(Items("Experiments1").first(), QStringLiteral("&Undamped motion"));
  // Each language is listed under its own name, so "&Polski" stays as it is in the English window.
  EXPECT_EQ(Items("Language1"), (QStringList{"&Polski", "&English"}));
  EXPECT_TRUE(Find<QAction>("Language_en")->isChecked());
  EXPECT_EQ(PanelTexts(),
            (QStringList{"Parameters:", "Initial conditions:", "Driving force:", "mass",
                         "spring const.", "damping coeff.", "fric. coeff.", "position", "velocity",
                         "amplitude", "ang. freq.", "max. x", "m", "ω", "time", "Start motion",
                         "Suspend motion", "Reset and stop system"}));
  // Accessible names are not among the texts PanelTexts gathers, so three of the fields are
  // sampled here.
  EXPECT_EQ(Find<TNumIO>("NumIO1")->accessibleName(), QStringLiteral("mass m"));
  EXPECT_EQ(Find<TNumIO>("NumIO2")->accessibleName(), QStringLiteral("spring constant k"));
  EXPECT_EQ(Find<TNumIO>("NumIO8")->accessibleName(), QStringLiteral("angular frequency w"));
  // The English captions fit the panel's designed widths, as the Polish do.
  for (QLabel* label : Form->centralWidget()->findChildren<QLabel*>())
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
        << label->objectName().toStdString() << " " << label->text().toStdString();
  // The "1.5" was entered before the switch; a switch that rebuilt or reset the fields would lose
  // it.
  EXPECT_EQ(Find<TNumIO>("NumIO1")->text(), QStringLiteral("1.5"));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora"));
  EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));

  Choose("Language_pl");
  // Going back to Polish stores "pl" explicitly; the entry is not dropped.
  EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("pl"));
  EXPECT_EQ(MenuTitles(), PolishMenus);
  EXPECT_EQ(PanelTexts(), PolishPanel);
  EXPECT_EQ(Items("File1"),
            (QStringList{"&Otwórz lekcję…", "&Zapisz lekcję", "Z&apisz lekcję jako…",
                         "O&statnie lekcje", "&Język", "&Koniec"}));
  EXPECT_EQ(Items("Motion1"), (QStringList{"&Start", "&Zatrzymaj", "&Resetuj", "&Krok", "&Tempo"}));
  EXPECT_EQ(Items("Experiments1").first(), QStringLiteral("&Ruch nietłumiony"));
  EXPECT_EQ(Find<TNumIO>("NumIO1")->accessibleName(), QStringLiteral("masa m"));
  EXPECT_TRUE(Errors.empty());
}

// The three windows are opened in Polish first, so the new texts must reach windows that already
// exist. The same pointers are used through both switches, so the windows are never reopened in
// between.
TEST_F(LanguageSwitchTest, OpenWindowsFollow) {
  Find<QAction>("ActionCharts")->trigger();
  Find<QAction>("ActionResonance")->trigger();
  Find<QAction>("ActionHelp")->trigger();
  TGraphsForm* graphs = Form->GraphsForm();
  TResonanceForm* resonance = Form->ResonanceForm();
  THelpViewer* help = Form->HelpViewer();
  // The checks below dereference these pointers, so the test must stop here if a window was not
  // created.
  ASSERT_NE(graphs, nullptr);
  ASSERT_NE(resonance, nullptr);
  ASSERT_NE(help, nullptr);
  // Reads the tab titles afresh on every call, so the same lambda serves before and after the
  // switch.
  const auto tabs = [graphs] {
    auto* tabWidget = graphs->findChild<QTabWidget*>();
    QStringList texts;
    for (int i = 0; i < tabWidget->count(); ++i) texts.append(tabWidget->tabText(i));
    return texts;
  };
  EXPECT_EQ(graphs->windowTitle(), QStringLiteral("Wykresy"));
  EXPECT_EQ(tabs(), (QStringList{"x(t)", "Portret fazowy", "Energia", "Bilans energii"}));

  Choose("Language_en");
  EXPECT_EQ(graphs->windowTitle(), QStringLiteral("Graphs"));
  EXPECT_EQ(tabs(), (QStringList{"x(t)", "Phase portrait", "Energy", "Energy balance"}));
  // The axis label, the check box and the window's own menu bar are separate kinds of text, so one
  // of each is sampled besides the titles.
  EXPECT_EQ(graphs->PlotMotion->xAxis->label(), QStringLiteral("time t [s]"));
  EXPECT_EQ(graphs->findChild<QCheckBox*>("TheoryBox")->text(), QStringLiteral("&Theory"));
  EXPECT_EQ(graphs->menuBar()->actions().first()->text(), QStringLiteral("&File"));
  EXPECT_EQ(resonance->windowTitle(), QStringLiteral("Resonance – Wavorin"));
  EXPECT_EQ(resonance->findChild<QPushButton*>(QStringLiteral("StartButton"))->text(),
            QStringLiteral("&Compute"));
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Wavorin – help"));
  // Help changes its page, not just its captions: index.html gives way to index_en.html.
  EXPECT_EQ(help->source().path(), QStringLiteral("/help/index_en.html"));
  // Looks at the displayed text as well, because the source path alone would not show that the
  // English page has content.
  EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Contents")));

  Choose("Language_pl");
  EXPECT_EQ(graphs->windowTitle(), QStringLiteral("Wykresy"));
  EXPECT_EQ(resonance->windowTitle(), QStringLiteral("Rezonans – Wavorin"));
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Wavorin – pomoc"));
  // The Polish page has no language suffix, so the return must lead back to the plain index.html.
  EXPECT_EQ(help->source().path(), QStringLiteral("/help/index.html"));
  EXPECT_TRUE(Errors.empty());
}

}  // namespace
