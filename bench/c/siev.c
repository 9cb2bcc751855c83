/* gforth's siev.fs in C: the byte sieve of 8,190 flags, 1,000 times. */
#include <stdio.h>
#include <string.h>
static char flags[8190];
static long primes(void) {
    long count = 0;
    memset(flags, 1, sizeof flags);
    for (long i = 0; i < 8190; ++i)
        if (flags[i]) {
            long prime = i + i + 3;
            for (long k = i + prime; k < 8190; k += prime) flags[k] = 0;
            ++count;
        }
    return count;
}
int main(void) {
    long n = 0;
    for (int k = 0; k < 1000; ++k) n = primes();
    printf("%ld\n", n);
    return 0;
}
