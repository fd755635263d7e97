#include "effects/MyButton.h"
#include "platform/data/Registry.h"

namespace sb {

void RegisterEffectsTypes() {
  Register<MyButton>("MyButton")
      .Field("targetObject", &MyButton::targetObject)
      .Field("methodName", &MyButton::methodName)
      .Field("parameterInt", &MyButton::parameterInt)
      .Handler("ScaleAnim", &MyButton::ScaleAnim);
}

}  // namespace sb
