// The name of an animator's parameter or state, kept together with its hash.
#pragma once

#include <string>
#include <utility>

#include "engine/animation/animator_id.h"

class AnimatorParameter {
public:
    AnimatorParameter() = default;
    AnimatorParameter(const char* name) { SetParameter(name); }
    AnimatorParameter(std::string name) { SetParameter(std::move(name)); }

    const std::string& Parameter() const { return parameter; }
    void SetParameter(std::string name) {
        parameter = std::move(name);
        SetHash();
    }

    // 0 while there is no name.
    int ParameterHash() const { return parameterHash; }
    void SetHash() { parameterHash = AnimatorId(parameter).hash; }

    // Supplies a name unless there is one already.
    void Setup(std::string name) {
        if (parameterHash == 0) SetParameter(std::move(name));
    }

    operator AnimatorId() const { return AnimatorId(parameterHash); }

    std::string ToStored() const { return parameter; }
    void FromStored(std::string stored) { SetParameter(std::move(stored)); }

private:
    std::string parameter;
    int parameterHash = 0;
};
