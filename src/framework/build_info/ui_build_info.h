// Labels that say which game this is, and which build of it.
#pragma once

#include "framework/build_info/build_info_runtime.h"
#include "framework/text/name_as_label.h"

class SetTextCore;

class UI_BuildInfo : public Component {
public:
    // None means the record of this build.
    const BuildInfoRuntime* buildInfo = nullptr;
    Ref<SetTextCore> setText;

    // When set, the outlet's format receives the version as {0} and the build as {1}; otherwise it is not used.
    bool includeVersion = false;

private:
    void OnStart() override;
};

// Shows its node's name in title case.
class UseProjectName : public NameAsLabel {
public:
    UseProjectName() { useCase = StringCaseUtility::StringCases::Title; }
};
