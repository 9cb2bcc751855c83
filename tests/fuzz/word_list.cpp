// Reading the word list for the fuzz programs from the binary.
#include "word_list.h"

#include <cstdio>

// WORDS, then "@@", then the built-in words from the chain that starts at
// BUILT-IN.
std::optional<FuzzWords> read_fuzz_words(const RunCommand& command, const std::string& directory, bool hazards) {
    FuzzProgram listing;
    listing.quiet = true;
    listing.stdin_text =
        ": BUILT-INS BUILT-IN @ BEGIN ?DUP WHILE DUP ID. SPACE @ REPEAT ;\n"
        "WORDS .\" @@\" BUILT-INS\nBYE\n";
    write_program_files(directory, listing);
    std::string shell_command = "cd '" + directory + "' && '" + command.binary + "'";
    for (const std::string& name : command.switches) shell_command += " '" + name + "'";
    shell_command += " /f:quiet.fs <stdin.txt";
    std::string output;
    if (FILE* pipe = popen(shell_command.c_str(), "r")) {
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
