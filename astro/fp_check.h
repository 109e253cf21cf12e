#pragma once

#include <cfenv>

#include "astro/types.h"

namespace astro {

// The astronomy is written for arithmetic in which an invalid operation, a
// division by zero or an overflow raises. A scope watches the floating-point
// status flags over one public computation: Check() turns a condition met
// since the scope began into the matching exception. The flags the caller had
// are restored when the scope ends, so scopes nest.
class FloatingPointScope {
public:
    FloatingPointScope();
    ~FloatingPointScope();
    FloatingPointScope(const FloatingPointScope&) = delete;
    FloatingPointScope& operator=(const FloatingPointScope&) = delete;

    // Raises EInvalidOp, EZeroDivide or EOverflow for a condition met so far.
    void Check() const;

private:
    int saved_;  // the watched conditions the caller had met
};

// Raises EInvalidOp for a NaN and EOverflow for an infinity; returns x.
Extended RequireFinite(Extended x);

}  // namespace astro
