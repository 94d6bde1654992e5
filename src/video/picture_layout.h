// The sizes and places on which the pictures and the game must agree. The data compiler cuts and
// checks by them, the drivers find their images by them, and the screens draw by them.
#pragma once

#include "base/geometry.h"

namespace brackmoor {

inline constexpr Point icon_size{32, 24};
inline constexpr Point zone_tile_size{64, 32};

/// The side of a portrait, an identikit face, and each of the police computer's pictures.
inline constexpr int face_size = 32;
inline constexpr int face_layer_height = 16;

/// The panels and the figures in the dock are stored as columns of this size.
inline constexpr Point picture_column_size{32, 64};
inline constexpr int columns_per_panel = 5;
/// The CGA build's file leaves a column empty between two panels.
inline constexpr int cga_panel_stride = columns_per_panel + 1;

inline constexpr Point mini_map_size{128, 120};
/// From the mini-map's corner to the pixel of the city's first cell.
inline constexpr Point mini_map_margin{4, 0};

/// Speeches are typed here without clearing, so the picture must leave it blank.
inline constexpr Rect speech_strip{0, 4, 320, 32};

inline constexpr int mouth_frame_count = 6;
inline constexpr Rect sergeant_mouth{128, 55, 32, 32};
inline constexpr Rect cga_sergeant_mouth{136, 72, 32, 16};
inline constexpr Rect judge_mouth{152, 72, 16, 16};

// A counsel has a picture of his own, and his mouth's place is within it.
inline constexpr Point counsel_size{64, 64};
inline constexpr Rect prosecutor_mouth{24, 32, 16, 16};
inline constexpr Rect defence_mouth{24, 24, 16, 16};

inline constexpr Rect woman_in_dock{128, 160, 64, 40};
inline constexpr Rect man_in_dock{112, 160, 96, 40};

} // namespace brackmoor
