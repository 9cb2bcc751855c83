// The --native switch's take: the mode and its hooks (mode_table.cpp)
// on, WORD's codeword that can give a name again (native/native.S), and
// room in the data area for the code.
#include "memory.h"
#include "mode_table.h"
#include "modes.h"
#include "word_record.h"

extern "C" void code_NATIVE_WORD();

void keep_translator_choices_in_image();

void take_native_switch(const char*) {
    switch_mode_on(MODE_NATIVE);
    record_WORD.codeword = reinterpret_cast<const void*>(code_NATIVE_WORD);
    grow_data_area(kNativeDataAreaSize);
    keep_translator_choices_in_image();  // native_words.cpp
}
