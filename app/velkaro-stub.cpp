#include <iostream>

// Stands in for the editor when the build leaves out its window: a launcher or a script must
// not take this for a run that ended well.
int main() {
    std::cerr << "velkaro: not run: this build has no window (configured with VELKARO_GUI=OFF); "
                 "configure with -DVELKARO_GUI=ON to build the editor\n";
    return 1;
}
