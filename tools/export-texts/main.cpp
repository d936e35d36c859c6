// Prints one language's table as JSON, for translators and for the voice generator.
#include "framework/langV2/LangController.h"

#include <iostream>

int main(int argc, char** argv)
{
    const vel::ClassRef table = argc == 2 ? vel::ClassRef::find(std::string("QB.langs::") + argv[1]) : vel::ClassRef();
    if (!table) {
        std::cerr << "usage: export-texts LANGUAGE (such as English or German)\n";
        return EXIT_FAILURE;
    }
    vel::LangController::setLang({.lang = table});
    std::cout << vel::LangController::asJSON() << '\n';
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
