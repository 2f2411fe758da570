#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Control.h"

namespace velkaro::toolkit {

class Application;

// A form: one instance per name, made by the application when it is first referred to. The
// derived class lays out its controls in its constructor and wires their handlers.
class Form {
  public:
    Form(Application& app, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return app_; }
    const std::string& name() const { return name_; }

    // Runs once when the form is loaded, while it is still hidden.
    virtual void Form_Load() {}
    // Runs when the form is unloaded, by code or by its close box.
    virtual void Form_Unload() {}
    // Runs each time the form is shown, also when it was shown already and is only brought
    // forward; after Form_Load on a first showing.
    virtual void Form_Activate() {}

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string_view caption);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The client area in twips.
    void setSize(int width, int height);

    // The control of that name; a missing name is a programming error (std::out_of_range).
    Control& control(std::string_view name) const;
    Control& operator[](std::string_view name) const { return control(name); }
    Control* find(std::string_view name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // Controls that can be in the tab order, by tab index.
    std::vector<Control*> tabOrder() const;

    // Form-level variables that scenarios may read ("LatChanged" as "True").
    std::optional<std::string> variable(std::string_view name) const;

    // Conveniences that go through the application.
    void Show();
    void Hide();
    void Unload();
    bool shown() const { return shown_; }

  protected:
    Control& add(ControlKind kind, std::string name, std::string_view caption = {});
    Control& textBox(std::string name) { return add(ControlKind::TextBox, std::move(name)); }
    Control& label(std::string name, std::string_view caption) {
        return add(ControlKind::Label, std::move(name), caption);
    }
    Control& button(std::string name, std::string_view caption) {
        return add(ControlKind::CommandButton, std::move(name), caption);
    }
    Control& option(std::string name, std::string_view caption) {
        return add(ControlKind::OptionButton, std::move(name), caption);
    }
    Control& checkBox(std::string name, std::string_view caption) {
        return add(ControlKind::CheckBox, std::move(name), caption);
    }
    Control& listBox(std::string name) { return add(ControlKind::ListBox, std::move(name)); }
    Control& frame(std::string name, std::string_view caption = {}) {
        return add(ControlKind::Frame, std::move(name), caption);
    }
    Control& line(std::string name) { return add(ControlKind::Line, std::move(name)); }
    Control& picture(std::string name, std::string_view drawing) {
        return add(ControlKind::Picture, std::move(name), drawing);
    }
    void exposeVariable(std::string name, std::function<std::string()> reader);

  private:
    friend class Application;
    Application& app_;
    std::string name_;
    std::string caption_;
    int width_ = 4800;
    int height_ = 3600;
    bool shown_ = false;
    bool hideRequestedDuringLoad_ = false;
    Control* lastFocused_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, std::function<std::string()>, std::less<>> variables_;
};

std::string flagText(bool value);  // "True" / "False"

}  // namespace velkaro::toolkit
