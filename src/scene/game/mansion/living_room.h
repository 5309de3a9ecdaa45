#pragma once

#include "game/types.h"

namespace nightfolio::mansion {

/// Where the living room's pictures lie. The drawings cut them out at the same places.
inline constexpr Box laptopBox{250, 222, 70, 48};
inline constexpr Box wallBox{436, 90, 88, 116};
inline constexpr Box urnBox{50, 154, 56, 100};
inline constexpr Box smallQueenBox{506, 163, 2, 5};

inline constexpr Box voriduBox{310, 72, 130, 266};
inline constexpr Box voriduGunBox{278, 72, 164, 266};
inline constexpr Box voriduGun2Box{276, 36, 260, 324};
inline constexpr Box voriduCaughtBox{330, 86, 120, 252};
/// The second picture of him caught, once the light falls on him.
inline constexpr Point voriduCaughtShift{3, -7};
inline constexpr Box zevedoBox{66, 62, 200, 278};
inline constexpr Box handsBox{150, 122, 280, 210};
inline constexpr double handsPressedY = 135;

inline constexpr Point struggleCenter{460, 274};
inline constexpr double struggleRadius = 52;

}
