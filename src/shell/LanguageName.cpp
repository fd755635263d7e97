/*
 * On Awake, copies a language's table name, or its code in capitals, into the Text on the same
 * object; an unknown language or an absent Text changes nothing.
 */
#include "shell/LanguageName.h"

#include <cctype>

#include "platform/object/GameObject.h"
#include "platform/text/Languages.h"
#include "platform/ui/UI.h"

namespace sb {

void LanguageName::Awake() {
  const LanguageInfo* lang = LanguageBySetting(Language);
  Text* t = GetComponent<Text>();
  if (!lang || !t) return;
  if (!Code) {
    t->text = lang->name;
    return;
  }
  t->text.clear();
  for (const char* c = lang->code; *c; ++c)
    t->text += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
}

}  // namespace sb
