// The baseline of the calculator's start-up benchmark: a bare C++ program that prints one line.
#include <iostream>

int main()
{
    std::cout << "one line\n";
    return 0;
}
