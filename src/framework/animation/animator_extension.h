// Drives an animator that may be missing, in which case nothing happens.
#pragma once

#include "engine/animation/animator.h"
#include "framework/animation/animator_parameter.h"

namespace AnimatorExtension {

inline void SetFloat(const Ref<Animator>& animator, const AnimatorParameter& parameter, float value) {
    if (animator) animator->SetFloat(parameter, value);
}

inline void SetInteger(const Ref<Animator>& animator, const AnimatorParameter& parameter, int value) {
    if (animator) animator->SetInteger(parameter, value);
}

inline void SetBool(const Ref<Animator>& animator, const AnimatorParameter& parameter, bool value) {
    if (animator) animator->SetBool(parameter, value);
}

inline void SetTrigger(const Ref<Animator>& animator, const AnimatorParameter& parameter) {
    if (animator) animator->SetTrigger(parameter);
}

inline void ResetTrigger(const Ref<Animator>& animator, const AnimatorParameter& parameter) {
    if (animator) animator->ResetTrigger(parameter);
}

inline bool GetBool(const Ref<Animator>& animator, const AnimatorParameter& parameter) {
    return animator && animator->GetBool(parameter);
}

} // namespace AnimatorExtension
