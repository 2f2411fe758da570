#include <exception>
#include <filesystem>
#include <iostream>

#include <QApplication>

#include "common/Program.h"
#include "platform/RealMachine.h"
#include "toolkit/qt/QtMessagePresenter.h"
#include "toolkit/qt/QtView.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setStyle("Fusion");
    // The program decides when it ends: a form hidden for a moment must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        const std::filesystem::path executableFolder =
            QCoreApplication::applicationDirPath().toStdString();
        auto platform = velkaro::platform::makeRealMachinePlatform(executableFolder);
        velkaro::toolkit::qt::QtMessagePresenter presenter;
        velkaro::Program program(*platform, presenter);
        velkaro::toolkit::qt::QtView view(program.app(), program.user());
        view.setEndWhenNoWindowShown(true);
        program.start();
        view.settle();
        if (program.app().ended()) {
            return 0;
        }
        return QApplication::exec();
    } catch (const std::exception& failure) {
        std::cerr << "velkaro: " << failure.what() << '\n';
        return 1;
    }
}
