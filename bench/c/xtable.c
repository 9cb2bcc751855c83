/* bench/others/xtable.fs in C: operations called through a table of pointers. */
#include <stdio.h>
/* Cycles eight small operations over one accumulator, choosing each by the low three bits of the
   counter. */
static long op0(long n) { return n + 1; }
static long op1(long n) { return n * 2; }
static long op2(long n) { return n - 3; }
static long op3(long n) { return n ^ 5; }
static long op4(long n) { return n + (n >> 1); }
static long op5(long n) { return n & 255; }
static long op6(long n) { return n + 7; }
static long op7(long n) { return n >> 1; }
/* volatile forces the pointer to be loaded from the table at each call, so the calls stay
   indirect. */
static long (*const volatile ops[8])(long) = {op0, op1, op2, op3, op4, op5, op6, op7};
int main(void) {
    long n = 0;
    for (long i = 0; i < 3000000; ++i) n = ops[i & 7](n) & 65535;
    printf("%ld\n", n);
    return 0;
}
