#include "astro/fp_check.h"

#include <cmath>

#include "astro/errors.h"

namespace astro {

namespace {
constexpr int kWatched = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

FloatingPointScope::FloatingPointScope()
{
    std::fegetexceptflag(&saved_, kWatched);
    std::feclearexcept(kWatched);
}

FloatingPointScope::~FloatingPointScope()
{
    std::fesetexceptflag(&saved_, kWatched);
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
