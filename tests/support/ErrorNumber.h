#pragma once

#include <string>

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

// The same, keeping the failure's text in detail (emptied when the action succeeds).
inline int errorNumberOf(const auto& action, std::string& detail) {
    detail.clear();
    try {
        action();
    } catch (const VbError& e) {
        detail = e.detail();
        return e.number();
    }
    return 0;
}

}  // namespace velkaro::testsupport
