#pragma once
// The lunch-box level: counters of the food still to pack, the trays in packing order (lid tray
// last), the lid's slot, the sticker choice and the tick button, and the first level's hand.
#include <vector>

#include "core/NextMove.h"
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/render/Effects.h"
#include "platform/scene/Instance.h"

namespace sb {

class GameObject;

class LevelHandler : public Component, public NextMoveSource {
 public:
  static inline Instance<LevelHandler> instance;

  std::vector<Handle<GameObject>> trays;
  int TraysLength = 0;
  int taskIndex = 0;

  int DonutsToPlace = 0;
  int BerriesToPlace = 0;
  int CupCakesToPlace = 0;
  int JamBiscuitsToPlace = 0;
  int CreamBiscuitsToPlace = 0;
  int CookiesToPlace = 0;
  int BreadsToPlace = 0;
  int EggsToPlace = 0;
  int CreamToPlace = 0;
  int ParathasToPlace = 0;
  int SaladLeafToPlace = 0;
  int PasterySlicesToPlace = 0;
  int ChickenCubesToPlace = 0;
  int FriesToPlace = 0;
  int PinkDonutsToPlace = 0;
  int DrumSticksToPlace = 0;
  int WrapsToPlace = 0;
  int ClubSandwichToPlace = 0;
  int SaladToPlace = 0;
  int BunCookiesToPlace = 0;
  int BlueBerriesToPlace = 0;
  int OrangesToPlace = 0;
  int ToastSandwichToPlace = 0;
  int SweetsToPlace = 0;
  int PizzaSlicesToPlace = 0;
  int TriangularSandwichToPlace = 0;
  int StrawberriesToPlace = 0;
  int ChocoChipsToPlace = 0;
  int CakeSlicesToPlace = 0;
  int SausagesToPlace = 0;
  int ChipsToPlace = 0;
  int RoastToPlace = 0;
  int BuniesToPlace = 0;
  int CubesToPlace = 0;
  int SpaghettiToPlace = 0;
  int WafflesToPlace = 0;
  int BurgersToPlace = 0;
  int HotDogsToPlace = 0;
  int TacosToPlace = 0;
  int SushiToPlace = 0;

  Handle<GameObject> TiffinLid;
  Handle<GameObject> TiffinLidPlacement;
  Handle<GameObject> Stickers;
  Handle<GameObject> TickButton;
  std::vector<Handle<GameObject>> StickersOnLid;
  float TargetScale = 1;
  float ZoomedScale = 1;
  std::vector<Handle<GameObject>> StickersInScrollView;
  bool TiffinFilled = false;
  bool LidPlaced = false;
  bool isFirstLevel = false;
  bool PlacingStickers = false;
  Handle<GameObject> HandIndication;
  Handle<ParticleSystem> StickerPlacingParticles;
  Handle<AudioSource> StickerSound;

  void Start() override;
  void NextMoves(std::vector<NextMove>& out) const override;
  void Update() override;

  // Shows sticker `StickerNumber` on the lid (and hides the others), then the tick button.
  void StickerHandling(int StickerNumber);
  // Starts one more endless pulse of the tick button.
  void OnScaleLoop();

  int activeSticker() const { return ActiveSticker; }

 private:
  // Scene data that would stall the level is reported once, when the level starts.
  void ReportBrokenData() const;

  int ActiveSticker = 0;
};

}  // namespace sb
