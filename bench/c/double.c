/* bench/others/double.fs in C: sums of squares in 64 bits, scaled, compared and divided. */
#include <stdio.h>
#include <stdint.h>
/* Each pass leaves a sum of squares in total, scales it by 6/7, then feeds it to a running maximum
   and two divisions. */
static int64_t total, best;
static void squares(long n) { total = 0; for (long i = 0; i < n; ++i) total += (int64_t)i * i; }
static int64_t scaled(int64_t d) { d += d; return d * 3 / 7; }
static long divided(int64_t d) { return (long)((uint64_t)d / 1000u) + (long)(d / -999); }
int main(void) {
    long n = 0;
    best = 0;
    for (long i = 0; i < 6000; ++i) {
        squares(1000 + (i & 7));
        int64_t d = scaled(total);
        if (!(d < best)) best = d;
        int64_t s = 1 + d + 5 + 1;
        /* s is d + 7, so same is 1 exactly when d equals best, ties included. */
        long same = s - 7 == best;
        n += divided(s) + same;
    }
    printf("%ld %lld\n", n, (long long)best);
    return 0;
}
