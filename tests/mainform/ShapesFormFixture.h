// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window shown, with its widgets found by name.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <qcustomplot.h>
#include "ShownFormFixture.h"
#include "TErrorBox.h"
#include "TSimulationAdapter.h"

#include "TGraphsForm.h"
#include "THelpViewer.h"
#include "TNumIO.h"
#include "TNumLab.h"
#include "TPaintBox.h"
#include "TShapesForm.h"
#include "TUpDown.h"
#include "WavorinVersion.h"

class ShapesFormTest : public ShownFormFixture {
 protected:
  // The enabled flags of Start, Stop, Reset and whether the timer runs.
  std::string State() const {
    std::string s;
    s += Find<QAction>("ActionStart")->isEnabled() ? 'S' : '-';
    s += Find<QAction>("ActionStop")->isEnabled() ? 'Z' : '-';
    s += Find<QAction>("ActionReset")->isEnabled() ? 'R' : '-';
    s += Find<QTimer>("Timer1")->isActive() ? " running" : " stopped";
    return s;
  }
};
