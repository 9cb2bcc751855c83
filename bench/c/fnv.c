/* bench/others/fnv.fs in C: FNV-1a hashes and memcmp()-style compares. */
#include <stdio.h>
#include <string.h>
/* Hashes overlapping 64-byte windows of a repeating text, then compares 32-byte stretches of it. */
static unsigned char text[8192];
static unsigned fnv(const unsigned char* p, int n) {
    unsigned h = 2166136261u;
    for (int i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
    return h;
}
static int compare(const unsigned char* a, const unsigned char* b, int n) {
    for (int i = 0; i < n; ++i) if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}
int main(void) {
    for (int i = 0; i < 8192; ++i) text[i] = (unsigned char)((i * 7 + 13) % 26 + 'a');
    unsigned h = 0; long matches = 0;
    for (int k = 0; k < 21; ++k) {
        unsigned x = 0;
        for (int i = 0; i < 4000; ++i) x ^= fnv(text + i, 64);
        /* x is the same each round, so the odd number of rounds leaves h equal to x. */
        h ^= x;
        /* The text repeats every 26 bytes: offsets 0 and 26 match, 13 and 39 differ, giving 2,000
           matches a round. */
        for (int i = 0; i < 4000; ++i) matches += compare(text + i, text + i + (i & 3) * 13, 32) == 0;
    }
    printf("%u %ld\n", h, matches);
    return 0;
}
