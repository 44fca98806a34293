// Compiles the headers of this folder that have no implementation of their own yet, so that the build
// checks them; it goes once each has its own .cpp.

#include "meta/screens/arrow_clips.h"
#include "meta/screens/pause_ui.h"
#include "meta/screens/settings_ui.h"
