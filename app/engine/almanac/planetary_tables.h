#pragma once

#include <array>
#include <cstdint>

namespace veltrano {

// The weekdays, Monday first, without accents as the grids show them.
inline constexpr std::array<const char*, 7> DayNames = {
    "Lunedi", "Martedi", "Mercoledi", "Giovedi", "Venerdi", "Sabato", "Domenica"};

// The planets in the order of the hours' cycle (the last is followed by the
// first), with the colour each is drawn in (0xRRGGBB).
inline constexpr std::array<const char*, 7> PlanetNames = {
    "Luna", "Saturno", "Giove", "Marte", "Sole", "Venere", "Mercurio"};
inline constexpr std::array<std::uint32_t, 7> PlanetColors = {
    0xFFFFFF, 0x808080, 0x8080FF, 0xFF0000, 0xFFFF00, 0x00FF00, 0xFF00FF};

// The planet ruling each weekday, Monday first, as an index into PlanetNames
// (Luna, Marte, Mercurio, Giove, Venere, Saturno, Sole). Each day's first hour
// is its ruler; 24 hours later the cycle has moved on by three.
inline constexpr std::array<std::uint8_t, 7> DayRulers = {0, 3, 6, 2, 5, 1, 4};

// Two texts per weekday, Monday first: the metal, then the colour.
inline constexpr std::array<const char*, 14> MetalsAndColours = {
    "Argento", "Bianco", "Ferro", "Rosso",  "Mercurio", "Porpora", "Stagno",
    "Blu",     "Rame",   "Verde", "Piombo", "Nero",     "Oro",     "Giallo"};

// The captions of the first column of the correspondences grid, rows 1 to 3.
inline constexpr std::array<const char*, 3> PropertyCaptions = {"Pianeta", "Metallo", "Colore"};

}  // namespace veltrano
