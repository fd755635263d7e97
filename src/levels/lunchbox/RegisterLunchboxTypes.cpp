// Registers the lunch-box and drag-and-drop levels: the placement judge, the level flow, trays,
// stickers and the drag components for scene files, named messages and the automation driver. Each
// name is the one the scene files write, odd spellings included: renaming one here would orphan it
// there.
#include "levels/lunchbox/RegisterLunchboxTypes.h"

#include "levels/lunchbox/ButtonsPopTween.h"
#include "levels/lunchbox/CollisionDetection.h"
#include "levels/lunchbox/DragDropLevelHandling.h"
#include "levels/lunchbox/DragHandling.h"
#include "levels/lunchbox/DragObjects.h"
#include "levels/lunchbox/DragToys.h"
#include "levels/lunchbox/HintGlide.h"
#include "levels/lunchbox/LevelHandler.h"
#include "levels/lunchbox/LevelHandler2.h"
#include "levels/lunchbox/StickerHandeling.h"
#include "platform/data/Registry.h"

namespace sb {

// Each chain pairs a text name with a member pointer: Field exposes data, Handler exposes a method
// that can be called by name. The compiler checks the member but not the text, so a C++ member may
// be renamed freely while its string stays as it is. A new member is not reachable by name until
// it gets a line here.
void RegisterLunchboxTypes() {
  // Start resets mainCheck to false, so a lock stored in the scene does not outlast it and has to
  // be set afterwards. OrgPosition is callable by name so that a piece moved after Start can take
  // its new place as home; otherwise a release would send it back to the old one.
  // CheckForFrontOject has an empty body, but its name still resolves for bindings that use it.
  Register<DragObjects>("DragObjects")
      .Field("mainCheck", &DragObjects::mainCheck)
      .Field("TapSound", &DragObjects::TapSound)
      .Handler("OrgPosition", &DragObjects::OrgPosition)
      // "CheckForFrontOject": kept as the scene files spell it.
      .Handler("CheckForFrontOject", &DragObjects::CheckForFrontOject);
  // Start sets stop and isTutorialDrag to true, overriding stored values. To block dragging later,
  // clear isTutorialDrag: a press sets stop again by itself. ActionUpEvent fires once the
  // placement is decided but before a missed toy starts home, and it does not fire for a release
  // made under pause.
  Register<DragToys>("DragToys")
      .Field("myMainObj", &DragToys::myMainObj)
      .Field("ActionDownEvent", &DragToys::ActionDownEvent)
      .Field("ActionMoveEvent", &DragToys::ActionMoveEvent)
      .Field("ActionUpEvent", &DragToys::ActionUpEvent)
      .Field("stop", &DragToys::stop)
      .Field("isTutorialDrag", &DragToys::isTutorialDrag)
      .Field("DustObjects", &DragToys::DustObjects)
      .Field("orig_pos", &DragToys::orig_pos)
      .Field("currentIndex", &DragToys::currentIndex)
      .Field("isMatched", &DragToys::isMatched)
      .Handler("SortChanged", &DragToys::SortChanged);
  // The outline is the one thing the scene supplies. Left empty, each release returns the piece to
  // its start and no next move is offered.
  Register<DragHandling>("DragHandling").Field("correctForm", &DragHandling::correctForm);
  // TotalItemsToPlace has to match the toys that can be placed, since the finish tests for
  // equality: a total of 5 with 4 toys does not finish. ItemsPlaced is the running count, so a
  // stored 1 with a total of 5 finishes after 4 toys. A stored BoxFilled of true suppresses the
  // finish altogether.
  Register<DragDropLevelHandling>("DragDropLevelHandling")
      .Field("TickButton", &DragDropLevelHandling::TickButton)
      .Field("Pad", &DragDropLevelHandling::Pad)
      .Field("BoxFilled", &DragDropLevelHandling::BoxFilled)
      .Field("ItemsPlaced", &DragDropLevelHandling::ItemsPlaced)
      .Field("TotalItemsToPlace", &DragDropLevelHandling::TotalItemsToPlace)
      .Handler("OnScaleLoop", &DragDropLevelHandling::OnScaleLoop);
  // Each counter's text equals its counterName in kFoodRows. A counter without a line here keeps
  // its default 0, and the start-up check then skips that food as not being in the level. The type
  // name and "StickerHandling" are also searched for as plain text by LevelHandler::NextMoves, so
  // changing either string here alone would break that match without a compile error.
  // ActiveSticker is not exposed; it changes through StickerHandling.
  Register<LevelHandler>("LevelHandler")
      .Field("trays", &LevelHandler::trays)
      .Field("TraysLength", &LevelHandler::TraysLength)
      .Field("taskIndex", &LevelHandler::taskIndex)
      .Field("DonutsToPlace", &LevelHandler::DonutsToPlace)
      .Field("BerriesToPlace", &LevelHandler::BerriesToPlace)
      .Field("CupCakesToPlace", &LevelHandler::CupCakesToPlace)
      .Field("JamBiscuitsToPlace", &LevelHandler::JamBiscuitsToPlace)
      .Field("CreamBiscuitsToPlace", &LevelHandler::CreamBiscuitsToPlace)
      .Field("CookiesToPlace", &LevelHandler::CookiesToPlace)
      .Field("BreadsToPlace", &LevelHandler::BreadsToPlace)
      .Field("EggsToPlace", &LevelHandler::EggsToPlace)
      .Field("CreamToPlace", &LevelHandler::CreamToPlace)
      .Field("ParathasToPlace", &LevelHandler::ParathasToPlace)
      .Field("SaladLeafToPlace", &LevelHandler::SaladLeafToPlace)
      // "PasterySlicesToPlace": kept as the scene files spell it.
      .Field("PasterySlicesToPlace", &LevelHandler::PasterySlicesToPlace)
      .Field("ChickenCubesToPlace", &LevelHandler::ChickenCubesToPlace)
      .Field("FriesToPlace", &LevelHandler::FriesToPlace)
      .Field("PinkDonutsToPlace", &LevelHandler::PinkDonutsToPlace)
      .Field("DrumSticksToPlace", &LevelHandler::DrumSticksToPlace)
      .Field("WrapsToPlace", &LevelHandler::WrapsToPlace)
      .Field("ClubSandwichToPlace", &LevelHandler::ClubSandwichToPlace)
      .Field("SaladToPlace", &LevelHandler::SaladToPlace)
      .Field("BunCookiesToPlace", &LevelHandler::BunCookiesToPlace)
      .Field("BlueBerriesToPlace", &LevelHandler::BlueBerriesToPlace)
      .Field("OrangesToPlace", &LevelHandler::OrangesToPlace)
      .Field("ToastSandwichToPlace", &LevelHandler::ToastSandwichToPlace)
      .Field("SweetsToPlace", &LevelHandler::SweetsToPlace)
      .Field("PizzaSlicesToPlace", &LevelHandler::PizzaSlicesToPlace)
      .Field("TriangularSandwichToPlace", &LevelHandler::TriangularSandwichToPlace)
      .Field("StrawberriesToPlace", &LevelHandler::StrawberriesToPlace)
      .Field("ChocoChipsToPlace", &LevelHandler::ChocoChipsToPlace)
      .Field("CakeSlicesToPlace", &LevelHandler::CakeSlicesToPlace)
      .Field("SausagesToPlace", &LevelHandler::SausagesToPlace)
      .Field("ChipsToPlace", &LevelHandler::ChipsToPlace)
      .Field("RoastToPlace", &LevelHandler::RoastToPlace)
      // "BuniesToPlace": kept as the scene files spell it.
      .Field("BuniesToPlace", &LevelHandler::BuniesToPlace)
      .Field("CubesToPlace", &LevelHandler::CubesToPlace)
      .Field("SpaghettiToPlace", &LevelHandler::SpaghettiToPlace)
      .Field("WafflesToPlace", &LevelHandler::WafflesToPlace)
      .Field("BurgersToPlace", &LevelHandler::BurgersToPlace)
      .Field("HotDogsToPlace", &LevelHandler::HotDogsToPlace)
      .Field("TacosToPlace", &LevelHandler::TacosToPlace)
      .Field("SushiToPlace", &LevelHandler::SushiToPlace)
      .Field("TiffinLid", &LevelHandler::TiffinLid)
      .Field("TiffinLidPlacement", &LevelHandler::TiffinLidPlacement)
      .Field("Stickers", &LevelHandler::Stickers)
      .Field("TickButton", &LevelHandler::TickButton)
      .Field("StickersOnLid", &LevelHandler::StickersOnLid)
      .Field("TargetScale", &LevelHandler::TargetScale)
      .Field("ZoomedScale", &LevelHandler::ZoomedScale)
      .Field("StickersInScrollView", &LevelHandler::StickersInScrollView)
      .Field("TiffinFilled", &LevelHandler::TiffinFilled)
      .Field("LidPlaced", &LevelHandler::LidPlaced)
      .Field("isFirstLevel", &LevelHandler::isFirstLevel)
      .Field("PlacingStickers", &LevelHandler::PlacingStickers)
      .Field("HandIndication", &LevelHandler::HandIndication)
      .Field("StickerPlacingParticles", &LevelHandler::StickerPlacingParticles)
      .Field("StickerSound", &LevelHandler::StickerSound)
      .Handler("StickerHandling", &LevelHandler::StickerHandling)
      .Handler("OnScaleLoop", &LevelHandler::OnScaleLoop);
  // "LevelHandler2": kept as the scene files spell it.
  Register<LevelHandler2>("LevelHandler2");
  // The three values are read when the object is enabled, so a change made while the hint is
  // showing takes effect the next time it is shown.
  Register<HintGlide>("HintGlide")
      .Field("from", &HintGlide::from)
      .Field("to", &HintGlide::to)
      .Field("duration", &HintGlide::duration);
  // The items list also serves LevelHandler's start-up check: a piece that stands in the scene but
  // is not listed here is counted as missing.
  Register<ButtonsPopTween>("ButtonsPopTween")
      .Field("items", &ButtonsPopTween::items)
      .Field("fadetime", &ButtonsPopTween::fadetime)
      .Handler("StartAnimations", &ButtonsPopTween::StartAnimations)
      // "DisbaleDragComponent": kept as the scene files spell it.
      .Handler("DisbaleDragComponent", &ButtonsPopTween::DisbaleDragComponent);
  // "StickerHandeling": kept as the scene files spell it.
  Register<StickerHandeling>("StickerHandeling")
      .Field("TargetScale", &StickerHandeling::TargetScale)
      .Field("ZoomedScale", &StickerHandeling::ZoomedScale)
      .Handler("TweenSticker", &StickerHandeling::TweenSticker);
  // The kind of food is not a field: LevelHandler's check matches a slot by its object's tag,
  // character for character, so a misspelt tag shows up there as a missing slot. isPlaced stays
  // private and unregistered, which leaves placed() as the way to read it from outside.
  Register<CollisionDetection>("CollisionDetection")
      .Field("PlacingHandler", &CollisionDetection::PlacingHandler)
      .Field("TargetScale", &CollisionDetection::TargetScale)
      .Field("ZoomedScale", &CollisionDetection::ZoomedScale)
      .Field("PlacementSound", &CollisionDetection::PlacementSound)
      .Handler("ObjectPlaced", &CollisionDetection::ObjectPlaced)
      .Handler("AllObjectsPlaced", &CollisionDetection::AllObjectsPlaced);
}

}  // namespace sb
