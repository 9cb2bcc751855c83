/* bench/others/catch.fs in C: a refused number taken back with setjmp and longjmp. */
#include <setjmp.h>
#include <stdio.h>
static jmp_buf frame;
static long __attribute__((noinline)) check(long n) { if (n % 7 == 0) longjmp(frame, 7); return n * 2; }
static long safe(long n) {
    volatile long result = 0;
    if (setjmp(frame) == 0) result = check(n);
    return result;
}
int main(void) {
    long sum = 0;
    for (long i = 0; i < 2000000; ++i) sum = (sum + safe(i)) & 16777215;
    printf("%ld\n", sum);
    return 0;
}
