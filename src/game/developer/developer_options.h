// The developer's options: values to read and things to do, in groups. A pinned one stays on screen over the game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/input_source.h"

class Text;
class Toggle;

struct DeveloperOption {
    std::string group;
    std::string name;
    // Either may be empty.
    std::function<std::string()> value;
    std::function<void()> action;
};

class DeveloperOptions : public Component {
public:
    struct Row {
        DeveloperOption option;
        Ref<Text> value;
        Ref<Toggle> pin;
    };

    void TogglePanel();
    void SetGroupPinned(const std::string& group, bool pinned);

    std::vector<Row> rows;
    Ref<Node> panel;
    Ref<Text> pinnedOptions;

private:
    void OnUpdate() override;
};

// Keys that pin a group of options. Nothing checks them by itself.
class DebugOptionPins : public Component {
public:
    struct DebugOptionPin {
        void CheckInput(DeveloperOptions& options);
        void TogglePinned(DeveloperOptions& options);

        Key key = Key::None;
        std::string name; // of the group
        bool pinned = false;
    };

    std::vector<DebugOptionPin> pins;
};
