// A second process for the single-instance tests. Claims the lock in the folder given
// as its one argument and prints the outcome on a line: "acquired", "running" or
// "unavailable". Holding the lock, it waits until its standard input closes.
#include "platform/single_instance.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    poteden::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    const auto claim = instance.claim();
    using Claim = poteden::SingleInstance::Claim;
    std::puts(claim == Claim::Acquired ? "acquired" : claim == Claim::AlreadyRunning ? "running" : "unavailable");
    std::fflush(stdout);
    if (claim == Claim::Acquired)
        while (std::getchar() != EOF) {
        }
    return 0;
}
