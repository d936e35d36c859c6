/*
 * Runs the import from the command line; the exit code is 0 for success, 1 when the report lists
 * errors or an exception ends the run, and 2 for a wrong number of arguments.
 */
#include "importer/Importer.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: import-art SOURCE_DIR OUTPUT_DIR\n";
        return 2;
    }
    try {
        const auto report = vel::importer::importAll(argv[1], vel::ArtFolder(argv[2]), &std::cout);
        for (const std::string& error : report.errors)
            std::cerr << error << '\n';
        std::cout << "Imported " << report.symbols << " symbols; painted " << report.painted << " pictures\n";
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
