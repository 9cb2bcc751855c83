// Reading the word list for the fuzz programs from the binary.
#include "word_list.h"

#include <cstdio>

#include "program_run.h"

// WORDS, then "@@", then the built-in words from the chain that starts at
// BUILT-IN.
std::optional<FuzzWords> read_fuzz_words(const std::string& binary, const std::string& directory, bool hazards) {
    FuzzProgram listing;
    listing.quiet = true;
    listing.stdin_text =
        ": BUILT-INS BUILT-IN @ BEGIN ?DUP WHILE DUP ID. SPACE @ REPEAT ;\n"
        "WORDS .\" @@\" BUILT-INS\nBYE\n";
    write_program_files(directory, listing);
    const std::string command = "cd '" + directory + "' && '" + binary + "' /f:quiet.fs <stdin.txt";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t count;
        while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
        pclose(pipe);
    }
    const std::size_t start = output.find('\n');
    const std::size_t middle = output.find("@@");
    const std::size_t end = output.rfind("\nBYE EXECUTED.");
    if (start == std::string::npos || middle == std::string::npos || end == std::string::npos ||
        !(start < middle && middle < end))
        return std::nullopt;
    return fuzz_words_from(output.substr(start, middle - start), output.substr(middle + 2, end - middle - 2),
                           hazards);
}
