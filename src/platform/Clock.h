#pragma once

#include <string>

namespace velkaro::platform {

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// The current date, replaceable in tests.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
};

class SystemClock : public Clock {
  public:
    Date today() const override;
};

class FixedClock : public Clock {
  public:
    explicit FixedClock(Date date) : date_(date) {}
    Date today() const override { return date_; }
    void set(Date date) { date_ = date; }

  private:
    Date date_;
};

// The short date form the program writes: month/day/year, as "12/18/2026".
std::string shortDateText(const Date& date);

}  // namespace velkaro::platform
