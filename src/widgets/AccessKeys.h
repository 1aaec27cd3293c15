// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QMenu;
class QMenuBar;

// The captions a menu shows, with their access keys ('&' before the key).
// In order, a caption keeps the key it marks unless an earlier caption took
// it; every other caption gets the first of its letters or digits that is
// still free. Keys compare case-insensitively; "&&" is a literal ampersand.
QStringList AssignAccessKeys(const QStringList& captions);

// Gives the captions of a menu bar, and of each of its menus and their
// submenus, their access keys by the rule above: the bar's menus are one
// list, each menu's items another (separators have no caption). A menu's
// title is its caption in the bar or in the menu that holds it. Every menu of
// the program takes its keys here.
void AssignAccessKeys(QMenuBar& bar);
void AssignAccessKeys(QMenu& menu);
