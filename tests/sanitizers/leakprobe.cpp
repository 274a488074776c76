// Leaks one block on purpose. Under AddressSanitizer the leak check must report it and fail
// the run: this is how the sanitizer build shows that a leak anywhere fails the suite.
#include <cstdlib>

namespace {
void *volatile leaked = nullptr;
}

int main()
{
    leaked = std::malloc(64);
    leaked = nullptr;
    return 0;
}
