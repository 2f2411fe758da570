#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace velkaro::platform {

Date SystemClock::today() const {
    // The local calendar date, as the user's own clock shows it.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string shortDateText(const Date& date) {
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
           std::to_string(date.year);
}

}  // namespace velkaro::platform
