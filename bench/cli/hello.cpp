// The yardstick for nrf2401's start-up: the smallest C++ program that
// prints through iostream, built with the same compiler, flags and runtime.
#include <iostream>

int main() {
    std::cout << "hello, world\n";
    return 0;
}
