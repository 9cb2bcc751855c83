/* bench/others/lists.fs in C: a list of malloc()ed nodes, summed and freed. */
#include <stdio.h>
#include <stdlib.h>
/* Builds a 5,000-node list by pushing at the head, sums it and frees it, 200 times; each round's
   sum is 12,497,500. */
struct node { struct node* next; long value; };
int main(void) {
    long best = 0;
    for (int round = 0; round < 200; ++round) {
        struct node* head = 0;
        for (long i = 0; i < 5000; ++i) { struct node* n = malloc(sizeof *n); if (!n) return 1; n->value = i; n->next = head; head = n; }
        long sum = 0;
        for (struct node* n = head; n; n = n->next) sum += n->value;
        if (sum > best) best = sum;
        /* next is read before the free, since the node must not be touched afterwards. */
        while (head) { struct node* next = head->next; free(head); head = next; }
    }
    printf("%ld\n", best);
    return 0;
}
