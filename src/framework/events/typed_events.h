// The event channels that controllers raise and widgets listen to.
#pragma once

#include <cstdint>
#include <string>

#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/records/named_enum.h"
#include "framework/text/string_case_utility.h"

// Names one Event type for each kind of payload, so that both ends of a channel agree on its
// signature. BigValue, Node and Component travel by reference, which is why declaring them is
// enough here. TransformEvent and SceneObjectEvent are one and the same type, so overloads cannot
// tell them apart.
struct BigValue;
class Component;
class Node;

// The values have a gap between 2 and 10, so they cannot serve as indices.
NAMED_ENUM(QuestionAnswer, No = 0, Yes = 1, Maybe = 2, Dismiss = 10);

struct ScorePosition {
    Vector3 position;
    int amount = 0;
};

using BoolEvent = Event<bool>;
using ByteEvent = Event<std::uint8_t>;
using IntEvent = Event<int>;
using FloatEvent = Event<float>;
using DoubleEvent = Event<double>;
using StringEvent = Event<const std::string&>;
using Vector2Event = Event<Vector2>;
using Vector3Event = Event<Vector3>;
using ColorEvent = Event<Color>;
using ValueEvent = Event<const BigValue&>;
using TransformEvent = Event<Node&>;
using SceneObjectEvent = Event<Node&>;
using ComponentEvent = Event<Component&>;
using QuestionAnswerEvent = Event<QuestionAnswer>;
using ScorePositionEvent = Event<ScorePosition>;
using OnCaseChange = Event<StringCaseUtility::StringCases>;
