/*
 * Forwards the arguments and standard streams to runCli and exits with its result.
 */
#include <iostream>

#include "commands.h"

int main(int argc, char** argv) {
    return nagiro::cli::runCli(argc, argv, std::cout, std::cerr);
}
