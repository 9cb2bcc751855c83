/* bench/others/floats.fs in C: Mandelbrot escape counts summed a row at a time. */
#include <stdio.h>
/* Sums escape counts over a 160 by 120 grid, five times: row_set passes each point to escape
   through the globals re and im, and row_sum must run before the next row overwrites row. */
enum { WIDTH = 160, HEIGHT = 120, MOST = 64 };
static double row[WIDTH], re, im;
static long escape(void) {
    double zr = 0, zi = 0;
    for (long i = 0; i < MOST; ++i) {
        double r2 = zr * zr, i2 = zi * zi;
        if (!(r2 + i2 < 4)) return i;
        double nr = r2 - i2 + re;
        /* zi needs the old zr, so the new one waits in nr. */
        zi = zr * zi * 2 + im;
        zr = nr;
    }
    return MOST;
}
static void row_set(long y) {
    im = y / 40.0 - 1.5;
    for (long x = 0; x < WIDTH; ++x) { re = x / 50.0 - 2.2; row[x] = (double)escape(); }
}
static long row_sum(void) { double s = 0; for (long x = 0; x < WIDTH; ++x) s += row[x]; return (long)s; }
int main(void) {
    long n = 0;
    for (int k = 0; k < 5; ++k)
        for (long y = 0; y < HEIGHT; ++y) { row_set(y); n += row_sum(); }
    printf("%ld\n", n);
    return 0;
}
