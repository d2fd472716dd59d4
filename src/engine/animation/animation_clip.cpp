/*
 * Builds clips and evaluates their tracks. The methods that add motion all end in AddKey, which
 * files each key under its path and property, keeps the keys in order of time and stretches the
 * clip's length. Sample reads a track at a given time and relies on that order. FindTarget and
 * FindReceiver turn paths into nodes and components only when a clip is used, so a clip is not
 * tied to any one node.
 */
#include "engine/animation/animation_clip.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/animation/animator.h"

namespace {

// Keeps the order of time, and the order of arrival among equal times.
template <class Timed>
void InsertByTime(std::vector<Timed>& list, Timed item) {
    // The upper bound lies behind equal times, so a second key at 0.3 follows the first one, which
    // makes a jump at 0.3 possible.
    const auto place = std::ranges::upper_bound(list, item.time, {}, &Timed::time);
    list.insert(place, std::move(item));
}

} // namespace

Vector4 AnimationClip::Track::Sample(float time) const {
    // The next key is strictly later than the time and the previous one is not, so the division
    // below is never by zero. With keys at 0 and 0.3, time 0.15 gives a progress of 0.5, while
    // time 0.3 already holds the last value.
    const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey<Vector4>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const ClipKey<Vector4>& previous = next[-1];
    const float progress = (time - previous.time) / (next->time - previous.time);
    // Unclamped, so that an ease which overshoots can carry the value beyond its key.
    return Math::LerpUnclamped(previous.value, next->value, Math::Eased(next->ease, progress));
}

AnimationClip& AnimationClip::Loop() {
    isLooping = true;
    return *this;
}

AnimationClip& AnimationClip::Move(const std::string& path, const ClipKeys<Vector2>& offsets) {
    return AddKeys(path, AnimatedProperties::position, offsets);
}

AnimationClip& AnimationClip::Rotate(const std::string& path, const ClipKeys<float>& degreesAnticlockwise) {
    return AddKeys(path, AnimatedProperties::rotation, degreesAnticlockwise);
}

AnimationClip& AnimationClip::Scale(const std::string& path, const ClipKeys<float>& factors) {
    for (const auto& [time, factor, ease] : factors) Stretch(path, {{time, Vector2(factor), ease}});
    return *this;
}

AnimationClip& AnimationClip::Stretch(const std::string& path, const ClipKeys<Vector2>& factors) {
    for (const auto& [time, factor, ease] : factors) {
        // Scale multiplies what is at rest, so the 1 for depth leaves that axis as it was.
        AddKey(path, AnimatedProperties::scale, {time, Vector4(factor, 1, 1), ease});
    }
    return *this;
}

AnimationClip& AnimationClip::Tint(const std::string& path, const ClipKeys<Color>& colors) {
    return AddKeys(path, AnimatedProperties::color, colors);
}

AnimationClip& AnimationClip::Alpha(const std::string& path, const ClipKeys<float>& opacities) {
    return AddKeys(path, AnimatedProperties::alpha, opacities);
}

AnimationClip& AnimationClip::Active(const std::string& path, const ClipKeys<bool>& states) {
    return AddKeys(path, AnimatedProperties::active, states);
}

AnimationClip& AnimationClip::Call(float time, std::function<void(Animator&)> call) {
    InsertByTime(calls, {time, std::move(call)});
    length = std::max(length, time);
    return *this;
}

AnimationClip& AnimationClip::With(const AnimationClip& other, float delay) {
    for (const Track& track : other.tracks) {
        for (const auto& [time, value, ease] : track.keys) {
            // Goes through AddKey, so keys for a path and property that this clip has already join
            // the same track. With a delay of 0.5, a key at 0.2 lands at 0.7. The other clip must
            // not be this one, as the loops would insert into the lists they walk.
            AddKey(track.path, *track.property, {time + delay, value, ease});
        }
    }
    for (const auto& [time, call] : other.calls) Call(time + delay, call);
    // The other clip may last longer than its final key or call. Whether it loops is not taken
    // over.
    length = std::max(length, other.length + delay);
    return *this;
}

Node* AnimationClip::FindTarget(Node& root, std::string_view path) {
    if (path.empty()) return &root;
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Node* first = root.Find(name);
    // Takes the first match for good: in "Window/Icon", if the Window found has no Icon below it,
    // the result is null and no other Window is tried.
    if (!first) first = root.FindDescendant(name);
    return first && slash != path.npos ? FindTarget(*first, path.substr(slash + 1)) : first;
}

Object& AnimationClip::FindReceiver(Animator& animator, const std::string& path, Object* (*find)(Node&)) {
    // The climb can go above the animator's own node. A path that leads nowhere gives no start,
    // and ends in the exception as well.
    for (Node* node = FindTarget(animator.GetNode(), path); node; node = node->Parent()) {
        if (Object* const receiver = find(*node)) return *receiver;
    }
    throw std::runtime_error(
        fmt::format("A clip of '{}' calls a component that is missing at '{}'", animator.GetNode().Name(), path));
}

void AnimationClip::AddKey(const std::string& path, const AnimatedProperty& property, ClipKey<Vector4> key) {
    // A switch has no values in between, so whatever ease was asked for is replaced.
    if (property.mode == AnimatedProperty::Mode::Switch) key.ease = Ease::Step;
    auto track = std::ranges::find_if(
        tracks, [&](const Track& candidate) { return candidate.property == &property && candidate.path == path; });
    // The new track gets its key at once, which upholds the rule that no track is empty. Sample
    // needs it to read the first and last key.
    if (track == tracks.end()) track = tracks.insert(track, {path, &property});
    InsertByTime(track->keys, key);
    length = std::max(length, key.time);
}
