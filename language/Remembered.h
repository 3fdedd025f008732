#pragma once
#include "language/Language.h"

namespace osd::language {

// The window's one setting kept between runs: the language last chosen in
// it ("zh" or "en"; empty when none was chosen yet). Kept through QSettings
// in the user's configuration folder (osdbench/osdbench.conf).
QString RememberedLanguage();
void RememberLanguage(Language language);

}  // namespace osd::language
