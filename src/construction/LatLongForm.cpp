#include "construction/LatLongForm.h"

#include <array>
#include <string>

#include "common/NumberForms.h"
#include "common/TypedPosition.h"
#include "construction/AddARC.h"

namespace velkaro::construction {

namespace {

// The second line is indented by the given count, which is matched by hand to the length of each
// message. A negative count would become a huge length in the cast.
std::string PleaseCorrect(std::string_view first, int blanks) {
    return std::string(first) + "\r\n" + std::string(static_cast<std::size_t>(blanks), ' ') +
           "Please correct.";
}

constexpr std::string_view NumbersOnly = "Enter only numbers please.";

}  // namespace

LatLongForm::LatLongForm(ProgramContext& program) : ProgramForm(program, "LatLongForm") {
    setCaption("Lat/Long Centerpoint");
    setSize(5400, 2700);

    textBox("DLatCenterText").at(240, 480, 495, 285).max(2).tab(0);
    label("Label1", "D       M  Latitude").at(240, 180, 2055, 255).font(8.25, true).tab(1);
    button("DoneCommand", "Done").at(3600, 2040, 1455, 435).tab(2);
    button("OopsCommand", "  Oops   Exit Back").at(240, 2040, 1455, 435).wrap().tab(3);
    textBox("MLatCenterText").at(840, 480, 1215, 285).max(9).tab(4);
    textBox("DLongCenterText").at(240, 1380, 495, 285).max(3).tab(5);
    textBox("MLongCenterText").at(840, 1380, 1215, 285).max(10).tab(6);
    label("Label2", "D       M  Longitude").at(240, 1080, 2055, 255).font(8.25, true).tab(7);
    auto& frame1 = frame("Frame1").at(3360, 120, 1695, 855).tab(8);
    option("NorthOption", "North Lat").in(frame1).at(120, 180, 1335, 255).tab(9);
    option("SouthOption", "South Lat").in(frame1).at(120, 480, 1335, 255).tab(10);
    auto& frame2 = frame("Frame2").at(3360, 1020, 1695, 855).tab(11);
    option("EastOption", "East Long").in(frame2).at(120, 180, 1335, 255).tab(12);
    option("WestOption", "West Long").in(frame2).at(120, 480, 1335, 255).tab(13);
    // With North and East selected from the start, the signs stay positive unless the user chooses
    // South or West.
    control("NorthOption").setValue(true);
    control("EastOption").setValue(true);

    control("DLatCenterText").LostFocus = [this] {
        CheckDegrees("DLatCenterText", 90,
                     PleaseCorrect("There are no Latitude values greater than 90.", 23));
    };
    control("DLongCenterText").LostFocus = [this] {
        CheckDegrees("DLongCenterText", 180,
                     PleaseCorrect("There are no Longitude values greater than 180.", 23));
    };
    control("MLatCenterText").LostFocus = [this] {
        CheckMinutes("MLatCenterText", "DLatCenterText", 90, false,
                     PleaseCorrect("Latitude degrees is 90. Minutes must be zero.", 25));
    };
    control("MLongCenterText").LostFocus = [this] {
        CheckMinutes("MLongCenterText", "DLongCenterText", 180, true,
                     PleaseCorrect("Longitude degrees is 180. Minutes must be zero.", 25));
    };
    control("DoneCommand").Click = [this] { DoneCommand_Click(); };
    control("OopsCommand").Click = [this] { OopsCommand_Click(); };
}

void LatLongForm::Refuse(std::string_view message, std::string_view box) {
    MsgBox(message);
    control(box).SetFocus();
}

// The limit itself is allowed: with a limit of 90, 90 passes and 91 is refused with the aboveLimit
// text. Empty text passes, so the user can move through the form before filling it.
void LatLongForm::CheckDegrees(std::string_view box, double limit, std::string_view aboveLimit) {
    const std::string text = control(box).Text();
    if (text.empty()) {
        return;
    }
    if (!IsNumberText(text)) {
        Refuse(NumbersOnly, box);
    } else if (StrictNumber(text) > limit) {
        Refuse(aboveLimit, box);
    }
}

// Checks the minutes against their own range and against the degrees beside them. Below the limit
// 59.9 passes and 60 is refused; with the degrees at the limit anything above 0 is refused, so 90
// degrees with 0.5 minutes gets minutesMustBeZero. When emptyPasses is false, empty text goes on
// to the number test instead of returning at once.
void LatLongForm::CheckMinutes(std::string_view box, std::string_view degreeBox, double degreeLimit,
                               bool emptyPasses, std::string_view minutesMustBeZero) {
    const std::string text = control(box).Text();
    if (text.empty() && emptyPasses) {
        return;
    }
    if (!IsNumberText(text)) {
        Refuse(NumbersOnly, box);
        return;
    }
    const double minutes = StrictNumber(text);
    // A degree box that is empty or not a number is not at the limit.
    const std::string degrees = control(degreeBox).Text();
    // The number test guards the conversion after it. Comparing doubles with == works here because
    // the limits, 90 and 180, are whole numbers that a double holds exactly.
    const bool atLimit = IsNumberText(degrees) && StrictNumber(degrees) == degreeLimit;
    // Tested before the range, so that 90 degrees with 75 minutes is told about the degrees, not
    // about the limit of 60.
    if (atLimit && minutes > 0) {
        Refuse(minutesMustBeZero, box);
    } else if (minutes >= 60) {
        Refuse(PleaseCorrect("Minutes must be less than 60.", 12), box);
    }
}

void LatLongForm::DoneCommand_Click() {
    // A box the user never entered was never checked; turn such text away here rather than read
    // it as some other number.
    for (const char* box :
         {"DLatCenterText", "MLatCenterText", "DLongCenterText", "MLongCenterText"}) {
        const std::string text = control(box).Text();
        if (!text.empty() && !IsNumberText(text)) {
            Refuse(NumbersOnly, box);
            return;
        }
    }
    // The boxes hold numbers or nothing by now, which LenientNumber reads as StrictNumber does,
    // an empty box as 0.
    vars().ArcCenterLat =
        NumberText(TypedPosition(control("DLatCenterText").Text(), control("MLatCenterText").Text(),
                                 control("SouthOption").Value()));
    vars().ArcCenterLong =
        NumberText(TypedPosition(control("DLongCenterText").Text(),
                                 control("MLongCenterText").Text(), control("WestOption").Value()));

    if (auto* designer = app().loaded<AddARC>("AddARC")) {
        designer->TakeTypedCentre();
    }
    Unload();
}

void LatLongForm::OopsCommand_Click() {
    // The stored arc centre is left as it was.
    Unload();
}

}  // namespace velkaro::construction
