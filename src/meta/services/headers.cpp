// Compiles every header of this folder, so that the build checks them before their implementations
// exist; it goes once each header has its own .cpp.

#include "meta/services/ad_http_service.h"
#include "meta/services/ad_manager.h"
#include "meta/services/leader_board.h"
#include "meta/services/local_notification.h"
#include "meta/services/qz_analytics.h"
#include "meta/services/remote_stage.h"
#include "meta/services/remote_variables.h"
#include "meta/services/rule_records.h"
#include "meta/services/social_manager.h"
