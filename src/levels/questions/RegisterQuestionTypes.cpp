// Registers the question, matching and placing code tasks for scene files, named messages and the
// automation driver. Each name is the one the scene files write, odd spellings included: renaming
// one here would orphan it there.
#include "levels/questions/RegisterQuestionTypes.h"

#include "levels/questions/CorrectPicture.h"
#include "levels/questions/FruitPieceDetection.h"
#include "levels/questions/ItemDetection.h"
#include "levels/questions/MatchingPairs.h"
#include "levels/questions/MathQuestion.h"
#include "levels/questions/OrangeValue.h"
#include "levels/questions/PlacingItems.h"
#include "levels/questions/Riddle.h"
#include "levels/questions/ShadowPuzzle.h"
#include "levels/questions/WhatComesNext.h"
#include "platform/data/Registry.h"

namespace sb {

namespace {

// The fields and handlers every question panel has, the answer buttons it locks included.
template <class T>
TypeBuilder<T> RegisterPanel(const char* name) {
  // Held in a variable so that the shared entries go in first and the caller can chain the type's
  // own entries after them.
  auto b = Register<T>(name);
  // The pointers are taken through T, so a type that overrides a handler binds its own version.
  // For a member that T merely inherits, such as CodePopup in Riddle, &T::CodePopup is a pointer
  // to a QuestionPanel member, so Field has to accept members of a base class.
  b.Field("CodePopup", &T::CodePopup)
      .Field("SuccessSound", &T::SuccessSound)
      .Field("WrongSound", &T::WrongSound)
      .Field("RightOption", &T::RightOption)
      .Field("TryAgain", &T::TryAgain)
      .Field("Buttons", &T::Buttons)
      .Handler("Ok_Pressed", &T::Ok_Pressed)
      .Handler("DelayForLevelFail", &T::DelayForLevelFail);
  // The chain's result is dropped above and b itself is returned, so Field and Handler must record
  // into b or into state that its copies share. A builder that handed back a changed copy would
  // lose the shared entries.
  return b;
}

}  // namespace

// Six answer panels go through RegisterPanel, and four other types are registered directly with
// just the entries they list. The string is the outside name and the pointer is what it leads to,
// so a C++ member can be renamed as long as its string stays.
void RegisterQuestionTypes() {
  RegisterPanel<MathQuestion>("MathQuestion")
      .Field("Tick", &MathQuestion::Tick)
      .Field("Answer", &MathQuestion::Answer)
      .Handler("CorrectOptionClicked", &MathQuestion::CorrectOptionClicked)
      .Handler("WrongOption", &MathQuestion::WrongOption);

  // Riddle::RightHandler returns "CorrectOption", the same string as the handler registered here,
  // so the two have to change together. Each wrong handler passes its own cross to Wrong, which is
  // why there are three of both.
  RegisterPanel<Riddle>("Riddle")
      .Field("Tick", &Riddle::Tick)
      .Field("Cross1", &Riddle::Cross1)
      .Field("Cross2", &Riddle::Cross2)
      .Field("Cross3", &Riddle::Cross3)
      .Handler("CorrectOption", &Riddle::CorrectOption)
      .Handler("WrongOption1", &Riddle::WrongOption1)
      .Handler("WrongOption2", &Riddle::WrongOption2)
      .Handler("WrongOption3", &Riddle::WrongOption3);

  // Ok_Pressed is not repeated here: RegisterPanel has bound it already, and for this type it
  // reaches the override. That override shows Hud, keypad and keypadIndication itself, so the
  // scene has to supply all three.
  RegisterPanel<ShadowPuzzle>("ShadowPuzzle")
      .Field("Option3Tick", &ShadowPuzzle::Option3Tick)
      .Field("Option1Cross", &ShadowPuzzle::Option1Cross)
      .Field("Option2Cross", &ShadowPuzzle::Option2Cross)
      .Field("Hud", &ShadowPuzzle::Hud)
      .Field("keypad", &ShadowPuzzle::keypad)
      .Field("keypadIndication", &ShadowPuzzle::keypadIndication)
      .Handler("Option1Clicked", &ShadowPuzzle::Option1Clicked)
      .Handler("Option2Clicked", &ShadowPuzzle::Option2Clicked)
      .Handler("Option3Clicked", &ShadowPuzzle::Option3Clicked);

  // Option 3 has the tick and the others have crosses, in step with RightHandler's
  // "Option3Clicked". Moving the right answer means changing both.
  RegisterPanel<WhatComesNext>("WhatComesNext")
      .Field("Option3Tick", &WhatComesNext::Option3Tick)
      .Field("Option1Cross", &WhatComesNext::Option1Cross)
      .Field("Option2Cross", &WhatComesNext::Option2Cross)
      .Field("Option4Cross", &WhatComesNext::Option4Cross)
      .Field("txt", &WhatComesNext::txt)
      .Handler("Option1Clicked", &WhatComesNext::Option1Clicked)
      .Handler("Option2Clicked", &WhatComesNext::Option2Clicked)
      .Handler("Option3Clicked", &WhatComesNext::Option3Clicked)
      .Handler("Option4Clicked", &WhatComesNext::Option4Clicked);

  // The tick belongs to option 1 here, not to option 3 as in the two panels above, so the handler
  // names alone do not tell which answer is right.
  RegisterPanel<CorrectPicture>("CorrectPicture")
      .Field("Option1Tick", &CorrectPicture::Option1Tick)
      .Field("Option2Cross", &CorrectPicture::Option2Cross)
      .Field("Option3Cross", &CorrectPicture::Option3Cross)
      .Field("BG", &CorrectPicture::BG)
      .Handler("Option1Clicked", &CorrectPicture::Option1Clicked)
      .Handler("Option2Clicked", &CorrectPicture::Option2Clicked)
      .Handler("Option3Clicked", &CorrectPicture::Option3Clicked);

  RegisterPanel<OrangeValue>("OrangeValue")
      .Field("Option1Tick", &OrangeValue::Option1Tick)
      .Field("Option2Cross", &OrangeValue::Option2Cross)
      .Field("Option3Cross", &OrangeValue::Option3Cross)
      .Field("Option4Cross", &OrangeValue::Option4Cross)
      .Handler("Option1Clicked", &OrangeValue::Option1Clicked)
      .Handler("Option2Clicked", &OrangeValue::Option2Clicked)
      .Handler("Option3Clicked", &OrangeValue::Option3Clicked)
      .Handler("Option4Clicked", &OrangeValue::Option4Clicked);

  // This bypasses RegisterPanel, so CodePopup, TryAgain and Ok_Pressed have to be spelled out, and
  // no Buttons field or DelayForLevelFail handler is registered for it.
  Register<MatchingPairs>("MatchingPairs")
      .Field("PieceCounter", &MatchingPairs::PieceCounter)
      .Field("CodePopup", &MatchingPairs::CodePopup)
      .Field("Hud", &MatchingPairs::Hud)
      .Field("TryAgain", &MatchingPairs::TryAgain)
      .Handler("Ok_Pressed", &MatchingPairs::Ok_Pressed);
  Register<PlacingItems>("PlacingItems")
      .Field("PlacingCounter", &PlacingItems::PlacingCounter)
      .Field("CodePopup", &PlacingItems::CodePopup)
      .Field("Hud", &PlacingItems::Hud)
      .Field("TryAgain", &PlacingItems::TryAgain)
      .Handler("Ok_Pressed", &PlacingItems::Ok_Pressed);

  // Fields only: with no handler registered, neither this type nor ItemDetection can be called by
  // name from a button.
  Register<FruitPieceDetection>("FruitPieceDetection")
      .Field("PieceToActivate", &FruitPieceDetection::PieceToActivate)
      .Field("SuccessSound", &FruitPieceDetection::SuccessSound)
      .Field("TagToCompare", &FruitPieceDetection::TagToCompare);
  Register<ItemDetection>("ItemDetection")
      .Field("PieceToActivate", &ItemDetection::PieceToActivate)
      .Field("TagToCompare", &ItemDetection::TagToCompare)
      .Field("BGToShake", &ItemDetection::BGToShake);
}

}  // namespace sb
