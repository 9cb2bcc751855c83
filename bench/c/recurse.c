/* bench/others/recurse.fs in C: Ackermann's function and a recursive tree walk. */
#include <stdio.h>
#include <stdlib.h>
/* Computes ack(3, 7), which is 1021, and adds 2,000 sums of a 12-level binary tree. */
struct node { struct node *left, *right; long value; };
static long ack(long m, long n) {
    if (m == 0) return n + 1;
    if (n == 0) return ack(m - 1, 1);
    /* The inner call lowers n and the outer lowers m, so this ends when neither starts negative. */
    return ack(m - 1, ack(m, n - 1));
}
static struct node* tree(long depth) {
    if (depth == 0) return NULL;
    struct node* node = malloc(sizeof *node);
    node->value = depth;
    node->left = tree(depth - 1);
    node->right = tree(depth - 1);
    return node;
}
static long walk(const struct node* node) {
    if (node == NULL) return 0;
    return walk(node->left) + walk(node->right) + node->value;
}
int main(void) {
    long a = ack(3, 7);
    struct node* root = tree(12);
    long sum = 0;
    /* Each walk returns 8,178: one node of value 12, two of 11, down to 2,048 of 1. */
    for (int i = 0; i < 2000; ++i) sum += walk(root);
    printf("%ld\n", a + sum);
    return 0;
}
