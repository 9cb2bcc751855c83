/* bench/others/queens.fs in C: the 10 queens problem, twice. */
#include <stdio.h>
#include <stdlib.h>
/* Counts solutions by backtracking, one queen a row, with the column chosen for each row kept in
   columns. */
#define N 10
static long columns[N], solutions;
static int safe(long row, long col) {
    /* Only entries below row are read, so those left by abandoned tries do no harm. */
    for (long i = 0; i < row; ++i) {
        long c = columns[i];
        if (c == col || labs(c - col) == row - i) return 0;
    }
    return 1;
}
static void try_row(long row) {
    if (row == N) { ++solutions; return; }
    for (long i = 0; i < N; ++i)
        if (safe(row, i)) { columns[row] = i; try_row(row + 1); }
}
int main(void) {
    for (int k = 0; k < 2; ++k) try_row(0);
    printf("%ld\n", solutions);
    return 0;
}
