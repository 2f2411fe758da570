#include <exception>
#include <filesystem>
#include <iostream>

#include <QApplication>

#include "platform/RealMachine.h"
#include "program/Program.h"
#include "toolkit/qt/ProgramLook.h"
#include "toolkit/qt/QtMessagePresenter.h"
#include "toolkit/qt/QtView.h"

int main(int argc, char** argv) {
    velkaro::toolkit::qt::prepareProgramLook();
    QApplication qt(argc, argv);
    velkaro::toolkit::qt::applyProgramLook(qt);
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
        presenter.setOwner([&view] { return view.messageOwner(); });
        try {
            program.start();
        } catch (const std::exception& failure) {
            // A fault no handler took while the first form loads ends the program as it
            // would later on.
            std::cerr << "velkaro: " << failure.what() << '\n';
            program.app().endOnUncaughtFailure(failure);
        }
        view.settle();
        if (!program.app().ended()) {
            QApplication::exec();
        }
        // 0 when the person ended the program, 1 when it ended on a failure, so that a
        // launcher or a script can tell.
        return program.app().exitStatus();
    } catch (const std::exception& failure) {
        std::cerr << "velkaro: " << failure.what() << '\n';
        return 1;
    }
}
