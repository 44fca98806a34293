#pragma once
// The tooling's settings asset: the project's namespace and source folder, and a pending view (or view
// and controller pair) still to be set up. Found through Instance(); the fields are in the asset's
// field order.

#include <string>

#include "utility/misc/serialized_singleton.h"

namespace Draveth {

class MVCProjectSettings : public Gadrin::SerializedSingleton<MVCProjectSettings> {
public:
    std::string nameSpace = "MyProject";
    std::string projectFolder = "Assets/Scripts";
    std::string pendingViewClassName;
    bool isPendingViewControllerPair = false;
    int pendingViewObjectID = 0;  ///< The pending view's scene object.
    bool hasBeenSetUp = false;
};

}  // namespace Draveth
