// Reading the word list for the fuzz programs from the binary, and sorting
// it by what the programs may do with each word.
#include "word_list.h"

#include <cstdio>

#include <algorithm>
#include <set>
#include <sstream>

#include "word_classes.h"

// WORDS, then "@@", then the built-in words from the chain that starts at
// BUILT-IN. The standard mode prints " ok" after each line and nothing
// for BYE, so there the lists are framed by marks of their own.
std::optional<FuzzWords> read_fuzz_words(const RunCommand& command, const std::string& directory, bool hazards) {
    const bool standard =
        std::find(command.switches.begin(), command.switches.end(), "--standard") != command.switches.end();
    FuzzProgram listing;
    listing.quiet = true;
    listing.stdin_text =
        standard ? ": (FUZZ-BUILT-INS) BUILT-IN @ BEGIN ?DUP WHILE DUP ID. SPACE @ REPEAT ;\n"
                   ".( @@1) WORDS .( @@2) (FUZZ-BUILT-INS) .( @@3)\nBYE\n"
                 : ": BUILT-INS BUILT-IN @ BEGIN ?DUP WHILE DUP ID. SPACE @ REPEAT ;\n"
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
    const std::string start_mark = standard ? "@@1" : "\n";
    const std::string middle_mark = standard ? "@@2" : "@@";
    const std::size_t start = output.find(start_mark);
    const std::size_t middle = output.find(middle_mark);
    const std::size_t end = standard ? output.find("@@3") : output.rfind("\nBYE EXECUTED.");
    if (start == std::string::npos || middle == std::string::npos || end == std::string::npos ||
        !(start < middle && middle < end))
        return std::nullopt;
    // The default listing keeps the line end before WORDS, as it always has.
    const std::size_t words_from = standard ? start + start_mark.size() : start;
    const std::size_t built_in_from = middle + middle_mark.size();
    return fuzz_words_from(output.substr(words_from, middle - words_from),
                           output.substr(built_in_from, end - built_in_from), hazards, standard);
}

FuzzWords fuzz_words_from(const std::string& words_output, const std::string& built_in, bool hazards,
                          bool standard) {
    std::set<std::string> built_in_names;
    std::istringstream built_in_stream(built_in);
    for (std::string word; built_in_stream >> word;) built_in_names.insert(word);

    FuzzWords words;
    words.hazards = hazards;
    words.standard = standard;
    std::set<std::string> seen;
    std::istringstream stream(words_output);
    for (std::string word; stream >> word;) {
        if (!seen.insert(word).second) continue;
        words.nameable.push_back(word);
        if (!built_in_names.count(word)) words.forgettable.push_back(word);
        if (kCompileOnly.count(word) || (standard && kStandardCompileOnly.count(word))) {
            words.compilable.push_back(word);
        } else if (!kNeverRun.count(word) && (hazards || !kPhraseOnly.count(word)) &&
                   !(standard && standard_never_run(word))) {
            words.runnable.push_back(word);
        }
    }
    return words;
}
