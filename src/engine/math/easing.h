// Shapes for progress from 0 to 1, which give motion its character.
#pragma once

#include <cstdint>

// "In" starts slowly and "Out" ends slowly. Back overshoots once, Elastic several times, and Step jumps at the end.
enum class Ease : std::uint8_t {
    Linear,
    In,
    Out,
    InOut,
    InCubic,
    OutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    Step
};

namespace Math {

// `t` is held to 0..1. Every ease gives exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

} // namespace Math
