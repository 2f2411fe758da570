#pragma once

#include <QWidget>

#include "toolkit/qt/ControlViews.h"

namespace velkaro::toolkit::qt {

// List box and file list: a list of lines, one of them selected.
ControlView* makeListView(Control& control, QWidget* parent, UserInput& input);
// Folder list: the chain of open folders down to the current one, then its subfolders.
ControlView* makeFolderListView(Control& control, QWidget* parent, UserInput& input);
// Drive list: a drop-down of the machine's drives.
ControlView* makeDriveListView(Control& control, QWidget* parent, UserInput& input);

}  // namespace velkaro::toolkit::qt
