// The headers the translator knows, kept from one translation to the next
// so that each one costs what its definition is worth, not a walk of the
// whole dictionary. (The standard mode's name search keeps an index of
// its own, standard/name_index.cpp: that one hashes names, this one finds
// a word and its body's end by CFA.)
#pragma once

#include <vector>

#include "word_record.h"

struct IndexedHeader {
    Cell header;
    Cell link;  // as it was when indexed: another one means another header
    Cell cfa;
};

// The headers reachable from LATEST, oldest (lowest) first, brought up to
// date: the headers made since the last call are added, forgotten ones
// (FORGET, a MARKER, a store into LATEST) dropped.
const std::vector<IndexedHeader>& indexed_headers();
