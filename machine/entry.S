/*
 * tarnwick_entry: the program's entry point (the linker's -e), before
 * the C library's start-up code (_start).
 *
 * That code cannot report a failure in a static program: under a small
 * address space (ulimit -v) or stack (ulimit -s) it dies by SIGSEGV
 * before main. So this first makes sure of what the start-up takes, with
 * raw system calls and without touching the stack:
 *
 * - The stack: the limit must leave kStackRoom below the entry's stack
 *   pointer (kTerminalStackRoom when standard input is a terminal, where
 *   the line editor reads the terminal's description into large buffers
 *   on the stack). The part above the pointer, the arguments, the
 *   environment and the kernel's random gap, is measured up to the end
 *   of the program's file name, the last string the kernel puts there
 *   (AT_EXECFN); the stack grows by whole pages, so the limit counts in
 *   them. A soft limit that is too small is raised as far as that
 *   and no further; one the hard limit keeps too small ends the start-up.
 * - The heap the C library's own start-up takes (its search paths, the
 *   C++ runtime's emergency pool): the break moved up by kHeapRoom and
 *   back, or else an anonymous mapping of the size the allocator maps
 *   when the break cannot move.
 *
 * A failure writes one line (for memory the one machine/memory.cpp
 * writes when its own areas do not map) and ends with status 1. Else it
 * jumps to _start with the stack and EDX as the kernel left them.
 *
 * Registers: EAX, EBX, ECX, ESI, EDI and EBP are scratch (the kernel
 * starts a process with them 0, and _start reads none of them); EDX,
 * which the kernel may point at a routine for atexit, is kept in a cell
 * while it is needed and restored; ESP is only read.
 */
/* No executable process stack, as machine/machine.inc says for the rest. */
    .section .note.GNU-stack, "", @progbits

#include "sizes.h"

#define SYS_EXIT_GROUP 252
#define SYS_WRITE 4
#define SYS_BRK 45
#define SYS_MMAP2 192
#define SYS_MUNMAP 91
#define PROT_READ_WRITE 3
#define MAP_PRIVATE_ANONYMOUS 0x22
#define STDERR 2
#define SYS_UGETRLIMIT 191
#define SYS_SETRLIMIT 75
#define SYS_IOCTL 54
#define RLIMIT_STACK 3
#define TCGETS 0x5401
#define AT_EXECFN 31
#define PAGE MEMORY_PAGE_SIZE

/* The start-up's deepest use of the stack below the entry is 4.5 to
   5 KiB without a switch (measured without randomization, the limit just
   enough); with --standard --native 5.5 KiB was seen to fault in a few
   runs, 7 KiB in none. The line editor's on a terminal is about 100 KiB.
   With at most 8 KiB of random gap above the pointer, ulimit -s 16 starts
   in most runs and is refused cleanly in the others. */
#define kStackRoom (7 * 1024)
#define kTerminalStackRoom (160 * 1024)

/* More than the C library's start-up takes: its first allocation moves
   the break by the request and 128 KiB of padding. */
#define kHeapRoom (256 * 1024)
/* What the allocator maps instead when the break cannot move. */
#define kMappedHeapRoom (1024 * 1024)

    .section .rodata
no_memory:
    .ascii "tarnwick: cannot map memory: Cannot allocate memory\n"
no_memory_end:
small_stack:
    .ascii "tarnwick: the stack limit (ulimit -s) is too small to start\n"
small_stack_end:

    .bss
    .balign 4
kept_edx:
    .long 0
stack_limit:                     /* the soft and the hard limit */
    .long 0, 0
terminal_settings:               /* what TCGETS writes, unread */
    .space 64

    .text
    .globl tarnwick_entry
    .type tarnwick_entry, @function
tarnwick_entry:
    mov %edx, kept_edx
    mov (%esp), %ecx             /* argc */
    lea 8(%esp,%ecx,4), %ebx     /* the environment's first pointer */
3:  mov (%ebx), %eax
    add $4, %ebx
    test %eax, %eax
    jnz 3b                       /* EBX: the auxiliary vector */
4:  mov (%ebx), %eax
    test %eax, %eax
    jz 7f                        /* no file name: no measure, no check */
    add $8, %ebx
    cmp $AT_EXECFN, %eax
    jne 4b
    mov -4(%ebx), %edi
5:  cmpb $0, (%edi)
    je 6f
    inc %edi
    jmp 5b
6:  add $PAGE, %edi
    and $-PAGE, %edi             /* the end of the stack's area */
    sub %esp, %edi               /* EDI: what lies above the pointer */
    mov $SYS_IOCTL, %eax
    xor %ebx, %ebx
    mov $TCGETS, %ecx
    mov $terminal_settings, %edx
    int $0x80
    add $kStackRoom, %edi
    test %eax, %eax
    jnz 8f
    add $(kTerminalStackRoom - kStackRoom), %edi
8:  add $(PAGE - 1), %edi
    and $-PAGE, %edi             /* EDI: the limit the start-up needs */
    mov $SYS_UGETRLIMIT, %eax
    mov $RLIMIT_STACK, %ebx
    mov $stack_limit, %ecx
    int $0x80
    test %eax, %eax
    jnz 7f
    mov stack_limit, %eax
    and $-PAGE, %eax             /* the stack grows by whole pages */
    cmp %eax, %edi
    jbe 7f
    cmp stack_limit+4, %edi
    ja 9f
    mov %edi, stack_limit        /* raised as far as needed */
    mov $SYS_SETRLIMIT, %eax
    int $0x80
    test %eax, %eax
    jz 7f
9:  mov $small_stack, %ecx
    mov $(small_stack_end - small_stack), %edx
    jmp 10f
7:  mov kept_edx, %edx
    mov $SYS_BRK, %eax
    xor %ebx, %ebx
    int $0x80                    /* the break now */
    mov %eax, %edi
    lea kHeapRoom(%eax), %ebx
    mov $SYS_BRK, %eax
    int $0x80                    /* the break it moved to, or the old one */
    cmp %ebx, %eax
    jb 1f
    mov %edi, %ebx
    mov $SYS_BRK, %eax
    int $0x80                    /* back */
    jmp _start
1:  mov $SYS_MMAP2, %eax
    xor %ebx, %ebx
    mov $kMappedHeapRoom, %ecx
    mov $PROT_READ_WRITE, %edx
    mov $MAP_PRIVATE_ANONYMOUS, %esi
    mov $-1, %edi
    xor %ebp, %ebp
    int $0x80
    cmp $-4096, %eax             /* -4095 to -1: an error */
    ja 2f
    mov %eax, %ebx
    mov $kMappedHeapRoom, %ecx
    mov $SYS_MUNMAP, %eax
    int $0x80
    mov kept_edx, %edx
    xor %esi, %esi
    xor %edi, %edi
    jmp _start
2:  mov $no_memory, %ecx
    mov $(no_memory_end - no_memory), %edx
10: mov $SYS_WRITE, %eax
    mov $STDERR, %ebx
    int $0x80
    mov $SYS_EXIT_GROUP, %eax
    mov $1, %ebx
    int $0x80
    .size tarnwick_entry, . - tarnwick_entry
