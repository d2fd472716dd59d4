#include "ui/shell/save_notice.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/animation/animator_extension.h"
#include "framework/core/core.h"
#include "ui/kit/icons.h"
#include "ui/kit/theme.h"

// A failing save is learnt of at a flush, so a look in each frame is soon enough and costs nothing meanwhile.
void UI_SaveNotice::OnUpdate() {
    const Core* core = Core::Instance();
    const bool failing = core && core->save.secure.SaveFailure().has_value();
    if (failing == toldFailing) return;
    toldFailing = failing;
    strip->SetSprite(Theme::Toned("plate", failing ? Tone::Red : Tone::Green));
    icon->SetSprite(failing ? Sprite("icons/stickers/alert") : Sprite(Icons::tick));
    title->SetText(failing ? "PROGRESS NOT SAVED" : "PROGRESS SAVED");
    line->SetText(failing ? "The game cannot write its save. It keeps trying." : "Saving works again.");
    AnimatorExtension::SetTrigger(animator, "Show");
}
