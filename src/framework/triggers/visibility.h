// Components that hide or show their node.
#pragma once

#include <vector>

#include "engine/scene/node.h"

// Deactivates an active node once this frame's work is done, whatever becomes of the caller meanwhile.
void HideAtEndOfFrame(Node& node);

// Also hides its node when the component alone is disabled.
class HideMe : public Component {
public:
    void Hide() { HideAtEndOfFrame(GetNode()); }

    bool onAwake = true; // hides it when it is created

protected:
    void OnCreated() override;
    void OnDisabled() override { Hide(); }
};

class ShowMe : public Component {
public:
    void ShowAt(Vector3 position);
};

// Shows more and more nodes as a count grows.
class ShowMeMore : public Component {
public:
    struct ShowMeAt {
        Ref<Node> show;
        int value = 0;

        void Handle(int test) const;
    };

    void SetVisible(int count);

    std::vector<ShowMeAt> handle;
};
