#pragma once
// Play statistics: progression events with a status and two names, such as (Start, "game", "stage_2").

#include <string>

#include "engine/services/service.h"

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

class Analytics : public Service {
public:
    virtual void Init() = 0;
    virtual void Progression(ProgressionStatus status, std::string first, std::string second) = 0;
};

namespace Services {
Analytics& analytics();
}

}  // namespace engine
