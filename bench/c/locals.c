/* bench/others/locals.fs in C: greatest common divisors and sums of squares. */
#include <stdio.h>
static long gcd(long a, long b) { while (b) { long r = a % b; a = b; b = r; } return a; }
static long norm(long x, long y) { return x * x + y * y; }
int main(void) {
    long sum = 0;
    for (long j = 1; j < 600; ++j)
        for (long i = 1; i < 600; ++i) sum += gcd(i, j) + (norm(i, j) & 1023);
    printf("%ld\n", sum);
    return 0;
}
