/* gforth's fib.fs in C: 34 fib, where n fib is fib(n+1). */
#include <stdio.h>
static long fib(long n) { return n < 2 ? 1 : fib(n - 1) + fib(n - 2); }
int main(int argc, char** argv) { (void)argv; printf("%ld\n", fib(33 + argc)); return 0; }
