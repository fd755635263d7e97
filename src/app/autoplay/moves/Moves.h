#pragma once
// The bot's move strategies, one per kind of content (each in its own file beside this one).
#include <memory>

#include "app/autoplay/MoveStrategy.h"

namespace sb {

std::unique_ptr<MoveStrategy> MakeMenuMoves();            // MainMenuController
std::unique_ptr<MoveStrategy> MakeLevelSelectionMoves();  // levelManager
std::unique_ptr<MoveStrategy> MakeSettingsMoves();        // SoundsManager's settings card
std::unique_ptr<MoveStrategy> MakeGateMoves();            // ParentalGatePanel: answer or close
std::unique_ptr<MoveStrategy> MakeAlbumMoves();           // StickerAlbum: every page, then back
std::unique_ptr<MoveStrategy> MakeCornerMoves();          // ParentsCorner: every switch and page
std::unique_ptr<MoveStrategy> MakeLevelDialogMoves();     // gameManager's dialogs
std::unique_ptr<MoveStrategy> MakeDragPieceMoves();       // DragObjects onto the slot for its tag
std::unique_ptr<MoveStrategy> MakeToyMoves();             // DragToys onto their target
std::unique_ptr<MoveStrategy> MakeOutlineMoves();         // DragHandling onto its outline
std::unique_ptr<MoveStrategy> MakeStickerMoves();         // LevelHandler's stickers, the tick
std::unique_ptr<MoveStrategy> MakeMachineMoves();         // LevelSwipe: lock, trays, goods, door
std::unique_ptr<MoveStrategy> MakeKeypadMoves();          // Keypad: the machine's code
std::unique_ptr<MoveStrategy> MakeQuestionMoves();        // QuestionPanel answers
std::unique_ptr<MoveStrategy> MakeRepairMoves();          // MachineRepair wires
std::unique_ptr<MoveStrategy> MakeCodePopupMoves();       // every code task's OK
std::unique_ptr<MoveStrategy> MakeMiniGameDialogMoves();  // the mini-games' controllers
std::unique_ptr<MoveStrategy> MakeJigsawMoves();          // JigsawPiece onto its Placement
std::unique_ptr<MoveStrategy> MakeHuntMoves();            // ItemTap items of the wanted kinds
std::unique_ptr<MoveStrategy> MakeCatchMoves();           // SwipeBucket under FallingObjects
std::unique_ptr<MoveStrategy> MakePaintMoves();           // PelmarMasking canvases, ChangingBG

}  // namespace sb
