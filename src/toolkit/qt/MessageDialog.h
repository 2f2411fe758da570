#pragma once

#include <vector>

#include <QDialog>

#include "toolkit/MessageBox.h"

class QLabel;
class QPushButton;

namespace velkaro::toolkit::qt {

// One of the program's message boxes as a modal window of its own making, laid out as Windows
// lays one out: the critical sign where asked, the lines exactly as given (broken only where
// the text breaks them), plain OK or Yes and No buttons centred below, and a width that holds
// the whole title and the longest line.
class MessageDialog : public QDialog {
  public:
    MessageDialog(const MessageBoxRecord& box, QWidget* parent);

    // The answer of the button pressed: 1 OK, 6 Yes, 7 No. A question closed without an
    // answer counts as No, the cautious one.
    int answer() const { return answer_; }
    // The button that gives this answer, or null.
    QPushButton* button(int answer) const;
    QLabel* textLabel() const { return text_; }
    QLabel* iconLabel() const { return icon_; }

    // The width a title bar needs for the title: the text in a title font somewhat larger than
    // the forms' own, and room for the window's icon and its buttons.
    static int titleRoom(const QString& title);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void addButton(const char* caption, int answer, bool isDefault);
    void fitToContents(const QString& title, const QWidget* parent);

    QLabel* icon_ = nullptr;
    QLabel* text_ = nullptr;
    std::vector<std::pair<QPushButton*, int>> buttons_;
    // Until a button is pressed, the answer of a box closed without one (Escape, the close box).
    int answer_;
};

}  // namespace velkaro::toolkit::qt
