// A yardstick for the start-up figures: a program that only links the toolkit's
// widget library and prints the wall clock, in nanoseconds, as main starts.
// Its exec-to-main time shows how fast this machine loads the toolkit today.

#include <QApplication>
#include <cstdio>
#include <ctime>

int main() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    std::fprintf(stderr, "main %lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    // A use of the widget library keeps it (and what it needs) linked.
    return QApplication::staticMetaObject.className() == nullptr;
}
