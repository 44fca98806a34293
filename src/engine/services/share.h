#pragma once
// Hands a picture with a subject and a text to the platform, for the player to pass on.

#include <string>

#include "engine/services/service.h"

namespace engine {

class Share : public Service {
public:
    /// `imagePath` names a picture file that stays in place after the call.
    virtual void ShareImage(std::string imagePath, std::string subject, std::string text) = 0;
};

namespace Services {
Share& share();
}

}  // namespace engine
