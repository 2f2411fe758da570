#include "toolkit/qt/MessageDialog.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "toolkit/qt/Icons.h"
#include "toolkit/qt/ProgramLook.h"
#include "toolkit/qt/ViewLook.h"
#include "toolkit/qt/WindowPlacement.h"

namespace velkaro::toolkit::qt {

namespace {

// Windows' message box measures at 96 dots per inch.
constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int ButtonGap = 6;
// The window's icon, minimise, maximise and close buttons and the gaps round the title.
constexpr int TitleBarFurniture = 130;
// The window frame's borders, which the screen must hold as well.
constexpr int FrameAllowance = 16;

}  // namespace

MessageDialog::MessageDialog(const MessageBoxRecord& box, QWidget* parent)
    : QDialog(parent), answer_(box.buttons == MessageButtons::YesNo ? mb::No : mb::OK) {
    setWindowModality(Qt::ApplicationModal);
    // A box of fixed size: no maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The program's own colours and the forms' font, whatever the application was given.
    setPalette(programPalette());
    setFont(viewFont({}));
    const QString title = titleBarText(box.title);
    setWindowTitle(title);
    // A box without a title is named by its first line.
    setAccessibleName(box.title.empty() && !box.lines.empty() ? viewText(box.lines.front())
                                                              : viewText(box.title));

    QStringList lines;
    for (const std::string& line : box.lines) {
        lines.push_back(viewText(line));
    }
    text_ = new QLabel(lines.join('\n'), this);
    text_->setObjectName("MessageText");
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(false);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* message = new QHBoxLayout;
    message->setSpacing(Margin);
    if (box.icon == MessageIcon::Critical) {
        icon_ = new QLabel(this);
        icon_->setObjectName("MessageIcon");
        icon_->setPixmap(criticalPixmap(IconSize, devicePixelRatioF()));
        icon_->setFixedSize(IconSize, IconSize);
        message->addWidget(icon_, 0, Qt::AlignTop);
    }
    message->addWidget(text_, 1);

    auto* row = new QHBoxLayout;
    row->setSpacing(ButtonGap);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Margin + 4);
    layout->addLayout(message);
    layout->addLayout(row);
    if (box.buttons == MessageButtons::YesNo) {
        addButton("Yes", mb::Yes, !box.noIsDefault);
        addButton("No", mb::No, box.noIsDefault);
    } else {
        addButton("OK", mb::OK, true);
    }
    for (const auto& [button, answer] : buttons_) {
        row->addWidget(button);
    }
    row->addStretch(1);
    fitToContents(title, parent);
    // Placed before it is shown, the box keeps this place: Qt moves only a box never placed.
    const bool overParent = parent != nullptr && parent->isVisible();
    placeCentred(*this, overParent ? parent->frameGeometry() : QRect(), frameMarginsLike(parent));
}

void MessageDialog::showEvent(QShowEvent* event) {
    // The screen it opens on may draw at another ratio than the one it was made for.
    if (icon_ != nullptr && icon_->pixmap().devicePixelRatio() != devicePixelRatioF()) {
        icon_->setPixmap(criticalPixmap(IconSize, devicePixelRatioF()));
    }
    QDialog::showEvent(event);
}

void MessageDialog::addButton(const char* caption, int answer, bool isDefault) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QString::fromLatin1(caption) + "Button");
    button->setFixedSize(ButtonWidth, ButtonHeight);
    // Enter presses the button that has the focus; the box opens with it on the default one.
    button->setAutoDefault(true);
    button->setDefault(isDefault);
    if (isDefault) {
        button->setFocus(Qt::OtherFocusReason);
    }
    connect(button, &QPushButton::clicked, this, [this, answer] {
        answer_ = answer;
        accept();
    });
    buttons_.emplace_back(button, answer);
}

QPushButton* MessageDialog::button(int answer) const {
    for (const auto& [button, given] : buttons_) {
        if (given == answer) {
            return button;
        }
    }
    return nullptr;
}

int MessageDialog::titleRoom(const QString& title) {
    QFont titleFont = viewFont({});
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(title) + TitleBarFurniture;
}

void MessageDialog::fitToContents(const QString& title, const QWidget* parent) {
    layout()->activate();
    QSize size = sizeHint();
    size.setWidth(std::max(size.width(), titleRoom(title)));
    const QRect screen = availableScreenArea(parent != nullptr ? parent->frameGeometry() : QRect());
    const int room = screen.width() - FrameAllowance;
    if (size.width() > room) {
        // A line wider than the screen is the one case where the box breaks lines itself.
        const int textRoom = room - 2 * Margin - (icon_ != nullptr ? IconSize + Margin : 0);
        text_->setText(linesWithin(text_->text(), text_->fontMetrics(), textRoom));
        layout()->activate();
        size = QSize(std::min(room, std::max(sizeHint().width(), titleRoom(title))),
                     sizeHint().height());
    }
    setFixedSize(size);
}

}  // namespace velkaro::toolkit::qt
