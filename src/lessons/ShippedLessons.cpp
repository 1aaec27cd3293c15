// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShippedLessons.h"

#include "HelpContexts.h"

namespace {

// Lists the shipped lessons in one constant table and hands it out as a view without copying. The
// table's order is the order callers get, and each key must match a resource's file name.
constexpr TShippedLesson Table[] = {
    {"Undamped", help::Undamped},
    {"WeakDamping", help::WeakDamping},
    {"CriticalDamping", help::CriticalDamping},
    {"StrongDamping", help::StrongDamping},
    {"DryFriction", help::DryFriction},
    {"Resonance", help::ResonanceExperiment},
    {"Beats", help::Beats},
};

}  // namespace

std::span<const TShippedLesson> ShippedLessons() { return Table; }

QString ShippedLessonPath(const TShippedLesson& lesson) {
  return QStringLiteral(":/lessons/%1.wavorin").arg(QString::fromLatin1(lesson.Key));
}

// Looks only at the prefix, so a resource path outside the table passes too.
bool IsShippedLesson(const QString& path) { return path.startsWith(QLatin1String(":/")); }
