// Offers things to accept or refuse, one after another, over whatever page is up.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/events/delegate.h"
#include "engine/format/format.h"
#include "engine/render/sprite.h"
#include "ui/pages/ui_page.h"

class Image;
class SetTextCore;
class SmartButton;

struct UserInteractionsData {
    std::string title;
    std::string description; // a format
    Sprite icon;             // may be none
    bool canRefuse = false;
    std::string wordingYes = "Claim";
    std::string wordingNo;
};

class GenericInteractionUI : public UIPage {
public:
    // Joins the queue. The parameters fill in the description.
    void ShowModal(const UserInteractionsData& data, Delegate<> accept, Delegate<> reject,
                   std::initializer_list<FormatArgument> parameters = {});
    void RequestPage(const UserInteractionsData& data, Delegate<> accept, Delegate<> reject,
                     std::initializer_list<FormatArgument> parameters = {}) {
        ShowModal(data, std::move(accept), std::move(reject), parameters);
    }

    // With nothing to offer, these do nothing.
    void ShowModal() override {}
    void RequestPage() override {}

    // Rejects what is on screen.
    void Close() override { Answer(&Interaction::reject); }
    void SetClosed() override;

    // Those that wait, without the one on screen.
    int InteractionQueueCount() const { return static_cast<int>(interactions.size()); }

    Ref<Image> icon;
    Ref<SetTextCore> setTitle;    // may be none
    Ref<SetTextCore> setQuestion; // may be none
    Ref<SmartButton> buttonYes;
    Ref<SmartButton> buttonNo;
    Ref<SetTextCore> setYes;
    Ref<SetTextCore> setNo;

private:
    struct Interaction {
        UserInteractionsData data;
        std::string description;
        Delegate<> accept;
        Delegate<> reject;
    };

    void OnInitialize() override;
    void OpenPage() override;

    void Accept() { Answer(&Interaction::accept); }
    void Answer(Delegate<> Interaction::*callback);
    void ShowNext();
    void Present(const Interaction& interaction);

    std::optional<Interaction> handling;
    std::deque<Interaction> interactions;
};

GenericInteractionUI& BuildGenericInteractionUI(Node& node);
