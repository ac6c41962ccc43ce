#pragma once

namespace kav {

class GameScr;
class mGraphics;

/// One step of the white flash of blinding and of Zerath, and of the sealed boss's outbreak.
void updateFlashes(GameScr& screen);

/// Whether that flash, or the one of a fusion in view, makes this frame white.
bool isWhiteFrame(const GameScr& screen);
bool isFusionFrame(const GameScr& screen);

/// The sealed boss's bar, in map coordinates.
void paintSealedBossBar(mGraphics& g, const GameScr& screen);

} // namespace kav
