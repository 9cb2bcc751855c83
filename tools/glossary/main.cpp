// The glossary's checker and helper, for docs/glossary.md (its layout is
// described in glossary_file.h, where stack effects come from in
// code_words.h):
//
//   glossary check ROOT GLOSSARY  every section lists its source's words in
//                                 their order with the stack effects their
//                                 comments give; the differences are
//                                 reported and the status is 1
//   glossary names GLOSSARY [SWITCH...]
//                                 the visible names of the sections of no
//                                 switch and of those switches, one a line,
//                                 for comparison with WORDS
//   glossary rows ROOT SOURCE [MODE_X]
//                                 table rows for the words of SOURCE, with
//                                 what the code's comments say of them: the
//                                 start of a new section
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "subcommands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "check") return glossary::check(args[1], args[2]);
        if (args.size() >= 2 && args[0] == "names") return glossary::names(args[1], {args.begin() + 2, args.end()});
        if ((args.size() == 3 || args.size() == 4) && args[0] == "rows")
            return glossary::rows(args[1], args[2], args.size() == 4 ? args[3] : "");
    } catch (const std::exception& error) {
        std::cerr << "glossary: " << error.what() << "\n";
        return 1;
    }
    std::cerr << "usage: glossary check ROOT GLOSSARY | names GLOSSARY [SWITCH...] | rows ROOT SOURCE [MODE_X]\n";
    return 2;
}
