/* bench/others/case.fs in C: a byte-coded stack machine run with switch. */
#include <stdio.h>
/* Feeds one accumulator through the program bytes, pass after pass; the zero byte ends a pass, so
   0 cannot be an opcode. */
static const unsigned char program[] = {1, 2, 3, 1, 4, 2, 5, 6, 1, 3, 7, 0};
static long step(long acc, int op) {
    switch (op) {
    case 1: return acc + 3;
    case 2: return acc * 2;
    case 3: return acc - 1;
    case 4: return acc ^ 5;
    case 5: return acc + (acc >> 1);
    case 6: return acc & 255;
    case 7: return acc >> 1;
    }
    return acc;
}
/* Starting from 0, one pass goes 3, 6, 5, 8, 13, 26, 39, 39, 42, 41, 20. */
static long run(long acc) { for (const unsigned char* p = program; *p; ++p) acc = step(acc, *p); return acc; }
int main(void) {
    long acc = 0;
    for (long i = 0; i < 500000; ++i) acc = run(acc + i) & 65535;
    printf("%ld\n", acc);
    return 0;
}
