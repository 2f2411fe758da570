/*
 * Passes the command-line paths, without the program's own name, to the scenario runner; no path
 * exits with 2.
 */
#include <iostream>
#include <string>
#include <vector>

#include "scenario/ScenarioRunner.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: velkaro-scenario FILE...\n";
        return 2;
    }
    const std::vector<std::string> files(argv + 1, argv + argc);
    return velkaro::scenario::runScenarioFiles(files, std::cout);
}
