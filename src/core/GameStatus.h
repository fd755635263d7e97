#pragma once
// State of one visit to the gameplay scene; level components read it to know whether the level
// is live.

namespace sb {

enum class GameStatus { Start = 0, GamePlaying = 1, Pause = 2, GameOver = 3, LevelComplete = 4 };

}  // namespace sb
