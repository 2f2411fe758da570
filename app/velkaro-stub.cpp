#include <cstdio>

int main() {
    std::puts("velkaro: built without the Qt window (VELKARO_GUI=OFF)");
    return 0;
}
