#pragma once

#include "toolkit/Application.h"

// How the construction forms reach the procedure editor: by its name and its controls' names
// only, and never by loading it again once it has been closed.
namespace velkaro::construction {

inline constexpr const char* EditorFormName = "ModifyProcedure";

// The editor while it is open, or null once the user has closed it.
inline toolkit::Form* OpenEditor(toolkit::Application& app) {
    return app.loadedForm(EditorFormName);
}

// The editor's public clearing of its waypoint boxes, when the editor is open.
inline void ClearEditorBoxes(toolkit::Application& app) {
    if (toolkit::Form* editor = OpenEditor(app)) {
        auto& clear = (*editor)["ClearDataCommand"];
        if (clear.Click) {
            clear.Click();
        }
    }
}

}  // namespace velkaro::construction
