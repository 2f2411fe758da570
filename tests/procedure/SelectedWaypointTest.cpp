/*
 * Fires the editor's Delete, Modify and Add waypoint handlers in states where the selection and
 * the boxes do not fit the button, and checks the messages, the Response variable and the stored
 * records. SetUp opens a procedure of two waypoints for each test, and run then calls a button's
 * Click inside an application event. Stored text is compared with its blank padding, and a refused
 * Modify must leave the record as it was read.
 */
#include <gtest/gtest.h>

#include "EditorRig.h"

namespace velkaro::test {
namespace {

using Lines = std::vector<std::string>;

// Branches a person cannot reach by clicking, since the buttons are disabled then, but that
// other code (a hand-back filling boxes) can: run the handlers directly.
class SelectedWaypointTest : public ::testing::Test, public EditorRig {
  protected:
    void SetUp() override {
        // The file has to be on the machine before open asks for it. B2 differs from A1 in its
        // seventh field, 116.8, and its name is the one that shows in NAVIDText.
        machine.writeFile(std::string(Sids) + "KSEA-TWO2.wsd",
                          "W,A1,,0,47.1,-122.1,0,0,0,1000,1,\r\n"
                          "W,B2,,0,47.2,-122.2,116.8,0,0,2000,1,\r\n");
        start();
        open("D", Sids, "KSEA-TWO2.wsd");
    }
    void run(const char* button) {
        app().runEvent([&] { editor(button).Click(); });
    }
};

TEST_F(SelectedWaypointTest, DeleteAndModifyWithoutASelectedLine) {
    run("DeleteWaypointCommand");
    EXPECT_EQ(lastMessage(), Lines{"There is no waypoint selected."});
    EXPECT_EQ(app().messageHistory().back().title, "Select a waypoint");
    EXPECT_EQ(vars().Response, "1");
    EXPECT_EQ(vars().WaypointCount, 2);

    click("AtAboveAtBelowOption");
    run("ModifyWaypointCommand");
    EXPECT_EQ(lastMessage(), (Lines{"You have selected restriction, At or Above and At or Below.",
                                    "There must be a value in both altitude boxes."}));
    // Filling both altitude boxes gets Modify past the check that stopped it above. Moving the
    // focus off DDMLatText is what sets LatChanged.
    type("Alt1Text", "1");
    type("Alt2Text", "2");
    type("DDMLatText", "5");
    program->user().focus(editor("FixNameText"));
    EXPECT_EQ(variable("LatChanged"), "True");
    const std::size_t before = messageCount();
    run("ModifyWaypointCommand");  // no line: the flags go, nothing else
    EXPECT_EQ(messageCount(), before);
    EXPECT_EQ(variable("LatChanged"), "False");
    EXPECT_EQ(vars().Waypoints[0].Alt1, std::string_view("1000  "));
}

TEST_F(SelectedWaypointTest, ModifyRefusesBothIdentifiersAndAddAsksWhileALineIsSelected) {
    select("ModifyProcedure", "WaypointList", 1);
    EXPECT_EQ(editor("NAVIDText").Text(), "B2  ");
    app().runEvent([&] { editor("FixNameText").setText("X"); });  // as a hand-back writes it
    run("ModifyWaypointCommand");
    EXPECT_EQ(lastMessage(), Lines{"There is both a Fix and Navaid ID."});
    EXPECT_EQ(app().messageHistory().back().title, "Delete one to continue.");
    EXPECT_EQ(vars().Waypoints[1].Name, std::string_view("B2        "));

    presenter.answers = {toolkit::mb::No, toolkit::mb::Yes};
    run("AddWaypointCommand");
    EXPECT_EQ(lastMessage(), (Lines{"You have a current waypoint already selected.",
                                    "Do you really want to Add a new waypoint?",
                                    "If yes, the current values will be cleared."}));
    EXPECT_EQ(editor("WaypointList").ListIndex(), 1);
    EXPECT_EQ(vars().Response, "7");
    run("AddWaypointCommand");
    EXPECT_EQ(vars().Response, "6");
    EXPECT_EQ(editor("WaypointList").ListIndex(), -1);
    EXPECT_EQ(editor("NAVIDText").Text(), "");
    EXPECT_EQ(vars().WaypointCount, 2);
}

}  // namespace
}  // namespace velkaro::test
