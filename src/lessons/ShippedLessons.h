// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>

// The lessons shipped with the program, the ready-made experiments of the
// menu "Eksperymenty", compiled in as resources (resources/lessons). They
// are read-only: saving one writes a copy elsewhere. Their titles (with the
// English translations) are the menu's captions.
struct TShippedLesson {
  const char* Key;  // the resource's name, "Undamped"; the menu item is "Experiment<Key>"
  int HelpContext;  // the help section saying what to observe
};

// The shipped lessons in menu order: undamped motion, weak, critical and
// strong damping, dry friction alone, resonance (w equal to the natural
// frequency) and beats.
std::span<const TShippedLesson> ShippedLessons();

// The resource path of the lesson (":/lessons/Undamped.wavorin").
QString ShippedLessonPath(const TShippedLesson& lesson);

// Whether `path` names a shipped lesson (a resource).
bool IsShippedLesson(const QString& path);
