/*
 * Fades a dark shade in and out, keeps it spread over a chosen area and puts a cut-out at a point
 * or on a node. Show and Hide start a fade and raise its first event; OnUpdate then moves
 * fadeCurrent, raises the closing event, follows the target and repaints. Placing the cut-out ends
 * in the virtual Settle, which reads aim, so aim has to be set before it runs. The rounded
 * rectangle overrides Settle to trim itself to the covered area.
 */
#include "tutorial/tutorial_focus.h"

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

Vector3 GuidancePoint(const Node& node) {
    const auto* rect = node.Get<RectTransform>();
    if (!rect) return node.Position();
    const std::array<Vector3, 4> corners = rect->WorldCorners();
    // Opposite corners average to the middle however the rectangle is turned or scaled: (0, 0) and
    // (10, 4) give (5, 2).
    return (corners[0] + corners[2]) * 0.5f;
}

void TutorialFocus::OnUpdate() {
    if (currentState == FocusState::FadeOut) {
        // A full fade takes the whole duration: with 0.25 seconds and frames of 0.05 each step is
        // 0.2, so about five frames. One that starts halfway needs only half of that.
        fadeCurrent -= Time::Delta() / fadeOutDuration;
        if (fadeCurrent <= 0) {
            SetBlocking(false);
            currentState = FocusState::Hidden;
            onHidden.Invoke();
            fadeCurrent = 0;
            ApplyOpacity();
            GetNode().SetActive(false);
            return;
        }
    } else if (currentState == FocusState::FadeIn) {
        fadeCurrent += Time::Delta() / fadeInDuration;
        if (fadeCurrent >= 1) {
            currentState = FocusState::Visible;
            onShown.Invoke();
            fadeCurrent = 1;
        }
    }
    if (StalkerActive()) MoveToTarget();
    ApplyOpacity();
    // Comes after the move, so that the shade is back over its area even if moving the node
    // carried the images along.
    CoverArea();
}

void TutorialFocus::CoverArea() {
    if (!coverArea) return;
    const Vector3 middle = coverArea->GetNode().Position();
    for (const Ref<Image>& image : listImages) {
        if (!image) continue;
        RectTransform& rect = image->GetRect();
        rect.SetSize(coverArea->Size());
        image->GetNode().SetPosition(middle);
    }
}

void TutorialFocus::MoveToTarget() {
    if (!target) return;
    aim = GuidancePoint(*target);
    Settle();
}

void TutorialFocus::Settle() {
    GetNode().SetPosition(aim);
}

void TutorialFocus::ApplyOpacity() {
    // The shade reaches only maxOpacity while the outline takes the fade as it is: at a fade of
    // 0.5 and a maximum of 0.2 the shade has alpha 0.1, the outline 0.5.
    const Color shade = darkening.WithAlpha(maxOpacity * fadeCurrent);
    for (const Ref<Image>& image : listImages) {
        if (image) image->SetColor(shade);
    }
    if (outline) outline->SetAlpha(fadeCurrent);
}

void TutorialFocus::Show() {
    // Only a running fade-in is left alone. Called while visible, it raises onShow again, and the
    // next update finds the fade complete and raises onShown again.
    if (currentState == FocusState::FadeIn) return;
    GetNode().SetActive(true);
    ApplyOpacity();
    CoverArea();
    SetBlocking(true);
    currentState = FocusState::FadeIn;
    onShow.Invoke();
}

void TutorialFocus::Show(Vector3 point) {
    // The move happens even when Show then returns early, so a focus that is fading in can still
    // be sent elsewhere.
    SetPosition(point);
    Show();
}

void TutorialFocus::SetPosition(Vector3 point) {
    target = nullptr;
    aim = point;
    Settle();
}

void TutorialFocus::SetPosition(Node& followed) {
    target = followed;
    MoveToTarget();
}

void TutorialFocus::Hide() {
    if (currentState == FocusState::FadeOut) return;
    currentState = FocusState::FadeOut;
    onHide.Invoke();
}

void TutorialFocus::ShowImmediately(FocusEvents events) {
    GetNode().SetActive(true);
    SetBlocking(true);
    fadeCurrent = 1;
    currentState = FocusState::Visible;
    ApplyOpacity();
    if (events == FocusEvents::Fire) onShown.Invoke();
}

void TutorialFocus::HideImmediately(FocusEvents events) {
    fadeCurrent = 0;
    currentState = FocusState::Hidden;
    ApplyOpacity();
    GetNode().SetActive(false);
    SetBlocking(false);
    if (events == FocusEvents::Fire) onHidden.Invoke();
}

void TutorialFocus::SetBlocking(bool blocking) {
    for (const Ref<Image>& image : listBlocks) {
        if (image) image->takesPointer = blocking;
    }
}

void TutorialFocus::SetMaxOpacity() {
    // Paints the images without touching fadeCurrent or the outline, so the next ApplyOpacity
    // replaces this colour with the one that the fade calls for.
    const Color shade = darkening.WithAlpha(maxOpacity);
    for (const Ref<Image>& image : listImages) {
        if (image) image->SetColor(shade);
    }
}

void TutorialFocusRoundedRect::UpdateSize() {
    rectTransform->SetSize(size);
}

void TutorialFocusRoundedRect::SetSize(Vector2 value) {
    size = value;
    UpdateSize();
    // The size asked for stays in the field while Settle may trim the rectangle, so a cut-out that
    // moves back inwards regains its full size.
    Settle();
}

void TutorialFocusRoundedRect::Settle() {
    if (!coverArea || !rectTransform) return TutorialFocus::Settle();
    const Node& area = coverArea->GetNode();
    const Vector3 middle = area.InverseTransformPoint(aim);
    const Vector2 half = size * 0.5f;
    const Rect wanted{Vector2(middle) - half, Vector2(middle) + half};
    const Rect room{coverArea->LocalRect().min + Vector2(rimWidth), coverArea->LocalRect().max - Vector2(rimWidth)};
    // All in the area's own space. With its right edge at 400 and a rim of 12, room ends at 388; a
    // cut-out 60 wide aimed at x 380 wants 350 to 410 and is cut to 350 to 388, so it is 38 wide
    // around 369.
    const Rect seen = wanted.Intersection(room);
    // Wholly outside, it stays as it was asked for: there is nothing of it to keep.
    const Rect cut = seen.IsEmpty() ? wanted : seen;
    rectTransform->SetSize(cut.Size());
    GetNode().SetPosition(area.TransformPoint(Vector3(cut.Center(), middle.z)));
    if (!hole) return;
    // Far enough past the edge that the hole's rounded corners lie beyond it too.
    const Vector2 past = cut.Size() + Vector2(rimWidth);
    const auto beyond = [&](bool cutBack, float reach) { return !seen.IsEmpty() && cutBack ? -reach : 0.0f; };
    hole->margins = {beyond(wanted.min.x < cut.min.x, past.x), beyond(wanted.max.y > cut.max.y, past.y),
                     beyond(wanted.max.x > cut.max.x, past.x), beyond(wanted.min.y < cut.min.y, past.y)};
}

void TutorialFocusRoundedRect::Show(Node& followed, float width, float height) {
    // Returns before size and target are taken, unlike Show with a point, which still moves the
    // focus.
    if (currentState == FocusState::FadeIn) return;
    SetSize(width, height);
    GetNode().SetActive(true);
    ApplyOpacity();
    SetBlocking(true);
    SetPosition(followed);
    currentState = FocusState::FadeIn;
    onShow.Invoke();
}

void TutorialFocusRoundedRect::BlockInteractions(bool blocking) {
    if (center) center->takesPointer = blocking;
}

void TutorialFocusCircle::UpdateSize() {
    // The value serves as both width and height: 40 gives a rectangle of 40 by 40.
    rectTransform->SetSize({radius, radius});
}

void TutorialFocusCircle::SetSize(float value) {
    radius = value;
    UpdateSize();
}

void TutorialFocusArea::OnStart() {
    if (auto* image = GetNode().Get<Image>()) image->alphaHitThreshold = AlphaThreshold;
}
