/*
 * Implements the one control type that serves every kind, with the kind deciding which stored
 * fields count. A setter stores the new value, tells the observers through the application and
 * only then runs a handler, so both views and handler code read the new state. Folder and file
 * lists rebuild their lines from the file browser, reached through the form and the application.
 * The focus queries combine the kind, the form and the chain of containers, while moving the focus
 * is left to the application.
 */
#include "toolkit/Control.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "common/VbError.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

namespace velkaro::toolkit {

namespace {

// Keeps at most two characters and raises the first, so "d:\maps" gives "D:". An empty text gives
// an empty string.
std::string upperDrive(std::string_view text) {
    std::string drive(text.substr(0, 2));
    if (!drive.empty()) {
        // The cast matters because std::toupper is undefined for the negative values a plain char
        // can hold.
        drive[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
    }
    return drive;
}

// "c:" and "C:\" become "C:\"; "C:\FS2000\" becomes "C:\FS2000".
std::string normalisedFolder(std::string_view path) {
    std::string folder(path);
    if (folder.size() >= 2 && folder[1] == ':') {
        folder[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(folder[0])));
        if (folder.size() == 2) {
            // The root needs its backslash: refreshFolderEntries takes the first three characters
            // of a path as the root.
            folder += '\\';
        }
    }
    // Stopping at three characters keeps the backslash of "C:\", while "C:\FS2000\\" loses both of
    // its trailing ones.
    while (folder.size() > 3 && folder.back() == '\\') {
        folder.pop_back();
    }
    return folder;
}

// A root already ends in a backslash, so "C:\" and "FS2000" give "C:\FS2000" rather than a doubled
// separator.
std::string joinFolder(const std::string& parent, const std::string& child) {
    return parent.ends_with('\\') ? parent + child : parent + "\\" + child;
}

}  // namespace

const char* kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox:
            return "TextBox";
        case ControlKind::Label:
            return "Label";
        case ControlKind::CommandButton:
            return "CommandButton";
        case ControlKind::OptionButton:
            return "OptionButton";
        case ControlKind::CheckBox:
            return "CheckBox";
        case ControlKind::ListBox:
            return "ListBox";
        case ControlKind::Frame:
            return "Frame";
        case ControlKind::Line:
            return "Line";
        case ControlKind::Picture:
            return "Picture";
        case ControlKind::DriveList:
            return "DriveListBox";
        case ControlKind::FolderList:
            return "DirListBox";
        case ControlKind::FileList:
            return "FileListBox";
    }
    return "Control";
}

Control::Control(Form& form, ControlKind kind, std::string name)
    : form_(form), kind_(kind), name_(std::move(name)) {
    // These kinds start with the button face colour; the others keep the white set in the class.
    if (kind_ == ControlKind::CommandButton || kind_ == ControlKind::OptionButton ||
        kind_ == ControlKind::CheckBox || kind_ == ControlKind::Frame ||
        kind_ == ControlKind::Label) {
        backColor_ = ButtonFace;
    }
    if (kind_ == ControlKind::DriveList) {
        // The drives are read once, here; Refresh does not read them again. The first becomes the
        // selection by direct assignment, so no observer is told and no Change runs.
        const auto drives = app().fileBrowser().drives();
        if (!drives.empty()) {
            drive_ = drives.front();
            items_ = drives;
            listIndex_ = 0;
        }
    }
}

Application& Control::app() const {
    return form_.app();
}

// --- design -------------------------------------------------------------------------------

Control& Control::at(int left, int top, int width, int height) {
    // The design setters write their field and return the control so that calls can be chained.
    // They tell no observer and run no handler.
    geometry_ = {left, top, width, height};
    return *this;
}

Control& Control::in(Control& frame) {
    // The frame is only pointed to, not owned, and must outlive this use. The chain of containers
    // has to end at a control without one, because the visibility and enabled checks walk it until
    // null.
    container_ = &frame;
    return *this;
}

Control& Control::tab(int index) {
    tabIndex_ = index;
    return *this;
}

Control& Control::font(double points, bool bold, bool italic) {
    font_ = {points, bold, italic};
    return *this;
}

Control& Control::align(Alignment alignment) {
    alignment_ = alignment;
    return *this;
}

Control& Control::wrap(bool wraps) {
    wordWrap_ = wraps;
    return *this;
}

Control& Control::max(int length) {
    maxLength_ = length;
    return *this;
}

Control& Control::caption(std::string_view text) {
    caption_ = text;
    return *this;
}

Control& Control::style(std::string_view name) {
    style_ = name;
    return *this;
}

// --- properties ---------------------------------------------------------------------------

void Control::changed(Property property) {
    app().notifyControl(*this, property);
}

void Control::run(const std::function<void()>& handler) {
    // Calling an empty std::function would throw. A handler's own exception passes on to the
    // setter's caller, with the new value already stored.
    if (handler) {
        handler();
    }
}

std::string Control::Text() const {
    switch (kind_) {
        case ControlKind::TextBox:
            return text_;
        case ControlKind::ListBox:
        case ControlKind::FileList:
            // The range test turns the "none selected" index of -1 into an empty string.
            return listIndex_ >= 0 && listIndex_ < ListCount() ? items_[listIndex_] : std::string();
        case ControlKind::DriveList:
            return drive_;
        case ControlKind::FolderList:
            return path_;
        default:
            return caption_;
    }
}

void Control::setText(std::string_view text) {
    if (kind_ != ControlKind::TextBox) {
        // setCaption sends text boxes back here, and the two kind tests are opposites, so the
        // calls cannot loop.
        setCaption(text);
        return;
    }
    std::string cut(text);
    // Cutting comes before the comparison: with a limit of 3 and "ABC" stored, setting "ABCD"
    // changes nothing and runs no Change. A limit of 0 means no limit, and the length is counted
    // in bytes.
    if (maxLength_ > 0 && cut.size() > static_cast<std::size_t>(maxLength_)) {
        cut.resize(static_cast<std::size_t>(maxLength_));
    }
    // This also ends recursion when a Change handler writes the same text back.
    if (cut == text_) {
        return;
    }
    text_ = std::move(cut);
    changed(Property::Text);
    run(Change);
}

void Control::setCaption(std::string_view text) {
    if (kind_ == ControlKind::TextBox) {
        setText(text);
        return;
    }
    if (caption_ == text) {
        return;
    }
    caption_ = text;
    changed(Property::Caption);
}

void Control::setEnabled(bool enabled) {
    // An unchanged value is not reported. This is the control's own flag; the state of its
    // containers is added in effectivelyEnabled.
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    changed(Property::Enabled);
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) {
        return;
    }
    visible_ = visible;
    changed(Property::Visible);
}

void Control::setLocked(bool locked) {
    if (locked_ == locked) {
        return;
    }
    locked_ = locked;
    changed(Property::Locked);
}

void Control::setBackColor(std::uint32_t colour) {
    if (backColor_ == colour) {
        return;
    }
    backColor_ = colour;
    changed(Property::BackColor);
}

void Control::setForeColor(std::uint32_t colour) {
    if (foreColor_ == colour) {
        return;
    }
    foreColor_ = colour;
    changed(Property::ForeColor);
}

void Control::setMaxLength(int length) {
    maxLength_ = length;
    changed(Property::MaxLength);
}

void Control::setTop(int twips) {
    // Position and size are reported even when the number is the same, unlike the flags and
    // colours.
    geometry_.top = twips;
    changed(Property::Geometry);
}

void Control::setHeight(int twips) {
    geometry_.height = twips;
    changed(Property::Geometry);
}

void Control::setLeft(int twips) {
    geometry_.left = twips;
    changed(Property::Geometry);
}

void Control::setWidth(int twips) {
    geometry_.width = twips;
    changed(Property::Geometry);
}

void Control::setValue(bool value) {
    if (kind_ == ControlKind::OptionButton) {
        // Clearing an option can leave its group with none selected, and runs no Click.
        if (!value) {
            if (value_) {
                value_ = false;
                changed(Property::Value);
            }
            return;
        }
        // The others are cleared first, so no observer is told of this selection while another
        // option of the group is still on. Options share a group when their container pointers
        // match; those directly on the form all have null and so form one group. The deselected
        // options do not run their Click.
        for (const auto& other : form_.controls()) {
            if (other.get() != this && other->kind_ == ControlKind::OptionButton &&
                other->container_ == container_ && other->value_) {
                other->value_ = false;
                other->changed(Property::Value);
            }
        }
        if (!value_) {
            value_ = true;
            changed(Property::Value);
        }
        // Selecting an option runs its Click, also when it was already selected, so that the
        // layout it stands for is laid out again.
        run(Click);
        return;
    }
    if (value_ == value) {
        return;
    }
    value_ = value;
    changed(Property::Value);
    if (kind_ == ControlKind::CheckBox) {
        run(Click);
    }
}

std::string Control::List(int index) const {
    // A folder list answers with the full path, not the short name its line shows. An index out of
    // range gives an empty string here, whereas setListIndex throws.
    if (kind_ == ControlKind::FolderList) {
        return index >= 0 && index < static_cast<int>(folders_.size()) ? folders_[index].path
                                                                       : std::string();
    }
    return index >= 0 && index < ListCount() ? items_[index] : std::string();
}

void Control::setListIndex(int index) {
    const int count = ListCount();
    // With three lines, -1 to 2 are accepted, and -1 clears the selection.
    if (index < -1 || index >= count) {
        throw std::out_of_range(name_ + ": list index " + std::to_string(index) + " out of range");
    }
    if (kind_ == ControlKind::DriveList) {
        // setDrive updates the index, the drive and the observers itself. An index of -1 leaves a
        // drive list as it was.
        if (index >= 0) {
            setDrive(items_[index]);
        }
        return;
    }
    // Only a real move is reported, but Click runs either way. For a folder list this moves the
    // selection without opening the folder: path_ is left to setPath.
    if (listIndex_ != index) {
        listIndex_ = index;
        changed(Property::ListIndex);
    }
    run(Click);
}

void Control::AddItem(std::string_view item, int index) {
    // A negative index means append, and one equal to the count does the same; only a larger one
    // throws.
    if (index < 0 || index > ListCount()) {
        if (index > ListCount()) {
            throw std::out_of_range(name_ + ": AddItem index out of range");
        }
        index = ListCount();
    }
    items_.insert(items_.begin() + index, std::string(item));
    // The selection stays on the line it was on.
    if (listIndex_ >= index) {
        ++listIndex_;
    }
    changed(Property::List);
}

void Control::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) {
        throw std::out_of_range(name_ + ": RemoveItem index out of range");
    }
    items_.erase(items_.begin() + index);
    // Removing the selected line leaves none selected; removing an earlier one shifts the index
    // down so that it stays on the same line. No Click runs in either case.
    if (listIndex_ == index) {
        listIndex_ = -1;
    } else if (listIndex_ > index) {
        --listIndex_;
    }
    changed(Property::List);
}

void Control::Clear() {
    items_.clear();
    listIndex_ = -1;
    changed(Property::List);
}

bool Control::offersDrive(std::string_view text) const {
    // The length is tested first so that text[1] exists. The drive letter's case in the text does
    // not matter, because it is raised before the search.
    return text.size() >= 2 && text[1] == ':' &&
           std::find(items_.begin(), items_.end(), upperDrive(text)) != items_.end();
}

void Control::setDrive(std::string_view text) {
    if (text.size() < 2 || text[1] != ':') {
        throw std::invalid_argument(name_ + ": a drive begins with a letter and a colon");
    }
    const std::string drive = upperDrive(text);
    // Both failures are thrown before any field is written, so the previous drive stays selected.
    const auto it = std::find(items_.begin(), items_.end(), drive);
    if (it == items_.end()) {
        // The drive list offers only the drives there are.
        throw VbError(err::DeviceUnavailable, drive);
    }
    // The index is set even when the drive is unchanged, which puts the selection back on the
    // current drive.
    listIndex_ = static_cast<int>(it - items_.begin());
    if (drive_ == drive) {
        return;
    }
    drive_ = drive;
    changed(Property::Drive);
    run(Change);
}

void Control::setPath(std::string_view windowsPath) {
    const std::string folder = normalisedFolder(windowsPath);
    // A file list is read again even for the same folder, so it picks up new files, and it runs no
    // Change.
    if (kind_ == ControlKind::FileList) {
        path_ = folder;
        refreshFileEntries();
        changed(Property::Path);
        return;
    }
    // Only the drive letter's case is evened out beforehand; the rest of the path is compared
    // exactly.
    if (folder == path_) {
        return;
    }
    path_ = folder;
    // The lines are rebuilt before Change runs, so the handler sees those of the new folder.
    refreshFolderEntries();
    changed(Property::Path);
    run(Change);
}

void Control::setPattern(std::string_view pattern) {
    pattern_ = pattern;
    if (kind_ == ControlKind::FileList) {
        refreshFileEntries();
    }
    changed(Property::Pattern);
}

std::string Control::FileName() const {
    return Text();
}

void Control::Refresh() {
    // A file list loses its selection here, while a folder list selects its current folder again.
    if (kind_ == ControlKind::FileList) {
        refreshFileEntries();
    } else if (kind_ == ControlKind::FolderList) {
        refreshFolderEntries();
    }
    changed(Property::List);
}

void Control::refreshFileEntries() {
    items_ =
        path_.empty() ? std::vector<std::string>{} : app().fileBrowser().files(path_, pattern_);
    // The old index could now point at a different file.
    listIndex_ = -1;
}

void Control::refreshFolderEntries() {
    folders_.clear();
    items_.clear();
    // Anything shorter than "C:\" has no root to start the chain from, so the list stays empty.
    if (path_.size() < 3) {
        listIndex_ = -1;
        return;
    }
    // The chain: the drive root, then each folder down to the current one.
    std::string chain = path_.substr(0, 3);
    folders_.push_back({chain, chain, 0, true});
    std::size_t start = 3;
    int depth = 1;
    while (start < path_.size()) {
        // The last name has no backslash after it, so find returns npos and the minimum caps it at
        // the path's end. start then passes the end and the loop stops.
        const std::size_t end = std::min(path_.find('\\', start), path_.size());
        const std::string name = path_.substr(start, end - start);
        chain = joinFolder(chain, name);
        folders_.push_back({chain, name, depth++, true});
        start = end + 1;
    }
    // Taken before the subfolders are added, so it is the last link of the chain. For
    // "C:\FS2000\Maps" the lines are the root at depth 0, "FS2000" at 1 and "Maps" at 2; current
    // is 2 and the subfolders get depth 3.
    const int current = static_cast<int>(folders_.size()) - 1;
    for (const auto& name : app().fileBrowser().subfolders(path_)) {
        folders_.push_back({joinFolder(path_, name), name, depth, false});
    }
    // items_ runs parallel to folders_, so ListCount and the selected index fit both.
    for (const auto& entry : folders_) {
        items_.push_back(entry.path);
    }
    listIndex_ = current;
}

// --- focus --------------------------------------------------------------------------------

bool Control::takesFocus() const {
    switch (kind_) {
        case ControlKind::TextBox:
        case ControlKind::CommandButton:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
        case ControlKind::ListBox:
        case ControlKind::DriveList:
        case ControlKind::FolderList:
        case ControlKind::FileList:
            return true;
        default:
            return false;
    }
}

bool Control::effectivelyVisible() const {
    // The walk starts at the control itself and goes outwards, so one hidden frame hides
    // everything nested in it.
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->visible_) {
            return false;
        }
    }
    return true;
}

bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->enabled_) {
            return false;
        }
    }
    return true;
}

bool Control::canTakeFocus() const {
    // The form must be shown as well, so a form that is loaded but hidden cannot hold the focus.
    return takesFocus() && form_.shown() && effectivelyVisible() && effectivelyEnabled();
}

bool Control::isGroupEntry() const {
    // With options A, B and C and B selected, only B is an entry. With none selected, the search
    // below finds nothing and all three are.
    if (kind_ != ControlKind::OptionButton || value_) {
        return true;
    }
    return std::none_of(form_.controls().begin(), form_.controls().end(),
                        [this](const auto& other) {
                            return other->kind_ == ControlKind::OptionButton &&
                                   other->container_ == container_ && other->value_;
                        });
}

bool Control::hasFocus() const {
    return app().focus() == this;
}

void Control::SetFocus() {
    app().setFocus(*this);
}

}  // namespace velkaro::toolkit
