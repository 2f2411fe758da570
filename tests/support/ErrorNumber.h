#pragma once

#include "common/VbError.h"

namespace velkaro::testsupport {

// The error number an action fails with, or 0 when it succeeds.
inline int errorNumberOf(const auto& action) {
    try {
        action();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace velkaro::testsupport
