/*
 * Holds a form's controls and named variable readers, and passes showing, hiding and unloading to
 * the application by name. Controls are created and owned here, and both name lookup and tab order
 * work from that one list. Changes to the caption or size are stored first and then announced
 * through the application.
 */
#include "toolkit/Form.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/Application.h"

namespace velkaro::toolkit {

std::string flagText(bool value) {
    return value ? "True" : "False";
}

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {}

Form::~Form() = default;

void Form::setCaption(std::string_view caption) {
    caption_ = caption;
    app_.notifyForm(*this);
}

void Form::setSize(int width, int height) {
    width_ = width;
    height_ = height;
    app_.notifyForm(*this);
}

Control& Form::add(ControlKind kind, std::string name, std::string_view caption) {
    // The check comes before anything is added, so a duplicate name leaves the form unchanged.
    if (find(name) != nullptr) {
        throw std::logic_error(name_ + ": two controls named " + name);
    }
    // Each control has its own allocation, so references to it and container pointers stay valid
    // when the vector grows.
    controls_.push_back(std::make_unique<Control>(*this, kind, std::move(name)));
    Control& control = *controls_.back();
    control.caption(caption);
    return control;
}

Control* Form::find(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

Control& Form::control(std::string_view name) const {
    if (Control* control = find(name)) {
        return *control;
    }
    throw std::out_of_range(name_ + " has no control " + std::string(name));
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order;
    for (const auto& control : controls_) {
        if (control->takesFocus()) {
            order.push_back(control.get());
        }
    }
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        // A control without a tab index counts as 1048576 and so comes after the usual indexes.
        // The stable sort keeps equal ones in the order they were added.
        const int ta = a->tabIndex() < 0 ? 1 << 20 : a->tabIndex();
        const int tb = b->tabIndex() < 0 ? 1 << 20 : b->tabIndex();
        return ta < tb;
    });
    return order;
}

void Form::exposeVariable(std::string name, std::function<std::string()> reader) {
    // Exposing a name again replaces its reader.
    variables_[std::move(name)] = std::move(reader);
}

std::optional<std::string> Form::variable(std::string_view name) const {
    const auto it = variables_.find(name);
    if (it == variables_.end()) {
        return std::nullopt;
    }
    // The reader runs on each query, so the value is current and whatever it captured must still
    // exist.
    return it->second();
}

void Form::Show() {
    app_.show(name_);
}
void Form::Hide() {
    app_.hide(name_);
}
void Form::Unload() {
    app_.unload(name_);
}

}  // namespace velkaro::toolkit
