// Registers the two jigsaws' components, the mini-game and the small one inside a machine level for
// scene files, named messages and the automation driver. Each name is the one the scene files
// write, odd spellings included: renaming one here would orphan it there.
#include "minigames/DragJigsawPieces.h"
#include "minigames/DragPieces.h"
#include "minigames/MiniJigsawCollisionDetection.h"
#include "minigames/MiniJigsawManager.h"
#include "minigames/PuzzleCollisionDetection.h"
#include "minigames/PuzzleManager.h"
#include "platform/data/Registry.h"

namespace sb {

namespace {

// The member pointers are taken from T, so one body serves both draggable classes. T must have
// members with exactly these names; a missing one stops the build instead of surfacing when a
// scene loads.
template <class T>
void RegisterPiece(const char* name) {
  Register<T>(name)
      .Field("mainCheck", &T::mainCheck)
      .Field("targetOrder", &T::targetOrder)
      .Field("Placement", &T::Placement)
      .Field("TapSound", &T::TapSound)
      .Field("MissSound", &T::MissSound)
      .Handler("OrgPosition", &T::OrgPosition);
}

// The slot types share only this pair of fields. No handler is registered here, so this entry
// gives named messages nothing to call on them.
template <class T>
void RegisterSlot(const char* name) {
  Register<T>(name)
      .Field("SoundToPlay", &T::SoundToPlay)
      .Field("ParticlesToPlay", &T::ParticlesToPlay);
}

}  // namespace

// The two pairs of look-alike types go through the helpers, while the managers differ in their
// members and are written out. Nothing checks that a string matches its template argument:
// swapping two names still compiles, but ties each name to the wrong class.
void RegisterJigsawTypes() {
  RegisterPiece<DragPieces>("DragPieces");
  RegisterPiece<DragJigsawPieces>("DragJigsawPieces");
  RegisterSlot<PuzzleCollisionDetection>("PuzzleCollisionDetection");
  RegisterSlot<MiniJigsawCollisionDetection>("MiniJigsawCollisionDetection");

  // Field exposes data and Handler exposes something to call, so InstructionPopup and
  // InstructionPopup_OkPressed are separate entries despite the shared prefix. Renaming a C++
  // member means changing only the pointer here; the string stays.
  Register<PuzzleManager>("PuzzleManager")
      .Field("Sets", &PuzzleManager::Sets)
      .Field("ActiveSet", &PuzzleManager::ActiveSet)
      .Field("PlacedPiecesNumber", &PuzzleManager::PlacedPiecesNumber)
      .Field("SolvedPuzzle", &PuzzleManager::SolvedPuzzle)
      .Field("isGamePaused", &PuzzleManager::isGamePaused)
      .Field("Hud", &PuzzleManager::Hud)
      .Field("Loading", &PuzzleManager::Loading)
      .Field("PausePanel", &PuzzleManager::PausePanel)
      .Field("LevelCompletePanel", &PuzzleManager::LevelCompletePanel)
      // "NextButtononLC": kept as the scene files spell it.
      .Field("NextButtononLC", &PuzzleManager::NextButtononLC)
      .Field("LoadingText", &PuzzleManager::LoadingText)
      .Field("LoadingAd", &PuzzleManager::LoadingAd)
      .Field("LevelCompleteParticles", &PuzzleManager::LevelCompleteParticles)
      .Field("InstructionPopup", &PuzzleManager::InstructionPopup)
      .Handler("ChangingSet", &PuzzleManager::ChangingSet)
      .Handler("InstructionPopup_OkPressed", &PuzzleManager::InstructionPopup_OkPressed)
      .Handler("Pause", &PuzzleManager::Pause)
      .Handler("Resume", &PuzzleManager::Resume)
      .Handler("Menu", &PuzzleManager::Menu)
      .Handler("Next", &PuzzleManager::Next)
      .Handler("Retry", &PuzzleManager::Retry)
      .Handler("LoadingScreen", &PuzzleManager::LoadingScreen)
      .Handler("SetLoadingText", &PuzzleManager::SetLoadingText);

  // Several names repeat those of PuzzleManager, but they are registered under this type and point
  // at its own members, so changing one manager's entry leaves the other's alone.
  Register<MiniJigsawManager>("MiniJigsawManager")
      .Field("Sets", &MiniJigsawManager::Sets)
      .Field("ActiveSet", &MiniJigsawManager::ActiveSet)
      .Field("PlacedPiecesNumber", &MiniJigsawManager::PlacedPiecesNumber)
      .Field("CodePopup", &MiniJigsawManager::CodePopup)
      .Handler("ChangingSet", &MiniJigsawManager::ChangingSet)
      .Handler("Ok_Pressed", &MiniJigsawManager::Ok_Pressed);
}

}  // namespace sb
