/*
 * Fills a text outlet at the start with the build label, preceded by the version if the format
 * asks for it.
 */
#include "framework/build_info/ui_build_info.h"

#include "engine/core/application.h"
#include "framework/text/set_text_core.h"
#include "platform/app_identity.h"
#include "platform/platform.h"

void UI_BuildInfo::OnStart() {
    if (!setText) return;
    // An assigned record wins over the shared one.
    const std::string build = buildInfo ? buildInfo->GetBuildInfoString() : BuildInfoRuntime::BuildInfoString();
    const std::string& version = App().GetPlatform().Identity().version;
    setText->SetTextNoFormat(includeVersion ? Format(setText->stringFormat, version, build) : build);
}
