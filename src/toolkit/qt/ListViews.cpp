#include "toolkit/qt/ListViews.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include "toolkit/ListLines.h"
#include "toolkit/qt/Icons.h"
#include "toolkit/qt/ProgramLook.h"
#include "toolkit/qt/ViewLook.h"

namespace velkaro::toolkit::qt {

namespace {

// Draws every line of a list at one fixed height, whatever its font or icon would ask for.
class FixedHeightLines : public QStyledItemDelegate {
  public:
    FixedHeightLines(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

  private:
    int height_;
};

// A list whose selection only the model changes: a press on a line is handed on as the
// toolkit's selection (the window hands on the keys), and the model's ListIndex change marks
// the line.
class LinesView : public QListWidget, public ControlView {
  public:
    LinesView(Control& control, QWidget* parent, UserInput& input)
        : QListWidget(parent), ControlView(control, input) {
        setFocusPolicy(Qt::NoFocus);
        setFont(viewFont(control.fontStyle()));
        setSelectionMode(QAbstractItemView::SingleSelection);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The lines are as high as the model reckons them, so the keys page by what shows.
        setUniformItemSizes(true);
        setItemDelegate(new FixedHeightLines(lineHeightPixels(), this));
    }
    QWidget* widget() override { return this; }
    int lineHeightPixels() const { return pixels(lineHeight(*control_)); }

  protected:
    void applyOwn(Property property) override {
        switch (property) {
            case Property::List:
            case Property::Path:
            case Property::Pattern:
                fill();
                markSelection();
                break;
            case Property::ListIndex:
                markSelection();
                break;
            case Property::BackColor: {
                QPalette p = palette();
                p.setColor(QPalette::Base, viewColour(control_->BackColor()));
                setPalette(p);
                break;
            }
            default:
                break;
        }
    }
    virtual void fill() {
        clear();
        for (int i = 0; i < control_->ListCount(); ++i) {
            addItem(viewText(control_->List(i)));
        }
    }
    void markSelection() {
        const int index = control_->ListIndex();
        if (index >= 0 && index < count()) {
            setCurrentRow(index);
            scrollToItem(item(index));
        } else {
            setCurrentRow(-1);
            clearSelection();
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        const int row = indexAt(event->pos()).row();
        if (control_ != nullptr && event->button() == Qt::LeftButton && row >= 0) {
            input_.selected(*control_, row);
        }
    }
    // With no line selected the focus mark stands where the first line is, as on Windows, so
    // that an empty list shows the focus as well.
    void paintEvent(QPaintEvent* event) override {
        QListWidget::paintEvent(event);
        if (hasFocus() && currentRow() < 0) {
            QPainter painter(viewport());
            paintFocusRectangle(painter, QRect(0, 0, viewport()->width(), lineHeightPixels()),
                                palette().color(QPalette::Base));
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QListWidget::focusOutEvent(event);
        viewport()->update();
    }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const int row = indexAt(event->pos()).row();
        if (control_ != nullptr && event->button() == Qt::LeftButton && row >= 0) {
            doubleClicked(row);
        }
    }
    virtual void doubleClicked(int) {}
};

// The folder list shows each entry by its name, indented by its depth, with an open folder
// for the chain down to the current folder; a double click opens a folder.
class FolderLinesView : public LinesView {
  public:
    FolderLinesView(Control& control, QWidget* parent, UserInput& input)
        : LinesView(control, parent, input) {
        setIconSize(QSize(FolderIconPixels, FolderIconPixels));
    }

  protected:
    void fill() override {
        clear();
        const QIcon open = folderIcon(true, FolderIconPixels);
        const QIcon closed = folderIcon(false, FolderIconPixels);
        for (const FolderEntry& entry : control_->folderEntries()) {
            auto* line = new QListWidgetItem(entry.open ? open : closed, viewText(entry.name));
            line->setData(Qt::UserRole, entry.depth);
            addItem(line);
        }
        applyIndentation();
    }
    void doubleClicked(int row) override { input_.opened(*control_, row); }

  private:
    void applyIndentation() {
        // Qt lists have no per-line indent; leading blanks of a fixed width do the job.
        const int blank = fontMetrics().horizontalAdvance(' ');
        const int step = blank > 0 ? 12 / blank + 1 : 3;
        for (int i = 0; i < count(); ++i) {
            QListWidgetItem* line = item(i);
            const int depth = line->data(Qt::UserRole).toInt();
            line->setText(QString(depth * step, ' ') + line->text());
        }
    }
};

class DriveView : public QComboBox, public ControlView {
  public:
    DriveView(Control& control, QWidget* parent, UserInput& input)
        : QComboBox(parent), ControlView(control, input) {
        setFocusPolicy(Qt::NoFocus);
        setFont(viewFont(control.fontStyle()));
        connect(this, &QComboBox::activated, this, [this](int index) {
            if (control_ != nullptr && index >= 0 && index < control_->ListCount()) {
                input_.driveChosen(*control_, control_->List(index));
            }
        });
    }
    QWidget* widget() override { return this; }

  protected:
    void applyOwn(Property property) override {
        switch (property) {
            case Property::List: {
                clear();
                for (int i = 0; i < control_->ListCount(); ++i) {
                    // Drives show in lower case, as Windows lists them.
                    addItem(viewText(control_->List(i)).toLower());
                }
                setCurrentIndex(control_->ListIndex());
                break;
            }
            case Property::Drive:
            case Property::ListIndex:
                setCurrentIndex(control_->ListIndex());
                break;
            default:
                break;
        }
    }
};

}  // namespace

ControlView* makeListView(Control& control, QWidget* parent, UserInput& input) {
    return new LinesView(control, parent, input);
}

ControlView* makeFolderListView(Control& control, QWidget* parent, UserInput& input) {
    return new FolderLinesView(control, parent, input);
}

ControlView* makeDriveListView(Control& control, QWidget* parent, UserInput& input) {
    return new DriveView(control, parent, input);
}

}  // namespace velkaro::toolkit::qt
