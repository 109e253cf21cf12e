#include "astro/fp_check.h"

#include <cmath>

#include "astro/errors.h"

namespace astro {

namespace {
constexpr int kWatched = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

// Reading the flags is cheap and clearing or restoring them is not (the x87
// environment is stored and reloaded), so they are only written when the
// caller had met a condition or when this scope met one.
FloatingPointScope::FloatingPointScope() : saved_(std::fetestexcept(kWatched))
{
    if (saved_ != 0) std::feclearexcept(kWatched);
}

FloatingPointScope::~FloatingPointScope()
{
    const int raised = std::fetestexcept(kWatched);
    if (raised == saved_) return;
    std::feclearexcept(raised & ~saved_);
    if ((saved_ & ~raised) != 0) std::feraiseexcept(saved_ & ~raised);
}

void FloatingPointScope::Check() const
{
    const int raised = std::fetestexcept(kWatched);
    if (raised & FE_INVALID) throw EInvalidOp();
    if (raised & FE_DIVBYZERO) throw EZeroDivide();
    if (raised & FE_OVERFLOW) throw EOverflow();
}

Extended RequireFinite(Extended x)
{
    if (std::isnan(x)) throw EInvalidOp();
    if (std::isinf(x)) throw EOverflow();
    return x;
}

}  // namespace astro
