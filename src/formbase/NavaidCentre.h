#pragma once

namespace velkaro {

// A form whose centre the search form's hand-back can make a navaid. The arc designer sits
// above the search form, so the hand-back knows it only through this.
class NavaidCentreTaker {
  public:
    // A navaid has just become the centre; it replaces a point typed before.
    virtual void TakeNavaidCentre() = 0;

  protected:
    ~NavaidCentreTaker() = default;
};

}  // namespace velkaro
