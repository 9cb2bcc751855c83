// glossary check: the glossary's rows against the words and stack effects
// of the code, so that the documents cannot fall behind a change.
#include <algorithm>
#include <iostream>

#include "code_words.h"
#include "glossary_file.h"
#include "subcommands.h"

namespace glossary {

// Reads the glossary once, then for each section extracts the words of its source afresh and walks
// rows and words in step, by position. Mismatches go through one lambda that prints the place and
// raises the shared count, from which the status comes. An exception from either reader is not
// counted here: it ends the whole check and reaches main.
int check(const std::filesystem::path& root, const std::filesystem::path& glossary) {
    int differences = 0;
    const auto complain = [&](const std::filesystem::path& file, int line, const std::string& what) {
        std::cerr << file.string() << ":" << line << ": " << what << "\n";
        ++differences;
    };
    for (const Section& section : read_glossary(glossary)) {
        const std::vector<Word> words = words_of(root, section.source, section.mode);
        const std::size_t common = std::min(words.size(), section.rows.size());
        for (std::size_t i = 0; i < common; ++i) {
            const Row& row = section.rows[i];
            if (row.name != words[i].name) {
                // Rows pair with words by index alone, so after one wrong name the later pairs
                // would mismatch too; the rest of the section is not compared.
                complain(glossary, row.line, "`" + row.name + "` where " + section.source + " defines `" +
                                                 words[i].name + "` next");
                break;
            }
            if (row.effect != words[i].effect)
                complain(glossary, row.line, row.name + " is " + words[i].effect + " in " + section.source);
        }
        if (section.rows.size() > words.size())
            complain(glossary, section.rows[words.size()].line, "more rows than " + section.source + " has words");
        // With 5 rows and 7 words, the loop compares 5 pairs and this names words[5], the first
        // word past the table's end.
        if (section.rows.size() < words.size())
            complain(glossary, section.line,
                     "no row for `" + words[section.rows.size()].name + "` of " + section.source +
                         " (tools/glossary rows prints the rows)");
    }
    return differences == 0 ? 0 : 1;
}

}  // namespace glossary
