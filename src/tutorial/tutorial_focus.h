// The darkened screen with a cut-out around what the player should press. It fades in and out, may follow a node,
// and its dark part stops the pointer, so that only the cut-out can be pressed.
#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/records/named_enum.h"
#include "engine/scene/component.h"

class Image;
class Mask;
class RectTransform;

// Where guidance on a node goes: the middle of its rectangle whatever its pivot, or its position when it has none.
Vector3 GuidancePoint(const Node& node);

class TutorialFocus : public Component {
public:
    NAMED_MEMBER_ENUM(FocusState, Hidden = 0, FadeIn = 1, Visible = 2, FadeOut = 3);
    NAMED_MEMBER_ENUM(FocusEvents, Fire = 0, DontFire = 1);

    ~TutorialFocus() override = default;

    // Whether it follows a node.
    virtual bool StalkerActive() const { return static_cast<bool>(target); }
    virtual void MoveToTarget();
    virtual void UpdateSize() {}
    // Puts the cut-out at the point it is aimed at.
    virtual void Settle();

    // Fades in from wherever the fade stands.
    void Show();
    void Show(Vector3 point);
    void SetPosition(Vector3 point);
    void SetPosition(Node& followed);
    // Fades out from wherever the fade stands.
    void Hide();
    void ShowImmediately(FocusEvents events);
    void HideImmediately(FocusEvents events);
    void SetBlocking(bool blocking);
    void SetMaxOpacity();
    void ChangeState(FocusState state) { currentState = state; }

    FocusState CurrentState() const { return currentState; }
    bool IsVisible() const { return currentState != FocusState::Hidden; }
    float FadeCurrent() const { return fadeCurrent; }

    // Authored: every image of the darkening, and those of them that stop the pointer.
    std::vector<Ref<Image>> listImages;
    std::vector<Ref<Image>> listBlocks;
    Ref<RectTransform> rectTransform;
    // A rim round the cut-out, which fades with it; may be none.
    Ref<Image> outline;
    // What the darkening covers wherever the cut-out goes: the screen, or the field.
    Ref<RectTransform> coverArea;

    // The colour of the darkening, whose alpha the fade sets.
    Color darkening = Color::Black();
    float maxOpacity = 0.2f;
    float fadeInDuration = 0.25f;  // seconds
    float fadeOutDuration = 0.25f; // seconds

    Ref<Node> target;

    Event<> onShow;
    Event<> onShown;
    Event<> onHide;
    Event<> onHidden;

protected:
    void OnUpdate() override;
    void ApplyOpacity();
    void CoverArea();

    float fadeCurrent = 0; // 0 unseen, 1 fully shown
    FocusState currentState = FocusState::Hidden;
    Vector3 aim{}; // in the world: the followed node's middle, or the point it was put at
};

class TutorialFocusRoundedRect : public TutorialFocus {
public:
    void UpdateSize() override;

    // Ignored while fading in.
    void Show(Node& followed, float width, float height);
    using TutorialFocus::Show;

    void SetSize(float width, float height) { SetSize(Vector2(width, height)); }
    void SetSize(Vector2 value);
    void SetSize(float side) { SetSize(side, side); }
    void SetWidth(float width) { SetSize(width, size.y); }
    void SetHeight(float height) { SetSize(size.x, height); }
    // With it on, a press inside the cut-out is swallowed too.
    void BlockInteractions(bool blocking);

    Vector2 Size() const { return size; }
    // The cut-out stops at the edges of what the shade covers, rim included, rather than running past them: round
    // a tab in the screen's corner it is cut back to the part that can be seen. On a side where it is cut back, the
    // hole in the shade runs on past the edge under the rim, so that the whole of what it frames takes the pointer.
    void Settle() override;

    Ref<Image> center;   // the cut-out itself
    Ref<Mask> hole;      // the hole in the shade, over the cut-out
    float rimWidth = 12; // how far the rim stands out of the cut-out

private:
    Vector2 size{0, 0};
};

class TutorialFocusCircle : public TutorialFocus {
public:
    void UpdateSize() override;
    void SetSize(float value);

    float radius = 0;
};

// On an image of the darkening: only its pixels that are at least this opaque stop the pointer.
class TutorialFocusArea : public Component {
public:
    float AlphaThreshold = 0.1f;

private:
    void OnStart() override;
};
