/*
 * Hands the command line and standard streams to sim::RunSim, returning its result.
 */
#include <iostream>

#include "corvanta-sim/SimCli.hpp"

int main(int argc, char** argv) { return sim::RunSim(argc, argv, std::cout, std::cerr); }
