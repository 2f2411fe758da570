#include "toolkit/qt/ControlViews.h"

#include "toolkit/qt/ViewLook.h"

namespace velkaro::toolkit::qt {

// Reads the current value from the control, so calling it twice for one change does no harm.
// applyOwn() and place() are reached only past this null test, which is why the overrides below
// use control_ without a test of their own.
void ControlView::apply(Property property) {
    if (control_ == nullptr) {
        return;
    }
    QWidget* w = widget();
    switch (property) {
        case Property::Enabled:
            w->setEnabled(control_->Enabled());
            break;
        case Property::Visible:
            w->setVisible(control_->Visible());
            break;
        case Property::Geometry:
            // Goes through the virtual place(), so that the buttons can refit their captions to
            // the new width.
            place(control_->geometry());
            break;
        default:
            applyOwn(property);
    }
}

void ControlView::applyAll() {
    if (control_ == nullptr) {
        return;
    }
    // The order matters. Geometry comes first because the buttons break their captions to the
    // widget's width, List comes before ListIndex so that the rows are there before one is chosen,
    // and Visible comes last so that a widget shows only once the rest is set.
    for (const Property property :
         {Property::Geometry, Property::Text, Property::Caption, Property::Locked,
          Property::BackColor, Property::ForeColor, Property::MaxLength, Property::Value,
          Property::List, Property::ListIndex, Property::Drive, Property::Path, Property::Enabled,
          Property::Visible}) {
        apply(property);
    }
}

void ControlView::place(const Geometry& geometry) {
    // The rectangle is relative to the parent widget, so a control inside a frame is placed from
    // the frame's corner, not the window's.
    widget()->setGeometry(pixelRect(geometry));
}

// A design's colour for one role. A text colour holds only while the control is enabled, so
// that a disabled control shows the palette's grey text; a background holds in every state.
void setColour(QWidget* widget, QPalette::ColorRole role, std::uint32_t rgb) {
    // palette() gives a read-only reference, so the change is made in a copy and handed back with
    // setPalette(); the other roles keep their colours.
    QPalette palette = widget->palette();
    const bool text =
        role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
    if (text) {
        palette.setColor(QPalette::Active, role, viewColour(rgb));
        palette.setColor(QPalette::Inactive, role, viewColour(rgb));
    } else {
        // Without a colour group, setColor() writes the active, inactive and disabled groups
        // together.
        palette.setColor(role, viewColour(rgb));
    }
    widget->setPalette(palette);
}

// The person's clicks never move Qt's focus by themselves, because the model decides where
// the focus goes (a leave handler may refuse to let it go).
void prepareWidget(QWidget* widget, const Control& control) {
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setFont(viewFont(control.fontStyle()));
}

}  // namespace velkaro::toolkit::qt
