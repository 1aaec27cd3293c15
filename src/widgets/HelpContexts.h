// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The sections of the help, by context number: the help page's anchors are
// "ctx-<number>", the menu items and the windows open their own with F1.
namespace help {

inline constexpr int Contents = 0;     // the contents at the top of the help
inline constexpr int Exit = 101;       // Program, Koniec
inline constexpr int Start = 104;      // Ruch, Start
inline constexpr int Suspend = 105;    // Ruch, Zatrzymaj
inline constexpr int Reset = 106;      // Ruch, Resetuj
inline constexpr int Index = 107;      // Pomoc, Indeks
inline constexpr int About = 108;      // Pomoc, O programie
inline constexpr int Fields = 109;     // the parameter fields
inline constexpr int Graphs = 110;     // the graphs window
inline constexpr int Resonance = 111;  // the resonance explorer
// The shipped lessons of the Eksperymenty menu, in menu order.
inline constexpr int Undamped = 112;
inline constexpr int WeakDamping = 113;
inline constexpr int CriticalDamping = 114;
inline constexpr int StrongDamping = 115;
inline constexpr int DryFriction = 116;
inline constexpr int ResonanceExperiment = 117;
inline constexpr int Beats = 118;
inline constexpr int Keyboard = 120;       // keyboard, screen readers, command line, licence
inline constexpr int Lessons = 121;        // lesson files, their menu and the description
inline constexpr int Teaching = 122;       // Ruch: Tempo, Krok, dragging the block
inline constexpr int Theory = 123;         // the graphs' "Teoria" and "różnica"
inline constexpr int EnergyBalance = 124;  // the graphs' "Bilans energii"
inline constexpr int Language = 125;       // Program, Język

// Every context that has a section of its own.
inline constexpr std::array Sections = {
    Exit,          Start,           Suspend,       Reset,       Index,
    About,         Fields,          Graphs,        Resonance,   Undamped,
    WeakDamping,   CriticalDamping, StrongDamping, DryFriction, ResonanceExperiment,
    Beats,         Keyboard,        Lessons,       Teaching,    Theory,
    EnergyBalance, Language};

}  // namespace help
