// The tests a waypoint box makes when it is left (the airspeed box at every change): a
// refused value keeps its text and gets the focus back, so it is corrected in place.
#include "common/NumberForms.h"
#include "common/TextForms.h"
#include "procedure/ModifyProcedure.h"

namespace velkaro {

namespace {
constexpr const char* NumbersOnly = "Enter only numbers please.";
const std::string LatitudeRange =
    "There are no Latitude values greater than 90.\r\n" + std::string(23, ' ') + "Please correct.";
const std::string LongitudeRange = "There are no Longitude values greater than 180.\r\n" +
                                   std::string(23, ' ') + "Please correct.";
const std::string LatitudeZero =
    "Latitude degrees is 90. Minutes must be zero.\r\n" + std::string(25, ' ') + "Please correct.";
const std::string LongitudeZero = "Longitude degrees is 180. Minutes must be zero.\r\n" +
                                  std::string(25, ' ') + "Please correct.";
const std::string BelowSixty =
    "Minutes must be less than 60.\r\n" + std::string(12, ' ') + "Please correct.";
}  // namespace

// The focus goes back only after the message has been answered. With keepAnswer the button pressed
// is also left in the shared Response; the numbers-only refusals ask for that, the range refusals
// do not.
void ModifyProcedure::refuse(std::string_view box, std::string_view message, bool keepAnswer) {
    const int answer = MsgBox(message);
    if (keepAnswer) {
        vars().Response = NumberText(answer);
    }
    control(box).SetFocus();
}

// An empty box passes, so a box can be left blank or cleared without a message.
bool ModifyProcedure::numbersOnlyTest(std::string_view box) {
    const std::string text = control(box).Text();
    if (!text.empty() && !IsNumberText(text)) {
        refuse(box, NumbersOnly, true);
        return false;
    }
    return true;
}

void ModifyProcedure::degreeTest(std::string_view box, double limit, std::string_view rangeMessage,
                                 bool& changed) {
    const std::string text = control(box).Text();
    // The range comes before the number test, so a text whose lenient reading is too large gets
    // the range message even if it is not a proper number. The limit itself is allowed: 90 passes
    // for latitude, 91 does not.
    if (LenientNumber(text) > limit) {
        refuse(box, rangeMessage, false);
    } else if (text.empty()) {
        return;
    } else if (!IsNumberText(text)) {
        refuse(box, NumbersOnly, true);
    } else {
        // The flag is only raised here, never lowered; emptying the waypoint boxes resets it.
        changed = true;
    }
}

void ModifyProcedure::minuteTest(std::string_view box, std::string_view degreeBox, double limit,
                                 std::string_view zeroMessage, bool& changed) {
    const std::string text = control(box).Text();
    if (text.empty()) {
        return;
    }
    const double minutes = LenientNumber(text);
    // At the limit any minutes would go past it: 90 degrees and 30 minutes make 90.5. This is
    // tested before the general limit, so 90 degrees with 75 minutes gets the message about zero
    // minutes.
    if (LenientNumber(control(degreeBox).Text()) == limit && minutes > 0) {
        // With other degrees, 59.9 minutes pass and 60 are refused, since 60 would be a whole
        // further degree.
        refuse(box, zeroMessage, false);
    } else if (minutes >= 60) {
        refuse(box, BelowSixty, false);
    } else if (!IsNumberText(text)) {
        refuse(box, NumbersOnly, true);
    } else {
        changed = true;
    }
}

void ModifyProcedure::upperCase(std::string_view box) {
    auto& c = control(box);
    // The text is changed in the box itself, because adding a waypoint takes the name from there
    // as it stands.
    c.setText(UCase(c.Text()));
}

void ModifyProcedure::AirspeedText_Change() {
    numbersOnlyTest("AirspeedText");
}
void ModifyProcedure::Alt1Text_LostFocus() {
    numbersOnlyTest("Alt1Text");
}
void ModifyProcedure::Alt2Text_LostFocus() {
    numbersOnlyTest("Alt2Text");
}
void ModifyProcedure::FreqText_LostFocus() {
    numbersOnlyTest("FreqText");
}
void ModifyProcedure::DDMLatText_LostFocus() {
    // Both latitude boxes raise the same flag, so an accepted entry in either marks the latitude
    // as changed; the longitude boxes share theirs in the same way.
    degreeTest("DDMLatText", 90, LatitudeRange, LatChanged);
}
void ModifyProcedure::DDMLongText_LostFocus() {
    degreeTest("DDMLongText", 180, LongitudeRange, LongChanged);
}
void ModifyProcedure::DMMLatText_LostFocus() {
    // The degree box is passed along because the minutes allowed depend on the degrees.
    minuteTest("DMMLatText", "DDMLatText", 90, LatitudeZero, LatChanged);
}
void ModifyProcedure::DMMLongText_LostFocus() {
    minuteTest("DMMLongText", "DDMLongText", 180, LongitudeZero, LongChanged);
}
void ModifyProcedure::FixNameText_lostfocus() {
    upperCase("FixNameText");
}
void ModifyProcedure::NAVIDText_LostFocus() {
    upperCase("NAVIDText");
}

}  // namespace velkaro
