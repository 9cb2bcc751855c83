/* bench/others/collatz.fs in C: the longest Collatz chain below 100,000. */
#include <stdio.h>
static long steps;
static void chain(long n) {
    steps = 0;
    while (n != 1) { n = (n & 1) ? 3 * n + 1 : n >> 1; ++steps; }
}
int main(void) {
    long best = 0;
    for (long i = 1; i < 100000; ++i) { chain(i); if (steps > best) best = steps; }
    printf("%ld\n", best);
    return 0;
}
