// Compiles every header of this folder, so that the build checks them before their implementations
// exist; it goes once each header has its own .cpp.

#include "meta/localisation/local.h"
#include "meta/localisation/locale_background.h"
#include "meta/localisation/localized_text.h"
#include "meta/localisation/string_localizator.h"
