// The node layers by which the battle's rays tell things apart.
#pragma once

namespace BattleLayers {

inline constexpr int squares = 8;
inline constexpr int playerPawns = 9;
inline constexpr int enemyPawns = 10;
inline constexpr int backdropCollider = 11; // catches the rays that miss the field
inline constexpr int worldUI = 12;

} // namespace BattleLayers
