/*
 * Ties a button's click to the platform's link opener; button must be set before initialisation,
 * while hyperLink is read at each click.
 */
#include "screens/widgets/hyperlink_button.h"

#include "engine/core/application.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "ui/kit/smart_controls.h"

void HyperlinkButton::OnInitialize() {
    button->onClick.AddLazyListener(this, &HyperlinkButton::OpenLink);
}

void HyperlinkButton::OpenLink() {
    App().GetPlatform().Links().OpenLink(hyperLink);
}
