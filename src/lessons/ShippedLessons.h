// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct TExperiment;

// The lessons shipped with the program, one for each ready-made experiment
// (TExperiments.h), compiled in as resources (resources/lessons). They are
// read-only: saving one writes a copy elsewhere.

// The resource path of the experiment's lesson (":/lessons/Undamped.wavorin").
QString ShippedLessonPath(const TExperiment& experiment);

// Whether `path` names a shipped lesson (a resource).
bool IsShippedLesson(const QString& path);
