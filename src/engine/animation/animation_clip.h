// A piece of motion: keyed tracks on named nodes, and calls at set times.
//
//     AnimationClip()
//         .Scale("Window", {{0, 0.7f}, {0.3f, 1, Ease::OutBack}})
//         .Alpha("Shade", {{0, 0}, {0.2f, 0.8f}})
//         .Call(0.3f, &Page::EnableClick);
//
// A path is the name of a descendant of the animator's node, at any depth (a child wins), or several such names
// joined by '/'. The empty path is the animator's own node.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/math/easing.h"

class Animator;

template <class Value>
struct ClipKey {
    float time = 0; // seconds
    Value value{};
    Ease ease = Ease::InOut; // shapes the way from the key before to this one
};

template <class Value>
using ClipKeys = std::vector<ClipKey<Value>>;

class AnimationClip {
public:
    struct Track {
        std::string path;
        const AnimatedProperty* property;
        ClipKeys<Vector4> keys; // in order of time, never empty

        // Holds its end values outside the keys.
        Vector4 Sample(float time) const;
    };

    struct TimedCall {
        float time;
        std::function<void(Animator&)> call;
    };

    // A clip lasts until its last key or call, and at least `length` seconds.
    explicit AnimationClip(float length = 0) : length(length) {}

    AnimationClip& Loop();

    // These four are relative to where the node rests, so that one clip suits any layout or build of figure.
    AnimationClip& Move(const std::string& path, const ClipKeys<Vector2>& offsets);
    AnimationClip& Rotate(const std::string& path, const ClipKeys<float>& degreesAnticlockwise);
    AnimationClip& Scale(const std::string& path, const ClipKeys<float>& factors);
    AnimationClip& Stretch(const std::string& path, const ClipKeys<Vector2>& factors);

    // The colour of the node's sprite, image or text.
    AnimationClip& Tint(const std::string& path, const ClipKeys<Color>& colors);

    // The opacity of the node's sprite, or of a UI node together with all that is below it.
    AnimationClip& Alpha(const std::string& path, const ClipKeys<float>& opacities);

    AnimationClip& Active(const std::string& path, const ClipKeys<bool>& states);

    // Field<&Spinner::speed>(...) or Field<&Image::FillAmount, &Image::SetFillAmount>(...).
    template <auto getter, auto setter = getter>
    AnimationClip& Field(const std::string& path,
                         const ClipKeys<typename AnimatedProperties::Member<getter, setter>::Value>& keys) {
        return AddKeys(path, AnimatedProperties::Member<getter, setter>::property, keys);
    }

    // Calls the method on the component of its class, on the animator's node or else on the nearest node above it.
    template <class Result, class Receiver, class... Parameters, class... Arguments>
    AnimationClip& Call(float time, Result (Receiver::*method)(Parameters...), Arguments... arguments) {
        return CallOn("", time, method, arguments...);
    }

    // The same, starting the search at `path`.
    template <class Result, class Receiver, class... Parameters, class... Arguments>
    AnimationClip& CallOn(std::string path, float time, Result (Receiver::*method)(Parameters...),
                          Arguments... arguments) {
        return Call(time, [path = std::move(path), method, arguments...](Animator& animator) {
            const auto find = [](Node& node) -> Object* { return node.Get<Receiver>(); };
            (static_cast<Receiver&>(FindReceiver(animator, path, find)).*method)(arguments...);
        });
    }

    AnimationClip& Call(float time, std::function<void(Animator&)> call);

    // Adds the keys and calls of another clip, `delay` seconds in.
    AnimationClip& With(const AnimationClip& other, float delay = 0);

    float Length() const { return length; }
    bool IsLooping() const { return isLooping; }
    const std::vector<Track>& Tracks() const { return tracks; }
    const std::vector<TimedCall>& Calls() const { return calls; }

    // The node at `path` below `root`, if there is one.
    static Node* FindTarget(Node& root, std::string_view path);

private:
    static Object& FindReceiver(Animator& animator, const std::string& path, Object* (*find)(Node&));

    template <class Value>
    AnimationClip& AddKeys(const std::string& path, const AnimatedProperty& property, const ClipKeys<Value>& keys) {
        for (const auto& [time, value, ease] : keys) {
            AddKey(path, property, {time, AnimatedProperties::Pack(value), ease});
        }
        return *this;
    }

    void AddKey(const std::string& path, const AnimatedProperty& property, ClipKey<Vector4> key);

    std::vector<Track> tracks;
    std::vector<TimedCall> calls; // in order of time
    float length;
    bool isLooping = false;
};
