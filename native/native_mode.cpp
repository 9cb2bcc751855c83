// The --native switch's take: the mode and its hooks (mode_table.cpp)
// on (WORD's codeword among them), and room in the data area for the code.
#include "memory.h"
#include "mode_table.h"
#include "modes.h"

void keep_translator_choices_in_image();

void take_native_switch(const char*) {
    switch_mode_on(MODE_NATIVE);
    grow_data_area(kNativeDataAreaSize);
    keep_translator_choices_in_image();  // native_words.cpp
}
