#pragma once
// The texts of the record editors' translators (Portuguese, Spanish, English).
#include "platform/i18n/translator.h"

namespace korva {

void TextosDetailGrid(TsiLang& lang);

}  // namespace korva
