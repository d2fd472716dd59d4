// One question that may be put to the player.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/records/json.h"

struct Survey {
    std::optional<std::string> GetAnswer(int index) const {
        return index >= 0 && index < std::ssize(answers) ? std::optional(answers[index]) : std::nullopt;
    }

    template <class Trigger>
    void SerializeTriggerData(std::string type, const Trigger& trigger) {
        triggerType = std::move(type);
        triggerData = ToJson(trigger);
    }

    // Throws a RecordError when the data is not such a record.
    template <class Trigger>
    Trigger DeserializeTriggerData() const {
        return FromJson<Trigger>(triggerData);
    }

    std::string id;
    std::string question;
    std::vector<std::string> answers;
    std::string triggerData; // JSON that says when it may be asked
    std::string triggerType; // what kind of record that is
    RECORD(Survey, id, question, answers, triggerData, triggerType);
};
