#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro::toolkit {

class Form;
class Application;

enum class ControlKind {
    TextBox,
    Label,
    CommandButton,
    OptionButton,
    CheckBox,
    ListBox,
    Frame,
    Line,
    Picture,
    DriveList,
    FolderList,
    FileList,
};

const char* kindName(ControlKind kind);

// What changed on a control, so that a view can mirror it.
enum class Property {
    Text,
    Caption,
    Enabled,
    Visible,
    Locked,
    BackColor,
    ForeColor,
    MaxLength,
    Geometry,
    Value,
    List,
    ListIndex,
    Drive,
    Path,
    Pattern,
};

// The forms are designed in twips; at 96 dots per inch a pixel is 15 twips.
inline constexpr int TwipsPerPixel = 15;

// Positions and sizes in twips, relative to the container.
struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct FontStyle {
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

enum class Alignment { Left, Center, Right };

inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Grey = 0xC0C0C0;
inline constexpr std::uint32_t LightGrey = 0xE0E0E0;
inline constexpr std::uint32_t ButtonFace = 0xF0F0F0;
inline constexpr std::uint32_t Black = 0x000000;

// One line of a folder list: the chain of open folders from the drive root down to the current
// folder, then the current folder's subfolders.
struct FolderEntry {
    std::string path;   // full Windows path ("C:\", "C:\FS2000")
    std::string name;   // what the line shows ("C:\", "FS2000")
    int depth = 0;      // indentation level
    bool open = false;  // part of the chain down to the current folder
};

// A control of a form. One type serves every kind; each kind uses the properties that apply to
// it. Changes made by code run the same handlers as the user's change, before they return.
class Control {
  public:
    Control(Form& form, ControlKind kind, std::string name);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    Application& app() const;
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }

    // --- design: set while the form's controls are laid out ------------------------------
    Control& at(int left, int top, int width, int height);
    Control& in(Control& frame);
    Control& tab(int index);
    Control& font(double points, bool bold = false, bool italic = false);
    Control& align(Alignment alignment);
    Control& wrap(bool wraps = true);
    Control& max(int length);
    Control& caption(std::string_view text);
    Control& style(std::string_view name);  // a view hint: "square", "picture:NAME", "noframe"

    Control* container() const { return container_; }
    int tabIndex() const { return tabIndex_; }
    const FontStyle& fontStyle() const { return font_; }
    Alignment alignment() const { return alignment_; }
    bool wordWrap() const { return wordWrap_; }
    const std::string& styleHint() const { return style_; }
    const Geometry& geometry() const { return geometry_; }

    // --- properties --------------------------------------------------------------------
    // Text box: its text. List box, file list: the selected line ("" for none). Drive list:
    // the drive. Folder list: the current folder. Other kinds: the caption.
    std::string Text() const;
    // Text box: cut to the maximum length; runs Change when the text differs. Other kinds set
    // what Text() reads where that makes sense (the caption of a label).
    void setText(std::string_view text);

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string_view text);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Locked() const { return locked_; }
    void setLocked(bool locked);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t colour);
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t colour);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);

    int Left() const { return geometry_.left; }
    int Top() const { return geometry_.top; }
    int Width() const { return geometry_.width; }
    int Height() const { return geometry_.height; }
    void setTop(int twips);
    void setHeight(int twips);
    void setLeft(int twips);
    void setWidth(int twips);

    // Option button, check box. Selecting an option deselects the others of its frame (or of
    // the form) and runs its Click; changing a check box's value runs its Click.
    bool Value() const { return value_; }
    void setValue(bool value);

    // List box, file list, folder list, drive list: the lines and the selected one (-1 none).
    int ListCount() const { return static_cast<int>(items_.size()); }
    std::string List(int index) const;
    int ListIndex() const { return listIndex_; }
    // Runs Click (list box, file list, folder list) or Change (drive list).
    void setListIndex(int index);
    void AddItem(std::string_view item, int index = -1);
    void RemoveItem(int index);
    void Clear();

    // Drive list: "C:". Setting it from a text that begins with a letter and a colon runs Change.
    const std::string& Drive() const { return drive_; }
    void setDrive(std::string_view text);
    // Whether the drive list offers the drive a text begins with ("d:" or "D:\...").
    bool offersDrive(std::string_view text) const;

    // Folder list: the current folder; file list: the folder listed. Setting a new folder
    // refreshes the lines; for a folder list it runs Change.
    const std::string& Path() const { return path_; }
    void setPath(std::string_view windowsPath);
    const std::vector<FolderEntry>& folderEntries() const { return folders_; }

    // File list: the pattern and the selected file's name.
    const std::string& Pattern() const { return pattern_; }
    void setPattern(std::string_view pattern);
    std::string FileName() const;
    void Refresh();

    // Moves the application's focus here (runs the leave handler of the control that loses
    // it). Does nothing when the control cannot take the focus.
    void SetFocus();
    bool canTakeFocus() const;
    // Where the focus enters an option group: the selected option, or any option of a group with
    // none selected. Every other control is its own entry.
    bool isGroupEntry() const;
    bool takesFocus() const;  // by kind
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;
    bool hasFocus() const;

    // Event handlers; empty when the form has none.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> Change;
    std::function<void()> LostFocus;

  private:
    void changed(Property property);
    void run(const std::function<void()>& handler);
    void refreshFolderEntries();
    void refreshFileEntries();

    Form& form_;
    ControlKind kind_;
    std::string name_;
    Control* container_ = nullptr;
    int tabIndex_ = -1;
    FontStyle font_;
    Alignment alignment_ = Alignment::Left;
    bool wordWrap_ = false;
    std::string style_;
    Geometry geometry_;

    std::string text_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    bool locked_ = false;
    std::uint32_t backColor_ = White;
    std::uint32_t foreColor_ = Black;
    int maxLength_ = 0;
    bool value_ = false;
    std::vector<std::string> items_;
    int listIndex_ = -1;
    std::string drive_;
    std::string path_;
    std::string pattern_ = "*.*";
    std::vector<FolderEntry> folders_;
};

}  // namespace velkaro::toolkit
