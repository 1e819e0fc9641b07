/*
 * Hands the arguments after the program name to runStationTool with the standard streams and
 * returns its exit code.
 */
#include "app/station_tool.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return despatchly::app::runStationTool(args, std::cin, std::cout, std::cerr);
}
