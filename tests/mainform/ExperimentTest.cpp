// SPDX-License-Identifier: GPL-3.0-or-later
// The ready-made experiments of the Eksperymenty menu, written through the
// panel's fields.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <string>

#include "ShippedLessons.h"
#include "ShownFormFixture.h"
#include "TLessonFile.h"
#include "TNumIO.h"
#include "TResonanceForm.h"
#include "TShapesForm.h"
#include "TSimulationAdapter.h"

namespace {

class ExperimentTest : public ShownFormFixture,
                       public ::testing::WithParamInterface<std::size_t> {};

// Each experiment opens its shipped lesson: it writes the lesson's eight
// values through the fields (so the model takes them by the change events),
// resets the motion and starts it.
TEST_P(ExperimentTest, WritesShortTextsResetsAndStarts) {
  const TShippedLesson& e = ShippedLessons()[GetParam()];
  Find<TNumIO>("NumIO8")->setText("7");  // leftovers of an earlier lesson
  Find<QAction>("ActionStart")->trigger();
  Form->Simulation().Tick();
  ASSERT_GT(Form->Model().FTime, EXTENDED_LITERAL(0.0));
  QSignalSpy changes(Find<TNumIO>("NumIO8"), &TNumIO::OnChange);
  Form->findChild<QAction*>(QStringLiteral("Experiment") + QString::fromLatin1(e.Key))->trigger();

  const TLesson lesson = TLessonFile::Read(ShippedLessonPath(e));
  const TOscillatorParameters p = lesson.Parameters();
  const Extended expected[] = {p.FMass, p.FSpringCoeff, p.FViscousCoeff,   p.FFrictionCoeff,
                               p.FX0,   p.FV0,          p.FForceAmplitude, p.FForceFrequency};
  TNumIO* const fields[] = {Find<TNumIO>("NumIO1"), Find<TNumIO>("NumIO2"), Find<TNumIO>("NumIO3"),
                            Find<TNumIO>("NumIO4"), Find<TNumIO>("NumIO5"), Find<TNumIO>("NumIO6"),
                            Find<TNumIO>("NumIO7"), Find<TNumIO>("NumIO8")};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(static_cast<Extended>(fields[i]->Value()), expected[i]) << "field " << i + 1;
    // The shortest text that reads back as the value, shown from its start.
    const QString text = fields[i]->text();
    EXPECT_FALSE(text.endsWith('0') && text.contains('.')) << text.toStdString();
    EXPECT_LE(text.size(), 4) << text.toStdString();
    EXPECT_EQ(fields[i]->cursorPosition(), 0);
  }
  EXPECT_EQ(Find<TNumIO>("NumIO1")->text(), "0.5");
  EXPECT_EQ(changes.count(), 1);
  const TOscillatorModel& model = Form->Model();
  EXPECT_EQ(model.FMass, static_cast<Extended>(p.FMass));
  EXPECT_EQ(model.FSpringCoeff, static_cast<Extended>(p.FSpringCoeff));
  EXPECT_EQ(model.FViscousCoeff, static_cast<Extended>(p.FViscousCoeff));
  EXPECT_EQ(model.FFrictionCoeff, static_cast<Extended>(p.FFrictionCoeff));
  EXPECT_EQ(model.FForceAmplitude, static_cast<Extended>(p.FForceAmplitude));
  EXPECT_EQ(model.FForceFrequency, static_cast<Extended>(p.FForceFrequency));
  // Reset and started: back at the experiment's initial conditions, running.
  EXPECT_TRUE(Find<QTimer>("Timer1")->isActive());
  EXPECT_FALSE(Find<QAction>("ActionStart")->isEnabled());
  EXPECT_TRUE(Find<QAction>("ActionStop")->isEnabled());
  EXPECT_EQ(model.FTime, EXTENDED_LITERAL(0.0));
  EXPECT_EQ(model.FX, static_cast<Extended>(p.FX0));
  EXPECT_EQ(model.FV, static_cast<Extended>(p.FV0));
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "4.000");
  EXPECT_EQ(Form->windowTitle(),
            QStringLiteral("Falora – %1[*]").arg(QString::fromStdString(lesson.Title)));
  EXPECT_TRUE(Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Menu, ExperimentTest, ::testing::Range<std::size_t>(0, 7),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(ShippedLessons()[info.param].Key);
                         });

}  // namespace
