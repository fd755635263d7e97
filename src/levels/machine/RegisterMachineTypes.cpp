// Registers the vending-machine levels: the machine controller, the keypad, the cleaning and repair
// tasks for scene files, named messages and the automation driver. Each name is the one the scene
// files write, odd spellings included: renaming one here would orphan it there.
#include "levels/machine/RegisterMachineTypes.h"

#include "levels/machine/CodeLine.h"
#include "levels/machine/ComeToFinger.h"
#include "levels/machine/IndiactionManager.h"
#include "levels/machine/Keypad.h"
#include "levels/machine/LeftRightSwipe.h"
#include "levels/machine/LevelSwipe.h"
#include "levels/machine/MachineCleaning.h"
#include "levels/machine/MachineRepair.h"
#include "levels/machine/TraySwipe.h"
#include "levels/machine/Trays.h"
#include "levels/machine/TraysController.h"
#include "platform/data/Registry.h"

namespace sb {

// Ties each name to a member or method pointer, so that text can reach a field or call a handler.
// The compiler checks the member behind an entry but not the string beside it: a misspelt name
// still builds and simply no longer matches what the scene files write. A new field or handler has
// to be added here before it can be addressed by name.
void RegisterMachineTypes() {
  // The names stand for the values 0, 1 and 2 of the enum in TraysController.h. A new enumerator
  // needs its own pair here to be known by name.
  RegisterEnum<ControllerTray>("ControllerTray", {{"NotDefine", ControllerTray::NotDefine},
                                                  {"ActiveTray", ControllerTray::ActiveTray},
                                                  // "IdelTray": kept as the scene files spell it.
                                                  {"IdelTray", ControllerTray::IdelTray}});
  // Trays is a plain struct and not a Component, so it is registered as a record with fields
  // alone. LevelSwipe has a field that is also called "Trays"; that is a separate entry under its
  // own type.
  RegisterRecord<Trays>("Trays")
      .Field("ItemsInGrid", &Trays::ItemsInGrid)
      .Field("ItemsInsideTray", &Trays::ItemsInsideTray);

  // TrayType is NotDefine until something sets it, so a tray that should open on its first press
  // needs IdelTray written for it. The Tray handler sets IdelTray whatever the state was before.
  Register<TraysController>("TraysController")
      .Field("TrayType", &TraysController::TrayType)
      .Handler("Tray", &TraysController::Tray);

  // Some of these fields are also used from outside the class. ShowMachineKeypad shows
  // MachineKeypad and hides KeypadIndication, and QuestionPanel::Ok_Pressed opens SecondTask, if
  // it is set and not yet active, before it lets the keypad come up. When a C++ member is renamed,
  // only the pointer on the right changes; the string on the left stays.
  Register<LevelSwipe>("LevelSwipe")
      .Field("Trays", &LevelSwipe::Trays)
      .Field("ItemsTrays", &LevelSwipe::ItemsTrays)
      .Field("Items", &LevelSwipe::Items)
      .Field("DemoIndication", &LevelSwipe::DemoIndication)
      .Field("lunch", &LevelSwipe::lunch)
      .Field("trayNo", &LevelSwipe::trayNo)
      .Field("hitCount", &LevelSwipe::hitCount)
      .Field("requiredTask", &LevelSwipe::requiredTask)
      .Field("taskCount", &LevelSwipe::taskCount)
      .Field("NextButton", &LevelSwipe::NextButton)
      .Field("NextObjectToActivate", &LevelSwipe::NextObjectToActivate)
      .Field("OnlyActivate", &LevelSwipe::OnlyActivate)
      .Field("NextPartsofKit", &LevelSwipe::NextPartsofKit)
      .Field("TotalPartsToActive", &LevelSwipe::TotalPartsToActive)
      .Field("ActiveParts", &LevelSwipe::ActiveParts)
      .Field("DoorCloseIndicator", &LevelSwipe::DoorCloseIndicator)
      .Field("DoorCloseArrow", &LevelSwipe::DoorCloseArrow)
      .Field("Door", &LevelSwipe::Door)
      .Field("PowerButtonIndication", &LevelSwipe::PowerButtonIndication)
      .Field("PowerButton", &LevelSwipe::PowerButton)
      .Field("GreenPowerButton", &LevelSwipe::GreenPowerButton)
      .Field("VendingMachine", &LevelSwipe::VendingMachine)
      .Field("MachineTrayLights", &LevelSwipe::MachineTrayLights)
      .Field("PlacingSound", &LevelSwipe::PlacingSound)
      .Field("PartActiveSound", &LevelSwipe::PartActiveSound)
      .Field("TrayClickSound", &LevelSwipe::TrayClickSound)
      .Field("MachineFilledParticles", &LevelSwipe::MachineFilledParticles)
      .Field("MachineOnParticles", &LevelSwipe::MachineOnParticles)
      .Field("LockedKeypad", &LevelSwipe::LockedKeypad)
      .Field("MachineLockedPopup", &LevelSwipe::MachineLockedPopup)
      .Field("MachineLockedPopupCanvas", &LevelSwipe::MachineLockedPopupCanvas)
      .Field("Minigame", &LevelSwipe::Minigame)
      .Field("SecondTask", &LevelSwipe::SecondTask)
      .Field("MachineKeypad", &LevelSwipe::MachineKeypad)
      .Field("KeypadPanel", &LevelSwipe::KeypadPanel)
      .Field("KeypadIndication", &LevelSwipe::KeypadIndication)
      .Field("MachinePassword", &LevelSwipe::MachinePassword)
      .Handler("TraysButtonPress", &LevelSwipe::TraysButtonPress)
      .Handler("LockedKeypadClicked", &LevelSwipe::LockedKeypadClicked)
      .Handler("MachineLocked_Ok", &LevelSwipe::MachineLocked_Ok)
      .Handler("KeypadClicked", &LevelSwipe::KeypadClicked)
      .Handler("MachineOpen", &LevelSwipe::MachineOpen)
      .Handler("CloseTheDoor", &LevelSwipe::CloseTheDoor)
      .Handler("TurnOnMachine", &LevelSwipe::TurnOnMachine)
      .Handler("OnScaleLoop", &LevelSwipe::OnScaleLoop)
      .Handler("RandomParticleGenerator", &LevelSwipe::RandomParticleGenerator);

  Register<CodeLine>("CodeLine")
      .Field("line", &CodeLine::line)
      .Field("key", &CodeLine::key)
      .Field("speakOnShow", &CodeLine::speakOnShow)
      .Field("Voice", &CodeLine::Voice)
      .Handler("Speak", &CodeLine::Speak);
  // TraySwipe does its work in Update, so it has no handler, and its snap positions are worked out
  // anew from the number of children, so they are not listed. With scrollbar unset, scroll_pos
  // stays 0 and the first of several pages is the one in front.
  Register<TraySwipe>("TraySwipe").Field("scrollbar", &TraySwipe::scrollbar);
  // "IndiactionManager": kept as the scene files spell it.
  Register<IndiactionManager>("IndiactionManager")
      .Field("Indication", &IndiactionManager::Indication);
  Register<LeftRightSwipe>("LeftRightSwipe").Field("speed", &LeftRightSwipe::speed);

  // ShowMachineKeypad reaches Hint through the Keypad component it looks for on LevelSwipe's
  // MachineKeypad object, and switches it on together with the keypad.
  Register<Keypad>("Keypad")
      .Field("inputText", &Keypad::inputText)
      .Field("DigitNames", &Keypad::DigitNames)
      .Field("KeyVoice", &Keypad::KeyVoice)
      .Field("RightCodeLine", &Keypad::RightCodeLine)
      .Field("WrongCodeLine", &Keypad::WrongCodeLine)
      .Field("actualPassword", &Keypad::actualPassword)
      .Field("Hint", &Keypad::Hint)
      .Field("GhostCode", &Keypad::GhostCode)
      .Field("Display", &Keypad::Display)
      .Field("DeniedSound", &Keypad::DeniedSound)
      .Handler("OnButtonPress", &Keypad::OnButtonPress)
      .Handler("CheckPassword", &Keypad::CheckPassword)
      .Handler("Clear", &Keypad::Clear)
      .Handler("AutoFill", &Keypad::AutoFill);

  // ClothOut can be reached in two ways: by name through this entry, and through the function that
  // Awake puts into MachineHandOver. The pop-up also has two ways in: ClothOut grows it when the
  // cloth's one-second slide ends, DelayForCodePopup after a wait of two seconds. The static
  // instance is filled by Awake and so has no entry.
  Register<MachineCleaning>("MachineCleaning")
      .Field("CleaningCloth", &MachineCleaning::CleaningCloth)
      .Field("Door", &MachineCleaning::Door)
      .Field("CodePopup", &MachineCleaning::CodePopup)
      .Field("MaskingDust", &MachineCleaning::MaskingDust)
      .Handler("ClothOut", &MachineCleaning::ClothOut)
      .Handler("OK_Pressed", &MachineCleaning::OK_Pressed)
      .Handler("DelayForCodePopup", &MachineCleaning::DelayForCodePopup);

  Register<ComeToFinger>("ComeToFinger").Field("Area", &ComeToFinger::Area);

  // The three tap names appear a second time as strings in MachineRepair::NextMoves, together with
  // the component name given here, so a rename must be made in both places as well as in the scene
  // files. WiresRepaired and isCompleted are private progress and are left out; they start from 0
  // and false in the class.
  Register<MachineRepair>("MachineRepair")
      .Field("RedBrokenWire", &MachineRepair::RedBrokenWire)
      .Field("BlueBrokenWire", &MachineRepair::BlueBrokenWire)
      .Field("BlackBrokenWire", &MachineRepair::BlackBrokenWire)
      .Field("RedRepairedWire", &MachineRepair::RedRepairedWire)
      .Field("BlueRepairedWire", &MachineRepair::BlueRepairedWire)
      .Field("BlackRepairedWire", &MachineRepair::BlackRepairedWire)
      .Field("RedIndication", &MachineRepair::RedIndication)
      .Field("BlueIndication", &MachineRepair::BlueIndication)
      .Field("BlackIndication", &MachineRepair::BlackIndication)
      .Field("BG", &MachineRepair::BG)
      .Field("Cap", &MachineRepair::Cap)
      .Field("CodePopup", &MachineRepair::CodePopup)
      .Field("SuccessSound", &MachineRepair::SuccessSound)
      .Handler("RedWireTapped", &MachineRepair::RedWireTapped)
      .Handler("BlueWireTapped", &MachineRepair::BlueWireTapped)
      .Handler("BlackWireTapped", &MachineRepair::BlackWireTapped)
      .Handler("OK_Pressed", &MachineRepair::OK_Pressed);
}

}  // namespace sb
